/*
 * Feeds recorded inputs to a battle through a cursor that `prepare` rewinds; `update` needs that
 * call first.
 */
#include "battle/replay/replay_player.h"

#include "battle/battle_manager.h"
#include "battle/replay/battle_input.h"
#include "battle/replay/replay_data.h"

namespace vh {

void ReplayPlayer::prepare(BattleManager& battle, std::shared_ptr<ReplayData> data) {
    battle_ = &battle;
    data_ = std::move(data);
    nextInput_ = 0;
    battle.prepareReplayInternal(*data_);
}

void ReplayPlayer::update(int step) {
    const auto& inputs = data_->inputs;
    // Catches up on skipped steps, but an input with a later frame holds back those behind it.
    while (nextInput_ < inputs.size() && inputs[nextInput_]->frame <= step) {
        battle_->postBattleInput(inputs[nextInput_++]);
    }
}

}  // namespace vh

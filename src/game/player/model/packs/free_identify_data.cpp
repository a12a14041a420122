/*
 * Counts down a trial and works out how many work slots it lends. The count depends on the slots
 * the player has open, so that number must be up to date before fromJson or
 * afterUnlockIdentifySlot runs.
 */
#include "game/player/model/packs/free_identify_data.h"

#include <algorithm>

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/identify_pack_data.h"
#include "util/json_util.h"

namespace vh {

void FreeIdentifyData::fromJson(const Json::Value& trial) {
    trialTime_ = JsonUtil::getFloat(trial, "trial_time");
    remainTime_ = JsonUtil::getFloat(trial, "remain_time");
    afterUnlockIdentifySlot();
}

void FreeIdentifyData::update(float dt) {
    // Remembering the state before the subtraction makes the end event go out only on the update
    // that crosses zero.
    const bool wasRunning = isRunning();
    remainTime_ -= dt;
    if (freeSlotCount_ < 1 || isRunning()) return;

    remainTime_ = 0;
    if (wasRunning) afterTryTimeEnd();
}

bool FreeIdentifyData::startFreeTry() {
    if (isRunning()) return false;

    remainTime_ = trialTime_;
    return true;
}

// During a trial both slots pass the test; afterwards only those that still hold work do.
int FreeIdentifyData::getFreeIdentifySlotCount() const {
    const IdentifyPackData* work = player().getIdentifypackData();
    const auto inUse = std::ranges::count_if(slots_, [&](const FreeIdentifySlot& slot) {
        return isRunning() || work->getItem(slot.getWorkSlot());
    });
    return std::min(static_cast<int>(inUse), freeSlotCount_);
}

void FreeIdentifyData::afterUnlockIdentifySlot() {
    // Lent slots only fill up to kSlotCount: with 7 open the gap of 3 is cut to 2, with 9 open one
    // is lent, with 10 none.
    const int open = std::max(player().getEvaluationNum(), 0);
    freeSlotCount_ =
        std::clamp(IdentifyPackData::kSlotCount - open, 0, IdentifyPackData::kTrialSlotCount);
}

void FreeIdentifyData::afterTryTimeEnd() {
    EventUtil::postEvent(MyProtocal::Msg_FreeIndentifyEnd);
}

}  // namespace vh

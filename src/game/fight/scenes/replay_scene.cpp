/*
 * Turns the blackboard's replay entries into a ReplayInfoData and plays it through a
 * ReplayController. Entries are removed as they are read, so each showing needs them set again. If
 * the document is not a JSON object, the scene turns back before a controller exists and replay_
 * stays null.
 */
#include "game/fight/scenes/replay_scene.h"

#include "assets/sound/sound_manager.h"
#include "battle/replay/replay_data.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/fight/replay/replay_controller.h"

namespace vh {

using namespace MyProtocal;

ReplayScene::ReplayScene() : WarScene(SceneType::Replay) {}

void ReplayScene::onEnter() {
    SoundManager::sharedManager()->playFightBeginBK();
    WarScene::onEnter();

    SharedMapManager& board = blackboard();
    const auto info = std::make_shared<ReplayInfoData>();
    info->fightingType = FightingType::Replay;
    info->win = board.getAndRemoveValue<bool>(kFightWinOrLost);
    info->rate = board.getAndRemoveValue<int>(kFightRate, ReplayInfoData::kNoRate);
    info->returnScene = board.getAndRemoveValue<SceneType>(kScene);
    // Settled before the document is checked, because turnBack needs a real scene to go to.
    if (info->returnScene == SceneType::None) info->returnScene = SceneType::Camp;

    const auto document = board.getAndRemoveValue<Json::Value>(kAttach);
    if (!document.isObject()) return turnBack(info->returnScene, "there is no replay");

    info->replay = std::make_shared<ReplayData>();
    info->replay->fromJson(document);

    replay_ = engine::create<ReplayController>();
    addChild(replay_);
    replay_->initWarData(info);
    replay_->setUILayout(nullptr);
}

}  // namespace vh

/*
 * Copies a fight's outcome to the shared board and to ReplayController's static totals, then
 * switches to the replay scene. watchReplay leads: it picks the scene to return to, stores the
 * outcome, fills the totals from the reward list and, for raids, overwrites some of them. The
 * scene change comes last, when all the values are in place.
 */
#include "game/battle_ui/result/replay_hand_over.h"

#include "core/my_protocal.h"
#include "core/scene/my_scene.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/fight/pvp/pvp_fight_controller.h"
#include "game/fight/replay/replay_controller.h"
#include "game/fight/scenes/fight_scene.h"
#include "game/map/model/map_helper.h"

namespace vh {

namespace {

/// Once it is won, a defeat sends the hero home.
constexpr int kLastShelteredMap = 3;

// Starts from the scene before the fight, or the camp when there is no current scene. An ordinary
// defeat entered from the map leads back to the map while map 3 is unwon, and to the camp after
// that. A league fight returns to the map whatever was worked out before.
SceneType chooseReturnScene(const WarResultData& result, FightingType type) {
    const MyScene* scene = SceneManager::sharedManager()->getCurrentScene();
    SceneType back = scene ? scene->getPreSceneType() : SceneType::Camp;

    if (back == SceneType::Map && MapHelper::isWinforID(kLastShelteredMap) &&
        !result.isSimulation) {
        blackboard().putValue(MyProtocal::kFightReplayFromMap, true);

        const bool staysOnMap = result.win || type == FightingType::Pvp ||
                                type == FightingType::PvpRevenge || type == FightingType::Task ||
                                blackboard().getValue<bool>(MyProtocal::kGuideUnlockTask) ||
                                MapHelper::fightingID == MapHelper::kMilitaryCompeTag;
        if (!staysOnMap) back = SceneType::Camp;
    }
    return type == FightingType::League ? SceneType::Map : back;
}

void handOverRewards(const WarResultData& result) {
    const std::pair<int, int*> bonuses[] = {{Reward::kPetExp, &ReplayController::s_petexp},
                                            {Reward::kMedal, &ReplayController::s_medal},
                                            {Reward::kZeus, &ReplayController::s_zeus},
                                            {Reward::kCoin, &ReplayController::s_coin},
                                            {Reward::kExp, &ReplayController::s_exp}};

    // The loops write only the types found in the list, so a bonus without a reward keeps what
    // clearBonus leaves. Counts are assigned, not added up: of two rewards of one type the later
    // stands.
    ReplayController::clearBonus();
    for (const auto& reward : result.rewards) {
        for (const auto& [typeId, bonus] : bonuses) {
            if (reward->itemTypeId == typeId) *bonus = reward->getCount();
        }
    }
    for (const auto& spoil : result.spoils) ReplayController::s_item.push_back(*spoil);
}

}  // namespace

void watchReplay(const WarResultData& result, bool recovered) {
    const FightScene* fight = FightScene::current();
    // Without a current fight the type is Replay, which matches none of the raid or league cases
    // below.
    const FightingType type = fight ? fight->getFightingType() : FightingType::Replay;

    SharedMapManager& board = blackboard();
    board.putValue(MyProtocal::kScene, chooseReturnScene(result, type));
    board.putValue(MyProtocal::kAttach, result.replay);
    board.putValue(MyProtocal::kFightWinOrLost, result.win);
    board.putValue(MyProtocal::kMineId, result.mineId);
    board.putValue(MyProtocal::kMineType, result.mineType);
    board.putValue(MyProtocal::kFromMineSuc, result.mineSuccess);
    board.putValue(MyProtocal::kFightReplayDeadUnits, recovered ? KillTables() : result.killTables);
    handOverRewards(result);

    // A revenge is a raid too: its replay counts losses and drops by the raids' rules, as its
    // fight did.
    const bool isRaid = type == FightingType::Pvp || type == FightingType::PvpRevenge;
    if (isRaid || type == FightingType::League) {
        board.putValue(MyProtocal::kFightRate, result.rate);
    }
    // This has to follow handOverRewards, which would otherwise write its counts over the
    // controller's. Without a controller the coins, zeus and medals from the reward list stay,
    // while experience is zero either way.
    if (isRaid) {
        board.putValue(MyProtocal::kFightReplayFromPVP, true);
        ReplayController::s_exp = 0;
        if (const PvpFightController* pvp = PvpFightController::current()) {
            ReplayController::s_coin = pvp->getCoinsWon();
            ReplayController::s_zeus = pvp->getZeusWon();
            ReplayController::s_medal = pvp->getMedalsWon();
        }
    }

    SceneManager::sharedManager()->runScene(SceneType::Replay, TransitionType::Common);
}

}  // namespace vh

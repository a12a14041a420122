#pragma once

#include "battle/battle_manager.h"
#include "battle/units/unit_army.h"
#include "config/configs_manager.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/battle_ui/result/war_result_dialog.h"
#include "game/battle_view/war_helper.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/fight/controllers/fight_controller.h"
#include "game/fight/mine/mine_fight_controller.h"
#include "game/fight/task/task_fight_controller.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/map/map_walks.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "support/scene_stand_ins.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/widgets/rect_button.h"
#include "util/json_util.h"

// Playing the fights of the world map.

namespace vh::test {

/// Waits for the next round in which the army can be arranged.
template <class Controller = FightController>
Controller& awaitPreparation(GameDriver& game) {
    game.waitUntil(
        [] {
            const WarController* fight = WarController::getCurrentWarController();
            return fight && fight->getPrepareUI();
        },
        "the preparation", 40);
    waitForScene(game, SceneType::Fight);
    game.wait(1);
    return dynamic_cast<Controller&>(*WarController::getCurrentWarController());
}

/// In the war that `goToLeagueWar` arranges: the player's camp, and a townsman's of the other
/// league.
constexpr int kLeagueWarOwnCamp = 500;
constexpr int kLeagueWarEnemyCamp = 520;
constexpr int kLeagueWarDefender = 3;

/// A fight for that camp of the league war, as the war map starts it.
inline void startLeagueFight(int camp) {
    SharedMapManager& board = blackboard();
    board.putValue(MyProtocal::kFightType, FightingType::League);
    board.putValue(
        MyProtocal::kFightLayout,
        BattleLayouts{ConfigsManager::sharedInstance().getBattleLayoutByformationId(12)});
    board.putValue(MyProtocal::kAttach,
                   JsonUtil::toFastString(JsonUtil::object({{"CreepID", camp}})));
    SceneManager::sharedManager()->runScene(SceneType::Fight, TransitionType::Common);
}

/// The war of the leagues under way (or in the `state` given), the player on a camp of his league
/// and a townsman on one of the other's, and a fight for `camp` started.
inline void goToLeagueWar(int camp = kLeagueWarEnemyCamp,
                          LeagueWarState state = LeagueWarState::War) {
    MapHelper::fightingID = MapHelper::kLeagueWarTag;
    Json::Value document = JsonUtil::parse(R"({"league_battle": {"state": 3, "left_time": 3600,
        "stars": 2, "opp_stars": 1, "player_fight_count": 0}, "is_map_valid": true})")
                               .value();
    document["league_battle"]["state"] = static_cast<int>(state);
    document["map_enemy"][std::to_string(kLeagueWarOwnCamp)]["league_member"] =
        JsonUtil::object({{"player_id", player().getPlayerId()}, {"name", "Aldric"}});
    document["map_enemy"][std::to_string(kLeagueWarEnemyCamp)]["league_member"] =
        JsonUtil::object({{"player_id", kLeagueWarDefender}, {"name", "Wren"}});
    LeagueWarDataManage::sharedManager()->fromJson(document);
    startLeagueFight(camp);
}

/// The attack on the mine that `mine` describes, as the mines hand it over.
inline void startMineAttack(const char* mine, TransitionType transition = TransitionType::Direct) {
    MineDataManage& mines = *MineDataManage::sharedManager();
    mines.setMineDataByJson(1, JsonUtil::parse(mine).value());
    const auto data = mines.getMineDataByPage(1);

    SharedMapManager& board = blackboard();
    board.putValue(MyProtocal::kMineId, data->id);
    board.putValue(MyProtocal::kMineType, data->mineType);
    board.putValue(MyProtocal::kFightLayout, BattleLayouts{data->layout});
    board.putValue(MyProtocal::kFightType, FightingType::Mine);
    SceneManager::sharedManager()->runScene(SceneType::Fight, transition);
}

/// The same, until the army can be arranged.
inline MineFightController& attackTheMine(GameDriver& game, const char* mine) {
    startMineAttack(mine);
    return awaitPreparation<MineFightController>(game);
}

inline void startBattle(GameDriver& game, FightController& fight) {
    game.tap(fight.getPrepareUI()->getConfirmLayout());
    game.waitUntil([&] { return !fight.getPrepareUI(); }, "the battle to start");
}

/// Decides the battle against that side.
inline void breakWall(GameDriver& game, UnitArmy& army) {
    army.getWall()->deltaHp(-army.getWall()->getHp_Real());
    game.waitUntil([&] { return army.isLose(); }, "the end of the battle");
}

/// Drags each troop from the field onto the enemy's half, which sends it back to its card.
inline void leaveTheHeroAlone(GameDriver& game, FightController& fight) {
    const engine::Vec2 away = {WarHelper::leftGridToScreenCenterX(3, 1, false),
                               WarHelper::bottomGridToScreenCenterY(3, 1)};
    for (const Unit* unit : fight.getOwnArmy().getAllUnits()) {
        if (!unit->isUnit()) continue;

        const std::vector<int> row = unit->getInfo().getData();
        game.drag({WarHelper::leftGridToScreenCenterX(row[2], 1, true),
                   WarHelper::bottomGridToScreenCenterY(row[3], 1)},
                  away);
    }
}

inline WarResultDialog& awaitResult(GameDriver& game, float seconds = GameDriver::kPatience) {
    WarResultDialog* dialog = game.waitFor<WarResultDialog>(seconds);
    game.waitUntil([dialog] { return dialog->getState() == MyWidgetLayer::State::Normal; });
    game.wait(1.5f);
    return *dialog;
}

inline void awaitMap(GameDriver& game) {
    waitForScene(game, SceneType::Map);
    const auto isPlayable = [&game] {
        skipStory(game);
        return MapLayer::_currentInstance->isEntrySequenceOver();
    };
    game.waitUntil(isPlayable, "the end of the entry sequence");
}

/// Wins the map fight whose preparation is coming by breaking the enemy's wall, and waits for its
/// result.
inline WarResultDialog& winByTheWall(GameDriver& game) {
    FightController& battle = awaitPreparation(game);
    startBattle(game, battle);
    breakWall(game, battle.getEnemyArmy());
    return awaitResult(game);
}

/// Travels to a map, and walks up to the first entity of that kind.
inline void walkUpToOnMap(GameDriver& game, int mapId, const MapItemType* kind) {
    travelTo(game, mapId);
    awaitMap(game);
    approach(game, entity(kind));
}

/// Takes on the task that the open task dialog offers.
inline TaskFightController& startTheTask(GameDriver& game) {
    game.tapKey("start_task");
    waitForScene(game, SceneType::Fight);
    return awaitPreparation<TaskFightController>(game);
}

/// Wins the task's battle; the result waits for its reply.
inline WarResultDialog& winTheTask(GameDriver& game, TaskFightController& fight) {
    startBattle(game, fight);
    breakWall(game, fight.getEnemyArmy());
    WarResultDialog& result = awaitResult(game);
    game.waitForRequest("TaskBattleResult");
    return result;
}

/// Who holds that camp of the league war while it can still be attacked (fewer than two defences,
/// fewer than three stars), or 0.
inline int openCampDefender(int camp) {
    const auto member = LeagueWarDataManage::sharedManager()->getLeagueMapItemData(camp);
    const bool isOpen = member && member->defenceCount < 2 && member->defenceStars < 3;
    return isOpen ? member->playerId : 0;
}

}  // namespace vh::test

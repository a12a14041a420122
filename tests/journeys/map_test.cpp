/*
 * Plays one long journey on the real map with the veteran's account: exploring, winning a fight
 * and watching its replay, losing another, and logging in again to find the map as it was left.
 * The helpers are its stages and depend on their order, since each starts where the one before
 * left the hero, the fog and the creeps. Positions are the centres of tiles, used both for walking
 * and for tapping enemies.
 */
#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "game/camp/hud/camp_ui.h"
#include "game/fight/map_fights.h"
#include "game/fight/replay/replay_controller.h"
#include "game/map/fog/war_fog.h"
#include "game/map/model/map_units_data.h"
#include "game/map/model/war_fog_data.h"
#include "game/map_ui/boards/enemy_board.h"
#include "support/local_server.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh::test {
namespace {

using engine::Vec2;

// On the veteran's map a road runs east from the camp, over gold and a tool, and turns north to a
// creep. Beyond it lies a crossing, with a second creep to the west.
constexpr Vec2 tile(int column, int row) {
    // A tile is 128 wide and high, and 64 leads to its centre: tile(4, 2) is the point (576, 320).
    return {column * 128 + 64, row * 128 + 64};
}
constexpr Vec2 kGold = tile(4, 2);
constexpr Vec2 kTool = tile(6, 2);
constexpr Vec2 kCorner = tile(7, 2);
constexpr Vec2 kFirstCreep = tile(7, 3);
constexpr Vec2 kSecondCreep = tile(4, 5);

MapHeroData& heroData() {
    return *MapData::instance().getHeroData();
}

// Dialogs may open on arrival and would lie over the leave button. The back key closes one at a
// time, so the loop goes on until none is left.
void leaveTheCamp(GameDriver& game) {
    waitForScene(game, SceneType::Camp);
    game.wait(3);
    while (game.find<CloseButtonDialog>()) {
        game.backKey();
        game.wait(1);
    }

    game.tap(CampUI::current()->getLeaveButton());
    awaitMap(game);
}

void walkAndSettle(GameDriver& game, Vec2 point) {
    walkTo(game, point);
    game.wait(1);
    if (game.find<CloseButtonDialog>()) game.backKey();
    game.wait(1);
}

void exploreAndPickUp(GameDriver& game) {
    // The creep's tile is still in the fog, so the walk there is refused and the hero stays where
    // he is. The same tile has to come out of the fog once he stands on the corner beside it.
    ASSERT_TRUE(board().getWarFog()->isInFog(kFirstCreep));
    const Vec2 start = board().getMapHero()->getPosition();
    walkTo(game, kFirstCreep);
    EXPECT_EQ(board().getMapHero()->getPosition(), start);

    const int power = heroData().getPower();
    const int coins = player().getCoin();
    walkAndSettle(game, kGold);
    EXPECT_GT(player().getCoin(), coins);

    // The id is taken before the walk, because the tool can no longer be looked up on the map once
    // it has been picked up.
    const int tool = entity(MapItemType::randompickup_tool).getID();
    walkAndSettle(game, kTool);
    EXPECT_TRUE(MapData::instance().getUnitsData()->isDefeated(tool));

    walkAndSettle(game, kCorner);
    EXPECT_FALSE(board().getWarFog()->isInFog(kFirstCreep));
    EXPECT_LT(heroData().getPower(), power);
}

// Takes two taps on the same enemy: the first opens its board, the second goes on to the fight's
// preparation.
FightController& attack(GameDriver& game, Vec2 enemy) {
    tapBoard(game, enemy);
    game.waitFor<EnemyBoard>();
    game.wait(0.5f);
    game.screenshot("journey/map_enemy");
    tapBoard(game, enemy);
    return awaitPreparation(game);
}

void winAndWatchTheReplay(GameDriver& game) {
    FightController& fight = attack(game, kFirstCreep);
    // Read after the gold was collected and before the battle, so the rise checked below comes
    // from the victory.
    const int coins = player().getCoin();
    game.screenshot("journey/map_prepare");
    startBattle(game, fight);
    game.wait(5);
    game.screenshot("journey/map_battle");

    WarResultDialog& result = awaitResult(game, 120);
    ASSERT_TRUE(result.getResult().win);
    game.screenshot("journey/map_won");

    const SentRequest report = game.network().last("MapBattleResult");
    EXPECT_TRUE(report.body["record"].isObject());
    EXPECT_GT(player().getCoin(), coins);
    EXPECT_TRUE(game.showsText(report.reply["bonus_money"].asString(), &result));
    EXPECT_TRUE(game.showsText(report.reply["bonus_exp"].asString(), &result));

    game.tap(result.getReplayBtn());
    waitForScene(game, SceneType::Replay);
    game.tap(game.find<RectButton>());
    WarResultDialog& replayed = awaitResult(game, 120);
    // The replay has to reach the outcome of the real fight, with the left side as the winner.
    EXPECT_TRUE(game.find<ReplayController>()->getBattleManager()->isLeftWin());
    game.tap(replayed.getConfirmBtn());

    awaitMap(game);
    game.wait(3);
    EXPECT_EQ(board().hitTestEnemy(kFirstCreep), nullptr);
}

void loseAndGoHome(GameDriver& game) {
    // Walked in steps, because a target still in the fog would be refused: each stop uncovers the
    // way to the next.
    for (const Vec2 point : {tile(7, 4), tile(6, 5), tile(5, 5)}) walkAndSettle(game, point);

    // Without his troops the hero is no match for the pack.
    FightController& fight = attack(game, kSecondCreep);
    leaveTheHeroAlone(game, fight);
    EXPECT_EQ(fight.getOwnArmy().getAllUnits().size(), 1u) << "the hero alone";
    startBattle(game, fight);

    // The lost fight offers to go on. The back key declines, and the zeus must be the same
    // afterwards.
    const int zeus = player().getZeus();
    game.waitForKey("keepfight_content", 120);
    game.wait(1);
    game.backKey();

    WarResultDialog& result = awaitResult(game);
    game.screenshot("journey/map_lost");
    EXPECT_EQ(game.network().last("MapBattleResult").body["result"], 1);
    EXPECT_EQ(player().getZeus(), zeus);
    game.tap(result.getConfirmBtn());
}

void restart(GameDriver& game) {
    // Going to the background saves the map.
    game.leaveFor(1);
    // Waits until the save has been answered, so that the login cannot fetch the account as it was
    // before.
    settleRequests(game);
    SceneManager::sharedManager()->runScene(SceneType::Login);
    waitForScene(game, SceneType::Login);
    awaitMap(game);
}

SCREEN_TEST(Journey, Map) {
    game.startServer("veteran");
    game.launch();
    leaveTheCamp(game);

    // An ASSERT inside a helper leaves only that helper. This macro ends the journey too, as later
    // stages cannot run from a wrong position.
    ASSERT_NO_FATAL_FAILURE(exploreAndPickUp(game));
    ASSERT_NO_FATAL_FAILURE(winAndWatchTheReplay(game));
    loseAndGoHome(game);

    leaveTheCamp(game);
    walkAndSettle(game, kTool);
    const std::string fog = MapData::instance().getFogData()->toString();
    const Vec2 position = board().getMapHero()->getPosition();
    const int coins = player().getCoin();

    restart(game);
    EXPECT_EQ(MapData::instance().getFogData()->toString(), fog);
    EXPECT_EQ(board().getMapHero()->getPosition(), position);
    EXPECT_EQ(player().getCoin(), coins);
    // What was taken or beaten must not come back: entity() throws for the gold that is gone,
    // while the creep that won still stands.
    EXPECT_ANY_THROW(entity(MapItemType::pickup_gold2));
    EXPECT_EQ(board().hitTestEnemy(kFirstCreep), nullptr);
    EXPECT_NE(board().hitTestEnemy(kSecondCreep), nullptr);
}

}  // namespace
}  // namespace vh::test

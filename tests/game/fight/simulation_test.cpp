/*
 * Runs the simulation battle both as a mere look at a formation and as a trial fight, and checks
 * what stands on the field and what the player keeps afterwards. The settings travel over the
 * shared blackboard: simulate() writes them and then asks for the fight scene, and
 * awaitSimulation() hands back the controller once it is running. Both steps follow a login and an
 * entered camp.
 */
#include "battle/battle_manager.h"
#include "battle/units/unit_army.h"
#include "config/configs_manager.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/battle_ui/result/war_result_dialog.h"
#include "game/camp/camp_stage.h"
#include "game/fight/map_fights.h"
#include "game/fight/simulation/simu_layout_controller.h"
#include "game/player/model/army_data.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"
#include "ui/widgets/rect_button.h"

namespace vh::test {
namespace {

// The board is filled before runScene, so that whatever reads it while the fight is being built
// finds this fight's values and not those of an earlier one. Formation 12 serves both modes; the
// flag alone tells them apart.
void simulate(bool viewOnly) {
    SharedMapManager& board = blackboard();
    board.putValue(MyProtocal::kSimuLayout_IsLook, viewOnly);
    board.putValue(
        MyProtocal::kBattleLayout_Look,
        BattleLayouts{ConfigsManager::sharedInstance().getBattleLayoutByformationId(12)});
    board.putValue(MyProtocal::kFightType, FightingType::SimuLayout);
    SceneManager::sharedManager()->runScene(SceneType::Fight, TransitionType::Common);
}

SimuLayoutController& awaitSimulation(GameDriver& game) {
    waitForScene(game, SceneType::Fight);
    // The cast gives null while no controller is current and also while one of another kind is, so
    // the wait ends only on a simulation. The reference cast below relies on that, as it would
    // throw on any other type.
    game.waitUntil(
        [] {
            return dynamic_cast<SimuLayoutController*>(WarController::getCurrentWarController());
        },
        "the simulation");
    game.wait(1.5f);
    return dynamic_cast<SimuLayoutController&>(*WarController::getCurrentWarController());
}

SCREEN_TEST(Simulation, ALookedAtFormationStandsOnThePlayersSideUntilTheCloseButton) {
    logIn(game);
    enterCamp(game);
    simulate(true);
    SimuLayoutController& look = awaitSimulation(game);
    game.screenshot("fight/simulation_look");

    // A look has nothing to prepare: the formation is the player's own army and nobody faces it.
    EXPECT_FALSE(look.getPrepareUI());
    EXPECT_FALSE(look.getOwnArmy().getAllUnits().empty());
    EXPECT_TRUE(look.getEnemyArmy().getAllUnits().empty());
    game.tap(look.getCloseButton());
    waitForScene(game, SceneType::Camp);
}

// A fight that was asked for and then given up for the look leaves its enemy waiting.
TEST(Simulation, ALookFieldsTheFormationAloneThoughAnEnemyWasLeftWaiting) {
    GameDriver game;
    logIn(game);
    enterCamp(game);
    // simulate() does not write this key, so the layout is still on the board when the look
    // starts. Taken for an enemy, it would put units into the army that must stay empty.
    blackboard().putValue(
        MyProtocal::kFightLayout,
        BattleLayouts{ConfigsManager::sharedInstance().getBattleLayoutByformationId(12)});
    simulate(true);
    SimuLayoutController& look = awaitSimulation(game);

    EXPECT_FALSE(look.getOwnArmy().getAllUnits().empty());
    EXPECT_TRUE(look.getEnemyArmy().getAllUnits().empty());
}

TEST(Simulation, ATrialFightChangesNothingWonOrLost) {
    GameDriver game;
    logIn(game);
    // Plain auto takes a copy, so changes to the army data during the fight cannot reach the value
    // compared at the end.
    const auto troops = player().getArmyData()->armyUnits;
    const int coins = player().getCoin();
    simulate(false);
    SimuLayoutController& trial = awaitSimulation(game);
    ASSERT_TRUE(trial.getPrepareUI());

    startBattle(game, trial);
    trial.getBattleManager()->postBattleRetreatInput();
    WarResultDialog& result = awaitResult(game);
    EXPECT_TRUE(result.getResult().isSimulation);
    EXPECT_TRUE(result.getResult().losses.empty());
    EXPECT_EQ(player().getArmyData()->armyUnits, troops);
    EXPECT_EQ(player().getCoin(), coins);
    // Passes at once when nothing was sent; otherwise the two counts must add up to 0, so a single
    // report of either kind fails the test.
    EXPECT_TRUE(game.network().names().empty() ||
                game.network().count("MapBattleResult") + game.network().count("PVPResult") == 0);
}

}  // namespace
}  // namespace vh::test

/*
 * Plays fights from the prepare screen to the result dialog, with a controller and a scene reduced
 * to what a fight needs. prepare shows the scene, attaches the controller and hands it the enemy
 * layouts, after which toFinish on the prepare UI starts the battle. When the war ends, the
 * controller books the losses, and the tests compare them with the player's army and the result
 * data. The formation has to be set before prepare, and the login has to come before both.
 */
#include <gmock/gmock.h>

#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "battle/units/unit_army.h"
#include "config/configs_manager.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/battle_ui/result/war_result_dialog.h"
#include "game/battle_view/render_army.h"
#include "game/fight/controllers/fight_controller.h"
#include "game/fight/scenes/war_scene.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/dialogs/box_result.h"
#include "ui/widgets/rect_button.h"
#include "util/string_util.h"

namespace vh::test {
namespace {

/// The least mode: it books its losses and asks no server.
class PlainFight : public FightController {
public:
    explicit PlainFight(ControllerType type) : FightController(type) {}

    using FightController::setFightWait;

private:
    // The order matters: after a retreat the survivors are marked dead first, so that the tally
    // counts them among the losses. endWar comes last, when the losses are booked.
    void onMsg_WarEnd() override {
        if (getBattleManager()->getReteat()) markSurvivorsDead();
        tallyDeadUnits(getBattleManager()->isLeftWin());
        endWar();
    }
    void onQuitDialogCallback(BoxResult) override {}
    void showWarResultDialog() override { openResultDialog(createResultData(), {}); }
};

class PlainScene : public WarScene {
public:
    PlainScene() : WarScene(SceneType::Fight) {}
    // Takes the place of the war scene's own setup, which is why prepare wires the controller to
    // the scene by hand.
    bool init() { return true; }
};

PlainFight& prepare(GameDriver& game, ControllerType type, const std::vector<int>& enemies) {
    const auto info = std::make_shared<FightInfoData>();
    for (const int id : enemies) {
        info->enemyLayouts.push_back(
            ConfigsManager::sharedInstance().getBattleLayoutByformationId(id));
    }

    PlainScene* scene = game.show(engine::create<PlainScene>());
    // This pointer lets go when the function returns. The scene has the controller as its child by
    // then and keeps it alive, so the returned reference is good only as long as the scene is.
    const RefPtr<PlainFight> fight(new PlainFight(type));
    fight->init();
    scene->addChild(fight);
    scene->setWarContrller(fight);
    fight->initWarData(info);
    fight->setUILayout(scene);
    return *fight;
}

// Reads the player's army and not the battle's, so it shows what has been booked.
int ownTroops(const ClassType* type) {
    return player().getArmyData()->armyUnits[type];
}

TEST(FightFlow, WithoutAnEnemyItIsWonAtOnceButWaitsForTheServer) {
    GameDriver game;
    logIn(game);

    PlainFight& fight = prepare(game, ControllerType::Pvp, {});
    EXPECT_TRUE(fight.getBattleManager()->isLeftWin());

    // The battle is already won here, so the flag alone holds the result back for these 5 seconds.
    fight.setFightWait(true);
    game.wait(5);
    EXPECT_FALSE(game.find<WarResultDialog>());
    fight.setFightWait(false);
    EXPECT_TRUE(game.waitFor<WarResultDialog>(4)->getResult().win);
}

SCREEN_TEST(FightFlow, ADuelThatOutlastsItsClockIsARetreatWhichCostsEveryTroopOnTheField) {
    logIn(game);
    ConfigsManager::sharedInstance().setLastFormation(
        {{510, 0, 6, 2}, {10, 0, 0, 0}, {10, 0, 0, 1}});
    PlainFight& fight = prepare(game, ControllerType::Pvp, {1});
    const int ogres = ownTroops(ClassType::orge_none);

    fight.getPrepareUI()->toFinish();
    game.waitForText(convertTime2String(178));
    game.screenshot("fight/countdown");

    // The clock runs in the battle's time.
    fight.getRenderArmy()->setUpdateSpeed(4);
    BattleManager& battle = *fight.getBattleManager();
    // A condition with a side effect: each check refills the units and walls of both sides, so
    // that neither can win before the clock runs out.
    const auto stallUntilOver = [&battle] {
        for (const bool isLeft : {true, false}) {
            for (Unit* unit : battle.getArmy(isLeft).getAllUnits())
                unit->setHP(unit->getHp_Orginal());
            battle.getArmy(isLeft).getWall()->setHP(100000);
        }
        return battle.isOver();
    };
    // At four times the speed, the 178 seconds last seen on the clock take 44.5, which fits into
    // the 50 allowed.
    game.waitUntil(stallUntilOver, "the time to run out", 50);
    const WarResultData& result = game.waitFor<WarResultDialog>()->getResult();

    EXPECT_EQ(fight.getBattleManager()->getBattleResult(), BattleResult::Retreated);
    // Both ogres of the formation are lost although their health was kept full, because the
    // retreat marks them dead.
    EXPECT_EQ(ownTroops(ClassType::orge_none), ogres - 2);
    EXPECT_THAT(result.killTables[UnitSource::kOwn], testing::ElementsAre(testing::Pair(10, 2)));
}

SCREEN_TEST(FightFlow, OnceTheHeroHasFallenTheFightCanBeSpedUp) {
    logIn(game);
    ConfigsManager::sharedInstance().setLastFormation({{510, 0, 6, 2}, {10, 0, 0, 0}});
    PlainFight& fight = prepare(game, ControllerType::Map, {1});
    fight.getPrepareUI()->toFinish();
    game.wait(1);
    RectButton& button = *fight.getSpeedButton();
    EXPECT_FALSE(button.isVisible());

    // Takes away exactly the health he has left, which brings him to zero.
    fight.getOwnArmy().getHero()->deltaHp(-fight.getOwnArmy().getHero()->getHp_Real());
    game.waitUntil([&] { return button.isVisible(); }, "the speed button");
    game.wait(0.5f);
    game.screenshot("fight/speed_button");

    // The button steps through the speeds and comes round again: 1 to 2, 2 to 4, 4 back to 1.
    for (const float speed : {2.f, 4.f, 1.f}) {
        game.tap(&button);
        EXPECT_EQ(fight.getRenderArmy()->getUpdateSpeed(), speed);
    }
}

TEST(FightFlow, ATransferChangesTheTroopsOnTheGridAndAddsUpTheFallen) {
    GameDriver game;
    logIn(game);
    ConfigsManager::sharedInstance().setLastFormation(
        {{510, 0, 6, 2}, {10, 0, 0, 0}, {20, 0, 1, 0}});
    PlainFight& fight = prepare(game, ControllerType::Map, {1});
    // The map is static, so the fallen can be entered without a battle. The transfer moves the 2
    // of class 10 to the 3 of class 11, which gives 5 under 11 and no entry for 10.
    FightController::s_deadUnitTypeMap[UnitSource::kOwn] = {{10, 2}, {11, 3}};

    player().getArmyData()->transferUnit(10, 11);
    fight.transferUnit(10, 11);

    EXPECT_EQ(fight.getOwnArmy().getLayout()[ClassType::orge_steal], 1);
    EXPECT_EQ(fight.getOwnArmy().getAllUnits().size(), 3u);
    EXPECT_THAT(FightController::s_deadUnitTypeMap[UnitSource::kOwn],
                testing::ElementsAre(testing::Pair(11, 5)));
}

}  // namespace
}  // namespace vh::test

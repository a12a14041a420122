/*
 * Drives the guided purchase fight on screen, from its opening talk to the preparation of the
 * fight itself. The fight type, guide index and formations travel over the shared blackboard, so
 * they are put there before the scene is run. The opening and the round after it are two different
 * PurchaseFightController objects, told apart by their address and by isOpening().
 */
#include "battle/heroes/hero.h"
#include "battle/units/unit_army.h"
#include "config/configs_manager.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/fight/map_fights.h"
#include "game/fight/purchase/purchase_fight_controller.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"

namespace vh::test {
namespace {

/// The short form of the guide: only the enemy speaks.
SCREEN_TEST(PurchaseFight, TheOpeningTalksAndTheFixedArmyFightsWithoutPreparation) {
    logIn(game);
    SharedMapManager& board = blackboard();
    board.putValue(MyProtocal::kFightType, FightingType::Purchase);
    board.putValue(MyProtocal::kPurchaseGuideSelfFid, 20);
    board.putValue(MyProtocal::kPurchaseGuideIndex, 2);
    board.putValue(
        MyProtocal::kFightLayout,
        BattleLayouts{ConfigsManager::sharedInstance().getBattleLayoutByformationId(12)});
    SceneManager::sharedManager()->runScene(SceneType::Fight, TransitionType::Common);

    waitForScene(game, SceneType::Fight);
    game.waitUntil(
        [] {
            // The cast gives null for no controller as well as for one of another kind, so the
            // wait covers both.
            return dynamic_cast<PurchaseFightController*>(WarController::getCurrentWarController());
        },
        "the guided fight");
    auto* opening =
        dynamic_cast<PurchaseFightController*>(WarController::getCurrentWarController());
    EXPECT_TRUE(opening->isOpening());
    game.waitForKey("purchase_fight_4", 20);
    game.screenshot("fight/purchase_opening");
    EXPECT_FALSE(game.showsKey("purchase_fight_1"));

    // A tap ends the line, and the fight itself follows.
    game.tap(engine::Vec2(480, 320));
    // From here on the opening is only compared by address, never dereferenced, as the switch of
    // rounds may have destroyed it.
    game.waitUntil([opening] { return WarController::getCurrentWarController() != opening; },
                   "the first round", 30);
    auto& fight = awaitPreparation<PurchaseFightController>(game);
    EXPECT_FALSE(fight.isOpening());
    const Hero* hero = fight.getOwnArmy().getHero();
    ASSERT_TRUE(hero);
    EXPECT_FALSE(hero->getCanDrag());
    game.screenshot("fight/purchase_prepare");
}

}  // namespace
}  // namespace vh::test

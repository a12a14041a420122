/*
 * Drives the screens of a fight by touch: spells and potions, the opponent's board, the stars, and
 * the result after a win, a defeat or a replay. Each test logs in and opens a Skirmish. The result
 * tests fill a WarResultData by hand and give it to showResult(), which hangs the dialog in the
 * current WarController, so a skirmish must be open by then. What the dialog lists comes from that
 * data and not from a fight.
 */
#include "battle/heroes/hero.h"
#include "battle/heroes/hero_ai.h"
#include "battle/heroes/hero_red_blue_item.h"
#include "battle/spells/spell_launcher.h"
#include "game/battle_ui/boards/battle_tip_borad.h"
#include "game/battle_ui/boards/enemy_boards.h"
#include "game/battle_ui/boards/pvp_star_borad.h"
#include "game/battle_ui/boards/top_tip_borads.h"
#include "game/battle_ui/fighting/fighting_ui.h"
#include "game/battle_ui/fighting/hero_in_war_ui.h"
#include "game/battle_ui/fighting/hero_red_blue_item_ui.h"
#include "game/battle_ui/fighting/hero_spell_ui.h"
#include "game/battle_ui/result/war_result_dialog.h"
#include "game/battle_ui/skirmish.h"
#include "game/battle_view/render_army.h"
#include "game/camp/unlock/unit_unlock_update_dialog.h"
#include "game/map/model/map_helper.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/widgets/rect_button.h"

namespace vh::test {
namespace {

// Finds the first spell that is cast by dragging, or by tapping if dragged is false. Slots without
// a launcher are passed over, and the result is null if no spell is of that kind.
HeroSpellUI* findSpell(const HeroInWarUI& panel, bool dragged) {
    for (int i = 0; i < HeroInWarUI::kSpellCount; ++i) {
        HeroSpellUI* spell = panel.getSpellUIByIndex(i);
        if (spell->getLauncher() && spell->getLauncher()->isDrag() == dragged) return spell;
    }
    return nullptr;
}

// A node's bounding box is in its parent's coordinates, so both corners are converted through the
// parent, which must exist. Converting two corners brings in the scale of the ancestors, but a
// rotated ancestor would give a wrong box.
engine::Rect worldBox(const engine::Node& node) {
    const engine::Rect box = node.getBoundingBox();
    const engine::Vec2 low = node.getParent()->convertToWorldSpace(box.origin);
    const engine::Vec2 high = node.getParent()->convertToWorldSpace(
        box.origin + engine::Vec2(box.size.width, box.size.height));
    return {low, engine::Size(high.x - low.x, high.y - low.y)};
}

/// The tip of the spell in hand stands clear of the opponent's board and of the auto button.
void expectTheTipClear(GameDriver& game, const FightingUI& screen) {
    const engine::Node* tip = BattleDragTipBorad::Instance()->getBoard();
    ASSERT_TRUE(tip && tip->isVisibleInTree());
    const engine::Rect board = worldBox(*tip);
    EXPECT_FALSE(board.intersects(worldBox(*screen.getEnemyHeroInfo())));
    // The key finds the caption; its parent is the button whose whole area has to stay clear.
    EXPECT_FALSE(board.intersects(worldBox(*game.findKey("war_autofight_closed")->getParent())));
    EXPECT_GE(board.minX(), 0);
}

SCREEN_TEST(Fighting, SpellsAndPotionsAnswerToTouches) {
    logIn(game);
    Skirmish& fight = Skirmish::open(game);
    MapHelper::fightingID = 1;
    game.tap(fight.getPrepareUI()->getAiLayoutButton());
    // The automatic layout must have put troops on the field, or confirming it would start no
    // fight.
    EXPECT_GT(fight.getBattleManager()->getLeftArmyPop(), 0);
    game.tap(fight.getPrepareUI()->getConfirmLayout());
    const FightingUI& screen = *game.waitFor<FightingUI>();
    const HeroInWarUI& panel = *screen.getHeroInWarUI();
    game.wait(1.5f);

    Hero& hero = *fight.getOwnArmy().getHero();
    HeroSpellUI* dragged = findSpell(panel, true);
    HeroSpellUI* tapped = findSpell(panel, false);
    ASSERT_TRUE(dragged && tapped);
    game.screenshot("battle_ui/fighting");

    // Neither a tap on a spell that must be aimed nor a finger that slides off casts.
    for (HeroSpellUI* spell : {dragged, tapped}) spell->getLauncher()->toReady();
    // The spells were made ready directly on their launchers; the frames let the panel take that
    // in before it is touched.
    game.runFrames(2);
    game.tap(centreOf(dragged));
    game.drag(centreOf(tapped), centreOf(3, 3), 0.1f);
    game.runFrames(3);
    // No spell info means that nothing was cast, by the tap or by the slide.
    EXPECT_EQ(fight.getBattleManager()->getSpellInfo().size(), 0u);

    // The drag is done in steps, because the tip has to be checked while the finger is still down.
    // Letting go over the field casts the spell, after which it is no longer ready.
    game.press(centreOf(dragged));
    game.moveTo(centreOf(0, 2, false));
    game.wait(0.2f);
    expectTheTipClear(game, screen);
    game.screenshot("battle_ui/aiming");
    game.release();
    game.runFrames(3);
    EXPECT_FALSE(dragged->getLauncher()->isReady());

    // The hero is still busy with the first spell, and a tap before he is free would not cast the
    // second.
    game.waitUntil([&] { return tapped->isUsable(); }, "the hero to be free");
    game.tap(centreOf(tapped));
    game.runFrames(3);
    EXPECT_FALSE(tapped->getLauncher()->isReady());
    expectTheTipClear(game, screen);
    game.screenshot("battle_ui/tapped_spell");

    // Made ready first, so that the cooling down seen afterwards can come only from the tap.
    hero.getHpItem().toReady();
    game.tap(centreOf(panel.getPotionUI(true)));
    game.runFrames(3);
    EXPECT_TRUE(hero.getHpItem().isCoolDown());

    game.tapKey("war_autofight_closed");
    // The one button hands the hero over to automatic play and also doubles the speed of the
    // fight.
    EXPECT_TRUE(hero.getHeroAI()->getDeposit());
    EXPECT_EQ(fight.getRenderArmy()->getUpdateSpeed(), 2);
}

SCREEN_TEST(Boards, NameTheOpponentAndCountThreeStarsAtMost) {
    logIn(game);
    Skirmish& fight = Skirmish::open(game);

    EnemyInfoBoard::create(fight.getPrepareUI())->setInfo("Brannoc", 24, 12500, 18, 9, "");
    ChangePlayerButton::create(fight.getPrepareUI());
    BattleTipBorad::Instance()->showPVPSetLayout(fight.getPrepareUI());
    game.wait(1.5f);
    // The 18 passed to setInfo() is shown with a plus sign.
    EXPECT_TRUE(game.showsText("+18"));
    EXPECT_TRUE(game.showsKey("pvp_setlayout"));
    game.screenshot("battle_ui/opponent");

    fight.getPrepareUI()->toFadeOut_save();
    PvpStarBorad* stars = PvpStarBorad::create();
    fight.addChild(stars, 1);
    stars->scheduleUpdate();
    // Four stars are added, one kind twice, but the count must stop at three.
    for (int kind : {3, 1, 2, 1}) stars->addStart(kind);
    game.wait(2);
    EXPECT_EQ(stars->getStarCount(), 3);
    game.screenshot("battle_ui/stars");
}

WarResultDialog* showResult(GameDriver& game, const std::shared_ptr<WarResultData>& result) {
    // Where a fight shows it: inside its controller, under the scene's own dialogs.
    WarController& fight = *WarController::getCurrentWarController();
    fight.disappearLeadPowerTip();
    auto* dialog = engine::create<WarResultDialog>(result);
    fight.addChild(dialog, 100);
    dialog->toFadeIn();
    // The dialog fades in first, and its contents go on appearing after it has reached Normal,
    // hence the further wait.
    game.waitUntil([&] { return dialog->getState() == MyWidgetLayer::State::Normal; }, "the stars");
    game.wait(2);
    return dialog;
}

SCREEN_TEST(Result, AWinListsItsRewardsAndRevivesTheFallen) {
    logIn(game);
    Skirmish::open(game).getPrepareUI()->toNoshow();
    // Both figures are noted before the result is shown, to be compared after the revival.
    const int pikemen = player().getArmyData()->armyUnits[ClassType::pikeman_none];
    const int zeus = player().getZeus();

    const auto result = std::make_shared<WarResultData>();
    result->win = true;
    result->rate = 7;
    result->rewards = {std::make_shared<Reward>(Reward::kCoin, 0, 1200),
                       std::make_shared<Reward>(Reward::kExp, 0, 340)};
    result->spoils = {std::make_shared<Reward>(101, 1, 2, 5, 1),
                      std::make_shared<Reward>(301, 0, 2)};
    // The numbers go in pairs of a unit type and a count: two of type 20 have fallen.
    result->setLossData({20, 2});
    result->killTables = {{{20, 2}}, {}, {}, {}};
    player().expDoubleRemain = 100;

    WarResultDialog* dialog = showResult(game, result);
    EXPECT_TRUE(game.showsText("1200"));
    // With expDoubleRemain set, the dialog must also show half of the 340 experience, 340 / 2 =
    // 170.
    EXPECT_TRUE(game.showsText("170"));
    game.screenshot("battle_ui/result_won");

    game.tap(dialog->getReviveBtn());
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    game.waitForKey("war_revive_ok");
    // Once the fallen are revived there is nobody left to replace, so the recruit button is
    // hidden.
    EXPECT_FALSE(dialog->getRecruitBtn()->isVisibleInTree());
    game.tap(dialog->getConfirmBtn());
    game.waitUntilGone<WarResultDialog>();

    game.showEmptyScene();
    // Logging in again loads the player anew, so the two pikemen and the zeus spent must have been
    // recorded beyond the dialog.
    logInAgain(game);
    EXPECT_EQ(player().getArmyData()->armyUnits[ClassType::pikeman_none], pikemen + 2);
    EXPECT_EQ(player().getZeus(), zeus - 1);
    EXPECT_EQ(player().getReviveZeus(), 2);
}

SCREEN_TEST(Result, AWinThatBringsNothingSaysSo) {
    logIn(game);
    Skirmish::open(game).getPrepareUI()->toNoshow();
    // Neither rewards nor losses are set, so both lists are empty and each must show its own text
    // instead of a blank space.
    const auto result = std::make_shared<WarResultData>();
    result->win = true;

    showResult(game, result);
    EXPECT_TRUE(game.showsKey("no_war_lose"));
    EXPECT_TRUE(game.showsKey("war_no_solider_lose"));
    game.screenshot("battle_ui/result_won_nothing");
}

SCREEN_TEST(Result, ADefeatAdvisesAndDonatedTroopsCannotBeRecruited) {
    logIn(game);
    Skirmish::open(game).getPrepareUI()->toNoshow();

    const auto result = std::make_shared<WarResultData>();
    // Three pairs: two of type 20, five of type 30 and one of type 60. Unlike in the win above,
    // the first kill table stays empty and the second is filled.
    result->setLossData({20, 2, 30, 5, 60, 1});
    result->killTables = {{}, {{20, 2}}, {}, {}};

    WarResultDialog* dialog = showResult(game, result);
    EXPECT_TRUE(game.showsKey("strength_hero"));
    EXPECT_TRUE(dialog->getReviveBtn());
    // Here the recruit button is never made and the getter gives null, whereas after a revival it
    // exists but is hidden.
    EXPECT_FALSE(dialog->getRecruitBtn());
    game.screenshot("battle_ui/result_lost");

    // The advice to train troops opens their upgrades over the result.
    game.tapKey("recruit_strong_solider", dialog);
    auto* upgrades = game.waitFor<UnitUnlockUpdateDialog>();
    game.wait(1);
    game.screenshot("battle_ui/result_lost_upgrades");
    game.tap(upgrades->getCloseBtn());
    game.waitUntilGone<UnitUnlockUpdateDialog>();
    // Closing the upgrades must lead back to the result and not close it too.
    EXPECT_TRUE(game.find<WarResultDialog>());
}

SCREEN_TEST(Result, ALostReplayListsItsAdviceWithCaptionsApart) {
    logIn(game);
    Skirmish::open(game).getPrepareUI()->toNoshow();

    const auto result = std::make_shared<WarResultData>();
    result->setFromReplay(true);
    result->setLossData({20, 2});
    result->killTables = {{{20, 2}}, {}, {}, {}};

    WarResultDialog* dialog = showResult(game, result);
    game.screenshot("battle_ui/result_lost_replay");

    // Starts far to the left, so that the first caption passes. Each later one must begin at least
    // 8 to the right of the one before: if that ends at 200, the next may start at 208. This also
    // fixes their order from left to right.
    float lastRight = -1e9f;
    for (const char* key : {"recruit_strong_solider", "strength_hero", "change_formation"}) {
        const engine::Rect caption = game.findKey(key, dialog)->getWorldBoundingBox();
        EXPECT_GE(caption.minX() - lastRight, 8) << key;
        lastRight = caption.maxX();
    }
}

}  // namespace
}  // namespace vh::test

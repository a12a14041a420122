/*
 * Plays the tutorial's fights by taps and drags, up to the choice of a hero. Each round helper
 * hears out the talk, awaits the hints and acts on them; the test then awaits the step reported to
 * the server before it starts the next round. The helpers keep no state of their own but look up
 * the running fight through tutorial(), so a guide fight must be current. Two further tests force
 * a defeat and skip the tutorial.
 */
#include <gmock/gmock.h>

#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "battle/units/unit_army.h"
#include "game/battle_ui/boards/enemy_boards.h"
#include "game/battle_ui/cards/drag_ui_creator.h"
#include "game/battle_ui/fighting/fighting_ui.h"
#include "game/battle_ui/fighting/hero_in_war_ui.h"
#include "game/battle_ui/fighting/hero_spell_ui.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/war_helper.h"
#include "game/fight/guide/fight_guide_desc_layer.h"
#include "game/fight/guide/fight_guide_layer.h"
#include "game/fight/guide/guide_fight_controller.h"
#include "game/guide/widgets/guide_pumkin_spine.h"
#include "game/guide/widgets/speech_board.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "support/local_server.h"
#include "support/new_player.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/widgets/rect_button.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

using engine::Vec2;

// Timeout for waits that may have to outlast a whole fight, such as the one for the next round's
// first line.
constexpr float kLongestRound = 120;

GuideFightController& tutorial() {
    return *WarController::getCurrentWarController()->asGuide();
}

// Half the size is a point in the node's own space, so a node of 100 by 60 gives (50, 30) before
// the conversion to world space.
Vec2 centreOf(const engine::Node* node) {
    return node->convertToWorldSpace({node->getWidth() / 2, node->getHeight() / 2});
}

// Takes at least one line, in the order spoken. The first gets the long timeout because the
// previous round may still be ending; each line is then tapped away, and the last tap must close
// the talk.
void hearOut(GameDriver& game, const std::vector<std::string>& lines) {
    game.waitForKey(lines.front(), kLongestRound);
    waitForScene(game, SceneType::Fight);

    for (const std::string& line : lines) {
        game.waitForKey(line);
        game.wait(0.5f);
        if (line == "fight_guide_1_1") game.screenshot("fight/guide_talk");
        game.tap(Vec2(480, 400));
    }
    EXPECT_FALSE(game.find<FightGuideDescLayer>());
}

std::string describe(const engine::Rect& box) {
    return HString::format("%.0f,%.0f to %.0f,%.0f", box.minX(), box.minY(), box.maxX(),
                           box.maxY());
}

/// Once the fight runs, the mascot's bubble leaves the enemy hero's board in the top right corner
/// in sight: his health, his head and his spells.
void awaitHint(GameDriver& game, const std::string& text, const std::string& picture) {
    game.waitForKey(text, kLongestRound);
    game.wait(0.7f);
    game.screenshot("fight/" + picture);

    const FightingUI* screen = tutorial().getFightUI();
    // Hints given before the fight runs, or while the enemy's board is hidden, have nothing to
    // cover and end here.
    if (!screen || !screen->getEnemyHeroInfo()->isVisible()) return;
    const engine::Rect bubble = game.find<GuidePumkinSpine>()->getBoard()->getWorldBoundingBox();
    const engine::Rect board = screen->getEnemyHeroInfo()->getWorldBoundingBox();
    const engine::Size shared = bubble.intersection(board).size;
    // Both sides must be positive to count as an overlap: boxes that merely touch share a width or
    // height of 0 and pass.
    EXPECT_FALSE(shared.width > 0 && shared.height > 0)
        << text << ": the bubble at " << describe(bubble) << " covers the enemy's board at "
        << describe(board);
}

// Needs the preparation screen to be up, and returns only when it is gone, so callers can go
// straight on to the fight.
void strikeDrum(GameDriver& game) {
    game.tap(tutorial().getPrepareUI()->getConfirmLayout());
    game.waitUntil([] { return !tutorial().getPrepareUI(); }, "the fight to start");
}

// The finger's target is in battle coordinates, converted to the screen here. The closing wait
// comes before callers count the army.
void dragFirstCard(GameDriver& game, BattlePoint finger) {
    const auto* card = tutorial().getPrepareUI()->getDragUICreator()->getDragUILayoutByIndex(0);
    game.drag(centreOf(card), WarHelper::toScreen(finger), 0.5f);
    game.wait(1);
}

int countOwn(const ClassType* type) {
    return tutorial().getOwnArmy().getLayout()[type];
}

// Forgets the requests once the step is read; otherwise the next round's call could be answered by
// this round's report.
int awaitMilestone(GameDriver& game) {
    const int step = game.waitForRequest("RecordGuideStep", kLongestRound).body["step"].asInt();
    game.network().forgetRequests();
    return step;
}

void playSpellRound(GameDriver& game) {
    hearOut(game, {"fight_guide_1_1", "fight_guide_1_2"});
    awaitHint(game, "enter_startfight", "guide_drum");
    strikeDrum(game);

    awaitHint(game, "enter_kickspell", "guide_tap_spell");
    EXPECT_EQ(tutorial().getRenderArmy()->getWarState(), WARSTATE::Paused);
    game.tap(tutorial().getHeroPanel()->getSpellUIByIndex(0));

    awaitHint(game, "enter_movespell", "guide_drag_spell");
    game.drag(centreOf(tutorial().getHeroPanel()->getSpellUIByIndex(1)),
              WarHelper::toScreen(tutorial().getEnemyArmy().getHero()->getPosition()), 0.5f);

    game.waitUntil([] { return tutorial().getBattleManager()->isOver(); }, "the end",
                   kLongestRound);
    // One entry for the tapped spell and one for the dragged one.
    EXPECT_EQ(tutorial().getBattleManager()->getSpellInfo().size(), 2u);
}

void playPikemanRound(GameDriver& game) {
    hearOut(game, {"fight_guide_2_1", "fight_guide_2_2"});
    awaitHint(game, "enter_moveunit", "guide_drop");

    // Only the marked cells take him.
    const int pikemen = countOwn(ClassType::pikeman_sting);
    // A drop off the mark comes first and must leave the count alone: 2 pikemen stay 2, and only
    // the next drop makes them 3.
    dragFirstCard(game, {3.5f, -0.5f});
    EXPECT_EQ(countOwn(ClassType::pikeman_sting), pikemen);
    dragFirstCard(game, FightGuideLayer::getFingerTarget(FightHint::DropTroop));
    EXPECT_EQ(countOwn(ClassType::pikeman_sting), pikemen + 1);

    strikeDrum(game);
}

void playArcherRound(GameDriver& game) {
    hearOut(game, {"fight_guide_3_1"});
    awaitHint(game, "enter_moveunit_2", "guide_column");

    // A release on the palm of the resting hand fills the column, as one on its fingertip does.
    constexpr float kPalmBelowTip = 45.0f / WarHelper::kGridSize;
    const BattlePoint tip = FightGuideLayer::getFingerTarget(FightHint::FillColumn);
    // The offset is divided by the grid size because battle points count in cells; a smaller y
    // lies lower on the screen.
    dragFirstCard(game, {tip.x, tip.y - kPalmBelowTip});
    EXPECT_EQ(countOwn(ClassType::shooter_arrow), 6);

    strikeDrum(game);
}

// The reported steps count up to 0, which marks the last round: -2, -1, 0. Requests from the
// launch are dropped first, so that they can't pass for a milestone.
SCREEN_TEST(Journey, NewPlayer) {
    launchAsNewPlayer(game);
    game.network().forgetRequests();

    playSpellRound(game);
    EXPECT_EQ(awaitMilestone(game), -2);
    playPikemanRound(game);
    EXPECT_EQ(awaitMilestone(game), -1);
    playArcherRound(game);
    EXPECT_EQ(awaitMilestone(game), 0);

    waitForScene(game, SceneType::CreateHero);
    game.waitForKey("enter_select");
    EXPECT_FALSE(GuideFightController::s_guideHero);
    EXPECT_EQ(player().getArmyData()->getAvailableCampUnitsCount(), 0);
}

// The defeat is forced on the player's own army in mid-fight. The round must still report -2, as a
// won one does, and lead to the second talk, at index 1.
TEST(Journey, ALostTutorialRoundIsTurnedIntoAWin) {
    GameDriver game;
    launchAsNewPlayer(game);
    hearOut(game, {"fight_guide_1_1", "fight_guide_1_2"});
    game.waitForKey("enter_startfight", kLongestRound);
    game.wait(0.7f);
    strikeDrum(game);
    game.network().forgetRequests();

    tutorial().getOwnArmy().lose();
    EXPECT_EQ(awaitMilestone(game), -2);
    // The battle's own result stays a loss; the win shows in the enemy army being marked as
    // beaten.
    EXPECT_FALSE(tutorial().getBattleManager()->isLeftWin());
    EXPECT_TRUE(tutorial().getEnemyArmy().isLose());

    hearOut(game, {"fight_guide_2_1", "fight_guide_2_2"});
    EXPECT_EQ(tutorial().getFightData()->currentIndex, 1);
}

SCREEN_TEST(Journey, NewPlayerSkipsTheTutorial) {
    launchAsNewPlayer(game);
    game.waitForKey("fight_guide_1_1");

    // Measured from the right edge, so the tap follows the scene's width: 960 gives x = 920.
    game.tap(Vec2(game.scene()->getWidth() - 40, 600));
    game.waitForKey("guide_war_content");
    game.wait(1);
    game.screenshot("fight/guide_skip");
    game.tap(game.find<MyMessageBox>()->widget("ok"));

    waitForScene(game, SceneType::CreateHero);
    EXPECT_FALSE(GuideFightController::s_guideHero);
}

}  // namespace
}  // namespace vh::test

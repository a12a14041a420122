/*
 * Tests two legend widgets: the stage that shows a hero wearing a suit, and the box that tells
 * what becomes of a piece's fragments. The stage test sets two heroes side by side, the player's
 * own and one built from data handed in, and checks the light, the texts and the answer to a tap.
 * The box test opens the box three times and closes it in three ways. All answers go into one
 * vector, so their order tells which box gave which.
 */
#include <gmock/gmock.h>

#include "assets/skeleton/skeleton.h"
#include "config/class_type.h"
#include "engine/sprites/sprite.h"
#include "game/camp/folk/camp_unit.h"
#include "game/heroes/blacksmith/legend_compose_message_box.h"
#include "game/heroes/blacksmith/legend_hero_bg.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"

namespace vh::test {
namespace {

using namespace engine;

// Parts count from 1 and slots from 0, so part 3 lands in slot 2. The pieces are newly made, which
// lets a test dress a hero in a suit the player does not own.
EquipPackData::Slots suit(int suitId) {
    EquipPackData::Slots parts;
    for (int part = 1; part <= EquipPackData::kSlotCount; ++part) {
        parts[part - 1] = ItemLengendEquip::create(suitId, part);
    }
    return parts;
}

SCREEN_TEST(LegendHeroBg, LightsTheStageOnlyForAWholeSuitAndAnswersATap) {
    logIn(game);
    Node* stage = game.showEmptyScene();
    LegendHeroBg* mine = LegendHeroBg::create();
    UIHelper::addNodeAt(stage, mine, Anchor::kLeft);
    mine->viewSuit(2);
    mine->setFinalDailyReward("Frostwarden helm on day 7");

    LegendHeroBg* other = LegendHeroBg::create(ClassType::hero_orc_none);
    UIHelper::addNodeAt(stage, other, Anchor::kRight);
    EquipPackData::Slots worn = suit(3);
    // Takes the worn pieces, not a suit's number, so the stage has to find out for itself whether
    // they make a whole suit.
    other->setDataOther(worn, "Grukk", "1_de");
    EXPECT_TRUE(other->isStageLit());
    game.wait(0.5f);
    game.screenshot("heroes/legend_hero_bg");

    EXPECT_TRUE(game.showsText("Frostwarden helm on day 7", mine));
    EXPECT_TRUE(game.showsKey("click_view", mine));
    EXPECT_TRUE(game.showsText("Grukk", other));

    // One ordinary weapon among the legend parts breaks the suit, and the light that was on has to
    // go out again.
    worn[6] = player().getEquippackData()->getEquip(0);
    other->setDataOther(worn, "Grukk", "1_de");
    EXPECT_FALSE(other->isStageLit());

    const Skeleton& figure = *mine->getFigure()->getSkeleton();
    // The corner lies inside the widget but off the figure, and must not count as a hit. The miss
    // is tried first, while the figure is still standing.
    EXPECT_FALSE(mine->hitTest(mine->convertToWorldSpace({2, 2})));
    // 60 units above the skeleton's origin, on the figure itself. hitTest() is more than a
    // question: a hit also sends the figure into its click state, as the next line shows.
    EXPECT_TRUE(mine->hitTest(figure.convertToWorldSpace({0, 60})));
    EXPECT_EQ(mine->getFigure()->getCurState(), CampUnit::kClick);
    // Long enough for the click to play out, after which the figure stands again by itself.
    game.wait(3);
    EXPECT_EQ(mine->getFigure()->getCurState(), CampUnit::kStand);
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

SCREEN_TEST(LegendComposeBox, TellsWhetherTheFragmentsMakeThePieceAndWhatSpareOnesBecome) {
    logIn(game);
    game.showEmptyScene();
    std::vector<BoxResult> answers;
    // All three boxes share this callback and its reference to answers, so the vector has to
    // outlive them.
    const auto answer = Callback<void(BoxResult)>::unbound(
        [&answers](BoxResult result) { answers.push_back(result); });

    // The veteran holds enough fragments for the first suit's helmet, and too few for the second
    // suit's weapon.
    auto* enough = LegendComposeMessageBox::showConfirm(
        answer, player().getLengendpackData()->getLengendItem(1, 2), true, 0);
    game.wait(0.5f);
    game.screenshot("heroes/legend_compose_enough");
    EXPECT_TRUE(game.showsKey("legend_compose_success", enough));
    EXPECT_FALSE(enough->getTipButton()->isVisible());
    // The fragments' count in the middle of its plate, at the cell's corner.
    const MyNumber* count = game.find<MyNumber>(enough->widget("Icon"));
    const Node* plate = nullptr;
    // The plate has no name to look up. It is known as the sprite beside the count with z-order
    // 20, so a change of that order in the cell must be followed here.
    for (const auto& sibling : count->getParent()->getChildren()) {
        if (dynamic_cast<const Sprite*>(sibling.get()) && sibling->getZOrder() == 20) {
            plate = sibling.get();
        }
    }
    ASSERT_TRUE(plate);
    const Vec2 middle = plate->getWorldBoundingBox().center();
    // Two units of play in each direction: a plate centred at 50 accepts a count centred from 48
    // to 52.
    EXPECT_NEAR(count->getWorldBoundingBox().center().x, middle.x, 2);
    EXPECT_NEAR(count->getWorldBoundingBox().center().y, middle.y, 2);
    game.backKey();
    game.waitUntilGone<LegendComposeMessageBox>();

    auto* few = LegendComposeMessageBox::showConfirm(
        answer, player().getLengendpackData()->getLengendItem(2, 1), true, 0);
    game.wait(0.5f);
    EXPECT_TRUE(game.showsKey("legend_compose_notenough", few));
    // This button is hidden when the fragments suffice. Here it closes the box, and the answer is
    // Ok.
    game.tap(few->getTipButton());
    game.waitUntilGone<LegendComposeMessageBox>();

    // The same helmet as in the first box, but false and 6 in place of true and 0 bring up the
    // text of the exchange.
    auto* exchange = LegendComposeMessageBox::showConfirm(
        answer, player().getLengendpackData()->getLengendItem(1, 2), false, 6);
    game.wait(0.5f);
    game.screenshot("heroes/legend_compose_exchange");
    EXPECT_TRUE(game.showsKey("legend_compose_change", exchange));
    // A point near the screen's corner, outside the box.
    game.tap(Vec2(3, 3));
    game.waitUntilGone<LegendComposeMessageBox>();
    // The back key gives Cancel, the button Ok and the tap outside Dismissed. A box that answered
    // twice would lengthen the list and fail too.
    EXPECT_THAT(answers,
                testing::ElementsAre(BoxResult::Cancel, BoxResult::Ok, BoxResult::Dismissed));
}

}  // namespace
}  // namespace vh::test

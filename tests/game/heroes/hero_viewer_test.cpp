/*
 * Drives the hero viewer from the request for a player to the finished picture of his hero. The
 * helper tests hold back or replace the answers to "ViewPlayerInfo" and watch the helper's mode,
 * the message box and the loading overlay. The screen tests then look at HeroDetailedInfoItem from
 * two sides: inside the dialog for another player's hero, and placed by hand for the player's own.
 * The helper is a single shared object, so its mode outlives a call, and a test has to see it back
 * at Idle before it can trust the next call.
 */
#include <gtest/gtest.h>

#include "assets/strings/localized_string.h"
#include "core/scene/scene_manager.h"
#include "engine/input/touch.h"
#include "game/camp/scene/camp_layer.h"
#include "game/heroes/blacksmith/legend_hero_bg.h"
#include "game/heroes/equipment/equipment_info.h"
#include "game/heroes/equipment/hero_detailed_info_item.h"
#include "game/heroes/equipment/hero_viewer_dialog.h"
#include "game/heroes/equipment/hero_viewer_helper.h"
#include "game/heroes/spells/base_spell_item.h"
#include "game/hud/my_item_ui.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/hero_info_data.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "util/json_util.h"

namespace vh::test {
namespace {

using namespace engine;

// The pointer is dereferenced unchecked, so getInstance() has to give a live helper whenever a
// test calls this.
HeroViewerHelper& viewer() {
    return *HeroViewerHelper::getInstance();
}

TEST(HeroViewerHelper, ASecondCallCancelsTheFirstAndAThirdAsksAgain) {
    GameDriver game;
    logIn(game);
    // With the answers held back, the first request is still open when the second call comes. An
    // answer that arrived at once would leave nothing to cancel.
    game.network().setHeld(true);

    viewer().viewPlayer(1);
    viewer().viewPlayer(1);
    // Two calls, one request: the second call sent nothing and only put the mode back to Idle.
    EXPECT_EQ(game.network().count("ViewPlayerInfo"), 1);
    EXPECT_EQ(game.network().last("ViewPlayerInfo").body["obj_id"].asInt(), 1);
    EXPECT_EQ(viewer().getMode(), HeroViewerHelper::Mode::Idle);

    // The late answer now reaches a helper that has given up on it. It must neither raise an error
    // box nor leave the overlay standing.
    game.network().setHeld(false);
    game.wait(1);
    EXPECT_FALSE(game.find<MyMessageBox>());
    EXPECT_FALSE(loading_layer::sharedManager()->getIsShow());

    // The count goes from 1 to 2, so a cancelled call does not block later ones. The formation
    // entry sends the same request name and differs in the mode it sets.
    viewer().viewPlayerFormation(2);
    EXPECT_EQ(game.network().count("ViewPlayerInfo"), 2);
    EXPECT_EQ(viewer().getMode(), HeroViewerHelper::Mode::Formation);
}

TEST(HeroViewerHelper, ARefusalOrAnAnswerWithoutAHeroShowsABoxAndLeavesNoOverlay) {
    GameDriver game;
    logIn(game);

    // Code 48 is what a successful view answers in the camp test below. Here it comes once without
    // a hero_id and once with the id as a string, while code 7 comes with a proper number. Neither
    // the right code nor the right id is enough alone.
    const char* const replies[] = {
        R"({"ack_code": 49})",
        R"({"ack_code": 48})",
        R"({"ack_code": 48, "hero_id": "1", "level": 3})",
        R"({"ack_code": 7, "hero_id": 1})",
    };
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        game.network().reply("ViewPlayerInfo", *JsonUtil::parse(reply));
        viewer().viewPlayer(1);
        game.waitFor<MyMessageBox>();
        EXPECT_TRUE(game.showsText(tr("failed_to_view_player")));
        EXPECT_EQ(viewer().getMode(), HeroViewerHelper::Mode::Idle);
        game.wait(1);
        EXPECT_FALSE(loading_layer::sharedManager()->getIsShow());
        // The box has to be gone before the next reply is tried, or waitFor() would find the old
        // one and pass without a new one.
        game.backKey();
        game.waitUntilGone<MyMessageBox>();
    }
}

/// Whether the strip shows all of the icon's width.
bool isInside(const Rect& icon, const Rect& strip) {
    // Only the left and right edges count, with one unit of slack on each side. In a strip from
    // 100 to 300, an icon from 99.5 to 300.8 passes, and one that ends at 301.5 does not.
    return icon.minX() >= strip.minX() - 1 && icon.maxX() <= strip.maxX() + 1;
}

/// All seven pieces show whole in their strip, and the spells and the army show whole icons
/// only: each strip ends before an icon that it would cut.
void expectWholeIcons(const HeroDetailedInfoItem& item) {
    // The frame name finds the strip and also labels a failure. iconAt is generic because the
    // three callers pass lambdas of different types.
    const auto expectStrip = [&](const char* frame, int count, auto iconAt, bool allInSight) {
        const Rect strip = item.widget(frame)->getWorldBoundingBox();
        for (int index = 0; index < count; ++index) {
            const Node* icon = iconAt(index);
            // ASSERT_TRUE returns from this lambda alone, so a missing piece still lets the
            // following strips be checked.
            if (allInSight) {
                ASSERT_TRUE(icon && icon->isVisibleInTree()) << frame << " " << index;
            }
            // An icon that is absent, hidden or wholly off the strip is not cut, so it is passed
            // over. What remains touches the strip and must lie within it.
            if (!icon || !icon->isVisibleInTree() || !icon->getWorldBoundingBox().intersects(strip))
                continue;
            EXPECT_TRUE(isInside(icon->getWorldBoundingBox(), strip)) << frame << " " << index;
        }
    };
    expectStrip(
        "equpiment", EquipmentInfo::kPositions,
        [&](int index) { return item.getEquipmentInfo()->ItemAtIndex(index); }, true);
    expectStrip(
        "magic", 8, [&](int index) { return item.getSpellsInfo()->ItemAtIndex(index); }, false);
    // The leading blank belongs to the widget's name, so trimming it would look up a different
    // one. The count comes from the army's rows, where the spells use a fixed 8.
    expectStrip(
        " soldiers", static_cast<int>(item.getSoldiersInfo()->getRows().size()),
        [&](int index) { return item.getSoldiersInfo()->ItemAtIndex(index); }, false);
}

/// The veteran looked at from a second phone, in the camp.
SCREEN_TEST(HeroViewer, ShowsAnotherPlayersHeroWithHisPetFirstAndNoActions) {
    logIn(game);
    // Must be read before the second login, after which player() is the new account.
    const int veteran = player().getPlayerId();
    logInAgain(game, "second-phone");
    ASSERT_NE(player().getPlayerId(), veteran);
    SceneManager::sharedManager()->runScene(SceneType::Camp);
    game.runFrames(2);
    game.waitFor<CampLayer>();
    game.wait(2);

    // Two quick calls ask once, and open nothing.
    viewer().viewPlayer(veteran);
    viewer().viewPlayer(veteran);
    game.wait(1);
    EXPECT_FALSE(game.find<HeroViewerDialog>());
    EXPECT_EQ(game.network().count("ViewPlayerInfo"), 1);

    // The pair above left the helper idle, so this single call goes all the way to the dialog.
    viewer().viewPlayer(veteran);
    const SentRequest asked = game.waitForRequest("ViewPlayerInfo");
    EXPECT_EQ(asked.body["obj_id"].asInt(), veteran);
    auto* dialog = game.waitFor<HeroViewerDialog>();
    EXPECT_EQ(game.network().last("ViewPlayerInfo").reply["ack_code"].asInt(), 48);
    game.wait(1);
    game.screenshot("heroes/hero_viewer");

    HeroDetailedInfoItem& item = *dialog->getItem();
    EXPECT_FALSE(item.isOwnHero());
    expectWholeIcons(item);
    EXPECT_TRUE(game.showsText("Aldric"));
    const AmyInfo::Rows& army = item.getSoldiersInfo()->getRows();
    // front() and begin() + 1 need at least one row, so an empty army ends the test here. The pet
    // is recognised by its null classType, which no row after it may have.
    ASSERT_FALSE(army.empty());
    EXPECT_EQ(army.front()->classType, nullptr);
    EXPECT_EQ(army.front()->type, 1);
    EXPECT_TRUE(std::all_of(army.begin() + 1, army.end(),
                            [](const auto& row) { return row->classType != nullptr; }));

    // A worn piece and a troop show what they are, and offer nothing.
    MyItemUI* weapon = item.getEquipmentInfo()->ItemAtIndex(0);
    ASSERT_TRUE(weapon && weapon->getEquipData());
    game.tap(weapon);
    game.wait(0.5f);
    EXPECT_FALSE(game.find<PopItemBtns>());
    EXPECT_TRUE(game.showsText(weapon->getEquipData()->name));
    // Index 0 is the pet's row, so 1 is the first troop.
    game.tap(item.getSoldiersInfo()->ItemAtIndex(1));
    game.wait(0.5f);
    EXPECT_FALSE(game.find<PopItemBtns>());
    game.screenshot("heroes/hero_viewer_troop");

    item.onDetailCallback();
    game.wait(0.5f);
    game.screenshot("heroes/hero_viewer_detail");
}

/// The player's own hero, as his profile shows it: the same rows, and what he can do with them.
SCREEN_TEST(HeroViewer, TheOwnHerosPiecesOfferTheirActionsAndTheFigureItsRemark) {
    logIn(game);
    Node* stage = game.showEmptyScene();
    HeroDetailedInfoItem* item = HeroDetailedInfoItem::create();
    UIHelper::addNodeAt(stage, item, Anchor::kCenter);
    item->toNormal();
    // Four seconds outlast the remark shown at the start. Without them the later touch could not
    // be told to have brought it back.
    game.wait(4);
    EXPECT_FALSE(item->isSignatureShown());
    expectWholeIcons(*item);

    // The weapon has a gem.
    game.tap(item->getEquipmentInfo()->ItemAtIndex(0));
    PopItemBtns* pop = game.waitFor<PopItemBtns>();
    EXPECT_TRUE(game.showsText(tr("replace"), pop));
    EXPECT_TRUE(game.showsText(tr("dismantle"), pop));
    game.screenshot("heroes/own_hero_item");
    PopItemBtns::fadeOut();
    game.wait(0.5f);

    // A touch on the figure brings the remark back, but not while the finer list is open.
    const Node* figure = item->getFigure();
    // The touch is handed straight to the item, so it needs world coordinates: the middle of the
    // figure, converted from its own space.
    const Touch onFigure(0, figure->convertToWorldSpace(figure->getContentSize().center()));
    item->onTouchBegan(onFigure);
    EXPECT_TRUE(item->isSignatureShown());
    // The remark from the first touch has to run out first, or the last check would still see it.
    game.wait(4);
    item->onDetailCallback();
    item->onTouchBegan(onFigure);
    EXPECT_FALSE(item->isSignatureShown());
}

}  // namespace
}  // namespace vh::test

/*
 * Checks three lessons in which a finger points a new player from control to control: using the
 * map eye, using the bomb and putting on a ring. Some tests set the map, its won state and the bag
 * by hand and call the lesson's methods directly; others show the map and tap through the real
 * menus, comparing the finger's place with the control it should be on. The lessons are singletons
 * that read shared state, namely the fighting map's id, the map table, the guide's done slots and
 * the player's bag. That state therefore has to be in place, after a login, before a lesson is
 * told that a map has been entered.
 */
#include <gtest/gtest.h>

#include "assets/skeleton/skeleton.h"
#include "assets/strings/localized_string.h"
#include "game/guide/lessons/finger_lessons.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/backpack/backpack_tab_item.h"
#include "game/heroes/backpack/base_item_grid.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/item_ids.h"
#include "game/map/model/map_helper.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/tools/map_bag_mgr.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/packs/back_pack_data.h"
#include "support/map_screen.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/widgets/rect_notify_button.h"
#include "ui/widgets/rect_text_button.h"
#include "util/json_util.h"

namespace vh::test {
namespace {

using engine::Vec2;
using namespace map_tool;
using ToolState = MapToolLesson::State;
using WearState = GuideMap2WearEquip::State;

NewbieGuideMgr& guide() {
    return *NewbieGuideMgr::SharedManager();
}

GuideMap2UseMapEyeMgr& eyeLesson() {
    return *GuideMap2UseMapEyeMgr::SharedManager();
}

GuideMap5UseSuperBombMgr& bombLesson() {
    return *GuideMap5UseSuperBombMgr::SharedManager();
}

GuideMap2WearEquip& wearLesson() {
    return *GuideMap2WearEquip::SharedManager();
}

PvEMapMenu& menu() {
    return *PvEMapMenu::current();
}

// Fetched from the player on each call, so no helper here holds on to a bag from before a login.
BackPackData& bag() {
    return *player().getBackpackData();
}

// Writes both outcomes, not just the win, so a later table row can take back what an earlier one
// set: map 14 is won in the bomb's first row and open again in the next.
void setWon(int mapId, bool won) {
    MapHelper::_mapconf[mapId].state = won ? MapState::Cleared : MapState::Open;
}

/// A new player on map 2, the first map won, with the bag's objects. The map's lessons of the
/// guide are over.
void logInOnMap2(GameDriver& game, const std::string& bagItems) {
    // The fragment is pasted inside the bag's braces, so it must be bare `"name": {...}` members
    // without an outer pair, joined by commas if there are several. The three braces after it
    // close the bag, the items and the whole patch.
    logIn(game, {.account = "new",
                 .withLessons = true,
                 .patch = R"({"world": {"map_id": 2, "common_map_id": 2, "finished": [1]},
                              "items": {"bag": {)" +
                          bagItems + "}}}"});
    for (const GuideSlot slot :
         {GuideSlot::Map2ToCamp, GuideSlot::HitEnemy, GuideSlot::Map2Footprints}) {
        guide().setDone(slot);
    }
}

// A new hero's potions fill the bag's first two cells.
constexpr const char* kMapEye = R"("eye": {"item_type": 222, "count": 1, "pos_index": 3})";
// Position 5 is looked up again as the grid's cell 5 and the bag's item 5, so it can't change here
// alone. The last test's ring has operate_state 0 instead of 3 and doesn't start the lesson.
constexpr const char* kIdentifiedRing =
    R"("ring": {"item_type": 106, "level": 1, "init_level": 1, "look_id": 10, "color": 1,
                "operate_state": 3, "pos_index": 5,
                "attrs": {"base": [{"id": 31, "value": 24}], "common": [], "special": []}})";

// Compares the finger's position with the control's world box, which works as long as the finger's
// parent shares the world's coordinates. A null finger ends this helper but not the calling test,
// which goes on to its next step with the failure recorded.
void expectFingerOn(const Skeleton* finger, const engine::Node& control, const char* what) {
    ASSERT_TRUE(finger) << what;
    EXPECT_TRUE(finger->isVisible()) << what;
    EXPECT_TRUE(control.getWorldBoundingBox().contains(finger->getPosition()))
        << what << ": the finger is at " << finger->getPosition().x << ", "
        << finger->getPosition().y;
}

// The condition dereferences the current menu, so a map must have been shown first and its menu
// must exist by the end of the pause.
void waitForMenu(GameDriver& game) {
    game.wait(1.5f);
    game.waitUntil([] { return menu().getState() == PvEMapMenu::State::Shown; }, "the menu");
}

TEST(MapToolLessons, BeginOnlyOnTheirMapWithTheirTool) {
    GameDriver game;
    logIn(game, {.account = "new", .withLessons = true, .patch = R"({"items": {"bag": {
                     "eye": {"item_type": 222, "count": 1, "pos_index": 3},
                     "bomb": {"item_type": 224, "count": 1, "pos_index": 4}}}})"});
    // Tools taken out of the bag, by type, with the cell each came from, so that a stack returns
    // to its old place.
    std::map<int, std::pair<int, ItemPtr>> aside;
    const auto hold = [&aside](int tool, bool held) {
        const ItemPtr stack = bag().findItemByType(tool);
        // The braces evaluate from left to right, so the cell is noted before the item leaves it.
        // The second row moves the eye from cell 3 to `aside`, and the third puts it back in cell
        // 3. A tool already where the row wants it is left alone.
        if (!held && stack) aside[tool] = {stack->posIndex, bag().removeItem(stack->posIndex)};
        // Relies on an earlier row having put the tool aside; without that, the lookup would
        // create an entry with cell 0 and a null item.
        if (held && !stack) bag().addItem(aside[tool].second, aside[tool].first);
    };

    struct Case {
        const char* what;
        MapToolLesson& lesson;
        int tool;
        int map;
        bool won;
        bool held;
        bool bombSaved;
        ToolState expected;
    };
    // The eye's three Idle rows each change one condition of its first row: the tool, the win or
    // the map. The bomb's first row has its map already won and still begins, so a win doesn't
    // hold that lesson back as it does the eye's.
    const Case cases[] = {
        {"the eye on map 2", eyeLesson(), kNavigation, 2, false, true, false,
         ToolState::OnBagButton},
        {"no eye", eyeLesson(), kNavigation, 2, false, false, false, ToolState::Idle},
        {"map 2 won", eyeLesson(), kNavigation, 2, true, true, false, ToolState::Idle},
        {"the eye on map 1", eyeLesson(), kNavigation, 1, false, true, false, ToolState::Idle},
        {"the bomb on map 14", bombLesson(), kSuperCannon, 14, true, true, false,
         ToolState::OnBagButton},
        {"no bomb", bombLesson(), kSuperCannon, 14, false, false, false, ToolState::Idle},
        {"the bomb on map 5", bombLesson(), kSuperCannon, 5, false, true, false, ToolState::Idle},
    };
    for (const Case& test : cases) {
        // The rows share one login and the same two lesson objects. Without the reset, the
        // OnBagButton left by the first row could carry over into the second, which expects Idle.
        // The bag, the map and its state are then set before enterMap, the call that decides
        // whether the lesson begins.
        test.lesson.reset();
        hold(test.tool, test.held);
        MapHelper::fightingID = test.map;
        setWon(test.map, test.won);
        // enterMap is called on the concrete singleton, the same object that `test.lesson` refers
        // to. Whatever isn't the eye's lesson takes the bomb's branch, so a row for a third lesson
        // would need a branch of its own.
        dynamic_cast<GuideMap2UseMapEyeMgr*>(&test.lesson) ? eyeLesson().enterMap()
                                                           : bombLesson().enterMap();
        EXPECT_EQ(test.lesson.getState(), test.expected) << test.what;
    }

    // Using a tool before its lesson has begun teaches nothing.
    bombLesson().reset();
    bombLesson().clickInMapSuperBomb();
    EXPECT_FALSE(guide().isDone(GuideSlot::SuperBomb));
}

TEST(MapToolLessons, TheBombIsTaughtOnceAndForAll) {
    GameDriver game;
    logIn(game, {.account = "new",
                 .withLessons = true,
                 .patch = R"({"items": {"bag": {"bomb": {"item_type": 224, "count": 2,
                                                          "pos_index": 3}}}})"});
    MapHelper::fightingID = 14;
    GuideMap5UseSuperBombMgr& lesson = bombLesson();
    lesson.enterMap();
    // The argument tells whether the bag is now open: true moves the finger's target on to the
    // tool, false moves it back to the button without ending the lesson.
    lesson.clickInBag(true);
    EXPECT_EQ(lesson.getState(), ToolState::OnTool);
    lesson.clickInBag(false);
    EXPECT_EQ(lesson.getState(), ToolState::OnBagButton) << "closing the bag";
    EXPECT_TRUE(lesson.isGuide());

    lesson.clickInMapSuperBomb();
    EXPECT_EQ(lesson.getState(), ToolState::Finished);
    EXPECT_FALSE(lesson.isGuide());
    // The server's own list is checked, so the save has to go out first. The slot is searched for
    // anywhere in it, since other slots may be saved around it.
    game.waitForRequest("SaveData");
    const std::vector<int> saved = LocalServer::Instance()->getGuideTrigger();
    EXPECT_NE(std::ranges::find(saved, 31), saved.end());

    // A new login forgets the lesson's state, and the saved slot keeps it from starting.
    lesson.reset();
    lesson.enterMap();
    EXPECT_EQ(lesson.getState(), ToolState::Idle);
}

TEST(MapToolLessons, TheBombsFingerOnMap14EndsWithAShot) {
    GameDriver game;
    logIn(game, {.account = "new", .withLessons = true, .patch = R"({"hero": {"level": 8},
                              "world": {"map_id": 14, "common_map_id": 14,
                                        "finished": [1, 2, 3, 4, 5]},
                              "items": {"bag": {"bomb": {"item_type": 224, "count": 1,
                                                         "pos_index": 3}}}})"});
    // Marked before the map is shown, so that it opens with these two lessons already behind the
    // player.
    for (const GuideSlot slot : {GuideSlot::EnterBossRush, GuideSlot::PetEquip}) {
        guide().setDone(slot);
    }
    showMap(game);
    waitForMenu(game);
    GuideMap5UseSuperBombMgr& lesson = bombLesson();
    expectFingerOn(lesson.getFinger(), *menu().getBagItem(), "the bag's button");
    game.tap(menu().getBagItem());
    game.wait(0.5f);
    BagItemButton* bomb = menu().getMapBagMgr()->getButton(kSuperCannon);
    ASSERT_TRUE(bomb) << "map 14's bag offers the bomb";
    expectFingerOn(lesson.getFinger(), *bomb, "the bomb");

    game.tap(bomb);
    // Just two frames pass, so the lesson must end with the tap itself and not with whatever the
    // shot brings later.
    game.runFrames(2);
    EXPECT_EQ(lesson.getState(), ToolState::Finished);
    EXPECT_FALSE(lesson.getFinger());
    EXPECT_TRUE(guide().isDone(GuideSlot::SuperBomb));
}

SCREEN_TEST(MapEyeLesson, TheFingerLeadsThroughTheBagToTheMapEye) {
    logInOnMap2(game, kMapEye);
    showMap(game);
    waitForMenu(game);
    GuideMap2UseMapEyeMgr& lesson = eyeLesson();
    ASSERT_EQ(lesson.getState(), ToolState::OnBagButton);
    expectFingerOn(lesson.getFinger(), *menu().getBagItem(), "the bag's button");
    game.screenshot("guide/map_eye_bag");

    game.tap(menu().getBagItem());
    game.wait(0.5f);
    BagItemButton* eye = menu().getMapBagMgr()->getButton(kNavigation);
    expectFingerOn(lesson.getFinger(), *eye, "the map eye");
    game.screenshot("guide/map_eye_tool");

    // The bag's button is a toggle: this tap closes the bag and the next one opens it again. The
    // lesson has to follow both ways before the eye is used.
    game.tap(menu().getBagItem());
    game.wait(0.5f);
    expectFingerOn(lesson.getFinger(), *menu().getBagItem(), "the bag closed again");

    game.tap(menu().getBagItem());
    game.wait(0.5f);
    // This is the button found at the first opening, so the menu must keep it while the bag is
    // closed.
    game.tap(eye);
    game.waitForKey("map_eye_guide_text");
    game.screenshot("guide/map_eye_toast");
    EXPECT_EQ(lesson.getState(), ToolState::Finished);
    EXPECT_FALSE(lesson.getFinger());

    showMap(game);
    game.wait(1);
    EXPECT_FALSE(lesson.getFinger()) << "it stays finished until the next login";
}

SCREEN_TEST(WearEquipLesson, TheFingerLeadsFromTheBackpackToTheWearButton) {
    logInOnMap2(game, kIdentifiedRing);
    showMap(game);
    waitForMenu(game);
    GuideMap2WearEquip& lesson = wearLesson();
    ASSERT_EQ(lesson.getState(), WearState::OnBackpackButton);
    RectNotifyButton* backpack = menu().getBackpackBtn();
    // Either layout of the row is accepted; when it is folded, the finger has an extra stop before
    // the backpack.
    if (!backpack->isVisibleInTree()) {
        // Folded away, the button lies under the one that spreads the row.
        expectFingerOn(lesson.getFinger(), *menu().getSpreadBtn(), "the folded row");
        game.tap(menu().getSpreadBtn());
        game.wait(0.6f);
    }
    expectFingerOn(lesson.getFinger(), *backpack, "the backpack's button");
    game.screenshot("guide/wear_backpack");

    game.tap(backpack);
    BackpackDialog& dialog = *game.waitFor<BackpackDialog>();
    game.wait(1);
    BaseItemGrid* cell = dialog.getBagTab()->getBpGroupGrid()->ItemAtIndex(5);
    ASSERT_TRUE(cell);
    expectFingerOn(lesson.getFinger(), *cell, "the identified ring");
    game.screenshot("guide/wear_piece");

    dialog.showTab(BackpackDialog::kSoldierTab);
    game.runFrames(2);
    // On another tab the finger is hidden but still exists, whereas a finished lesson has no
    // finger at all.
    EXPECT_FALSE(lesson.getFinger()->isVisible()) << "another tab";
    dialog.showTab(BackpackDialog::kBagTab);
    game.wait(0.5f);
    // Looked up afresh, so the check doesn't depend on the grid keeping its cells while another
    // tab is shown.
    cell = dialog.getBagTab()->getBpGroupGrid()->ItemAtIndex(5);
    expectFingerOn(lesson.getFinger(), *cell, "the bag's tab again");

    game.tap(cell);
    PopItemBtns& popup = *game.waitFor<PopItemBtns>();
    game.wait(0.5f);
    RectTextButton* wear = nullptr;
    // The wear button is recognised by its label, taken from the same string table as the game's,
    // so neither the order of the buttons nor the language matters.
    for (const auto& button : popup.getButtons()) {
        if (game.findText(tr("puton"), button.get())) wear = button.get();
    }
    ASSERT_TRUE(wear);
    expectFingerOn(lesson.getFinger(), *wear, "the wear button");
    game.screenshot("guide/wear_button");

    game.tap(wear);
    game.runFrames(2);
    EXPECT_EQ(lesson.getState(), WearState::Finished);
    EXPECT_FALSE(lesson.getFinger());
    EXPECT_TRUE(guide().isDone(GuideSlot::WearEquip));
    EXPECT_EQ(bag().getItem(5), nullptr) << "the ring is worn";
    game.waitForRequest("SaveData");
}

// No map is shown; enterMap is called three times on one lesson without a reset. It must judge the
// conditions anew each time, going from Idle to OnBackpackButton once the ring is identified and
// back to Idle once map 2 is won.
TEST(WearEquipLesson, WaitsForAPieceThatHasBeenIdentified) {
    GameDriver game;
    logIn(game, {.account = "new", .withLessons = true, .patch = R"({"items": {"bag": {"ring":
                     {"item_type": 106, "level": 1, "init_level": 1, "look_id": 10, "color": 3,
                      "operate_state": 0, "pos_index": 5}}}})"});
    MapHelper::fightingID = 2;
    GuideMap2WearEquip& lesson = wearLesson();
    lesson.enterMap();
    EXPECT_EQ(lesson.getState(), WearState::Idle) << "the gold ring is not identified yet";

    // Changes the very item that lies in the bag, so the next enterMap finds it identified without
    // going through the game's own way of doing so.
    std::dynamic_pointer_cast<ItemEquip>(bag().getItem(5))->state = ItemEquip::EQUIP_STATE::Plain;
    lesson.enterMap();
    EXPECT_EQ(lesson.getState(), WearState::OnBackpackButton);

    setWon(2, true);
    lesson.enterMap();
    EXPECT_EQ(lesson.getState(), WearState::Idle) << "map 2 won";
}

}  // namespace
}  // namespace vh::test

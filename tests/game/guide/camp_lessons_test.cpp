/*
 * Plays the camp's beginner lessons from their first prompt to their last, along with cases where
 * a lesson waits, is passed over or is broken off. The shared guide manager keeps a slot for each
 * lesson, which can be active, done or both at once. The set-up functions patch the login of a new
 * player, then mark maps cleared and slots done, and ask for the camp scene, so that the wanted
 * lesson is due there. The tests wait for a step's text key, tap the control it points at, and
 * finally check the slot, the recorded step and the guide layer.
 */
#include <gtest/gtest.h>

#include "assets/skeleton/skeleton.h"
#include "core/my_protocal.h"
#include "core/net_params.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/camp/fights/go_to_fight_dialog.h"
#include "game/camp/ground/camp_page.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/page_toggle_button.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/camp/mine/mine_scene.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/scene/camp_scene.h"
#include "game/camp/transfer/transfer_cost_grid.h"
#include "game/camp/transfer/transfer_info_dialog.h"
#include "game/camp/transfer/unit_transfer_dialog.h"
#include "game/guide/model/guide_props.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/backpack/base_item_grid.h"
#include "game/heroes/backpack/pets_tab_item.h"
#include "game/heroes/blacksmith/complete_boxes.h"
#include "game/heroes/blacksmith/confirm_boxes.h"
#include "game/heroes/blacksmith/identify_dialog.h"
#include "game/heroes/blacksmith/unidentifyed_grid.h"
#include "game/heroes/blacksmith/unidentifyed_item.h"
#include "game/heroes/equipment/hero_equip_dialog.h"
#include "game/heroes/model/identify_manager.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/heroes/model/pets/player_pet.h"
#include "game/heroes/spells/base_spell_item.h"
#include "game/heroes/spells/hero_spell_dialog.h"
#include "game/heroes/spells/hero_spell_grid.h"
#include "game/heroes/spells/hero_spell_put_on_view.h"
#include "game/heroes/spells/puton_spell_item.h"
#include "game/heroes/spells/select_spell_item.h"
#include "game/heroes/stats/hero_info_item.h"
#include "game/heroes/stats/hero_info_panel.h"
#include "game/hud/my_pop_view.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/spell_info.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "support/lesson_steps.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/my_tab_btn.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_notify_button.h"
#include "ui/widgets/rect_text_button.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

using enum GuideSlot;

// Used to move talks on, and also to show that a step which wants a certain button ignores a touch
// elsewhere.
constexpr engine::Vec2 kAside(700, 300);
/// The class of the player's race that level 12 unlocks.
constexpr int kLevel12Class = 60;

// Half the width and height are taken in the node's own space and then converted, so the scale and
// position of its parents are accounted for.
engine::Vec2 centreOf(const engine::Node& node) {
    return node.convertToWorldSpace({node.getWidth() / 2, node.getHeight() / 2});
}

NewbieGuideMgr& guide() {
    return *NewbieGuideMgr::SharedManager();
}

/// The green arrow that sends the player to the map points at the to-map button from beside it,
/// and not at the fight button above it: its picture reaches up from its foot.
void expectTheArrowBesideTheMapButton() {
    const Skeleton* arrow = guide().props().arrowTip.skeleton.get();
    ASSERT_TRUE(arrow);
    const engine::Rect fight = CampUI::current()->getFightButton()->getWorldBoundingBox();
    const engine::Rect leave = CampUI::current()->getLeaveButton()->getWorldBoundingBox();
    // Samples the arrow at 10, 20, 30 and 40 above its foot, in its own space, so its scale and
    // turn count too. A sample must lie left of the map button's left edge and between its lower
    // and upper edge; checking the foot alone would miss a picture that reaches up to the fight
    // button.
    for (float reach = 10; reach <= 40; reach += 10) {
        const engine::Vec2 point = arrow->convertToWorldSpace({0, reach});
        EXPECT_FALSE(fight.contains(point)) << reach;
        EXPECT_LT(point.x, leave.minX()) << reach;
        EXPECT_GT(point.y, leave.minY()) << reach;
        EXPECT_LT(point.y, leave.maxY()) << reach;
    }
}

/// A new player back from map 3, with the coins and gems that the lesson spends.
void enterCampAfterMap3(GameDriver& game, int level = 4) {
    // The level decides what is due: 4 brings the lesson of the third line, 2 is too low for it,
    // and the spells lesson asks for 5.
    logIn(game, {.account = "new",
                 .withLessons = true,
                 .patch = HString::format(R"({"hero": {"level": %d, "population": 400},
                            "player_info": {"money": 50000, "zeus": 400}})",
                                          level)});
    // Written after the login, so that the login's own data cannot replace it, and before the
    // scene is asked for, because the camp looks for a lesson that is due when it opens.
    for (int map = 1; map <= 3; ++map) MapHelper::_mapconf[map].state = MapState::Cleared;
    guide().setDone(LostFight);
    SceneManager::sharedManager()->runScene(SceneType::Camp);
}

SCREEN_TEST(UnlockUnitLesson, TheCampLeadsFromASwipeToTheThirdLineAndOnToTheMap) {
    enterCampAfterMap3(game);
    // The steps are played by a shared helper, which names its screenshots after the prefix given
    // here; what follows is the state it must leave behind.
    playUnlockUnitLesson(game, "guide/unlock");
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_TRUE(guide().isDone(UnlockUnitCamp));
    game.waitUntil(
        [] { return SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Map; },
        "the map");
}

TEST(UnlockUnitLesson, AThirdLineThatCannotBeUnlockedYetIsPassedOverUnseen) {
    GameDriver game;
    enterCampAfterMap3(game, 2);
    // Nothing appears on the screen that could be waited for, so time is given for a lesson to
    // show itself before its absence is checked.
    game.wait(3);
    EXPECT_FALSE(guide().isGuiding());
    // The slot is closed and step 3 recorded just as if the lesson had been given, so it will not
    // come up later. Touches must work again, or the player would be stuck in a camp with no
    // lesson to follow.
    EXPECT_TRUE(guide().isDone(UnlockUnitCamp));
    EXPECT_EQ(game.waitForRequest("RecordGuideStep").body["step"], 3);
    EXPECT_TRUE(CampScene::current()->getCampLayer()->isTouchEnabled());
}

/// A new player at level 12, in the barracks, with the classes of `levels` unlocked.
void enterBarracksWith(GameDriver& game, const char* levels) {
    // `levels` goes into the patch as it stands, so it must be a complete JSON object.
    logIn(game,
          {.account = "new",
           .withLessons = true,
           .patch = HString::format(R"({"hero": {"level": 12}, "soldier_levels": %s})", levels)});
    // The page has to be on the board before the scene is run, because the camp reads there which
    // page to open on.
    blackboard().putValue(MyProtocal::kCampPage, CampPage::kBarracks);
    SceneManager::sharedManager()->runScene(SceneType::Camp);
    // The tests hand the current camp scene to the guide next, so the camp must be up before this
    // returns.
    game.waitFor<CampLayer>();
    game.wait(3);
}

// Compared with the set used for the locked case further down, this one also holds classes 21 and
// 40.
constexpr const char* kBothUnlocked =
    R"({"10": {"level": 1}, "20": {"level": 1}, "21": {"level": 1}, "30": {"level": 1},
        "40": {"level": 1}, "60": {"level": 1}})";

SCREEN_TEST(TransferLesson, TheSecondUnlockLeadsToTheTransferOfAFamily) {
    enterBarracksWith(game, kBothUnlocked);
    // The lesson is called directly with the class just unlocked, so no unlock has to be played
    // first.
    guide().open_guide_16_transfer(CampScene::current(), kLevel12Class);

    game.waitForKey("guide_transfer_1");
    // Marked done with the first text and not at the end, so a lesson broken off halfway is not
    // given again.
    EXPECT_TRUE(guide().isDone(Transfer));
    game.tap(kAside);
    game.waitForKey("guide_transfer_2");
    game.wait(1);
    game.screenshot("guide/transfer_button");
    // Aims at the button's own origin, converted to the screen, where other steps use centreOf().
    game.tap(CampUI::current()->getToggleButtons()->getButton(2)->convertToWorldSpace({}));

    game.waitForKey("guide_transfer_3");
    game.wait(1);
    game.screenshot("guide/transfer_family");
    auto& dialog = *game.find<UnitTransferDialog>();
    // The first tap chooses the family in the dialog's own grid; the next one, on the second
    // entry, chooses the target in the grid of the transfer panel.
    game.tap(centreOf(*dialog.getCostGrid()->ItemAtIndex(0)));

    game.waitForKey("guide_transfer_4");
    game.wait(1);
    game.screenshot("guide/transfer_target");
    TransferCostGrid& targets = *dialog.getTransferInfoDialog()->getTransferSelectGrid();
    game.tap(centreOf(*targets.ItemAtIndex(1)));

    game.waitForKey("guide_transfer_5");
    game.tap(kAside);
    game.wait(1);
    // The end of the lesson has to clear three things: the guiding state, the layer over the
    // screen and the block on the camp's touches.
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_FALSE(game.find<GuidLayer>());
    EXPECT_TRUE(CampScene::current()->getCampLayer()->isTouchEnabled());
    // The choice is the player's, in the panel the lesson leaves open.
    EXPECT_TRUE(dialog.getTransferInfoDialog()->isVisible());
}

/// The lesson leaves the slot as it was after that unlock; one process holds one game.
void expectNoTransferLesson(const char* levels, int unlocked) {
    // The game is created in here, so a test may call this once and must not hold a driver of its
    // own.
    GameDriver game;
    enterBarracksWith(game, levels);
    guide().open_guide_16_transfer(CampScene::current(), unlocked);
    // Long enough for a wrongly started lesson to show itself; without it the checks below would
    // pass too early.
    game.wait(1);
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_FALSE(guide().isDone(Transfer));
}

TEST(TransferLesson, WaitsAfterTheUnlockOfAnyOtherClass) {
    // The unlocked classes are those of the full lesson, so the class handed in, 40 instead of 60,
    // is the one thing that holds the lesson back.
    expectNoTransferLesson(kBothUnlocked, 40);
}

TEST(TransferLesson, WaitsWhileTheOtherOfItsClassesIsLocked) {
    // Here the class handed in is the right one, and the shorter list of unlocked classes holds
    // the lesson back.
    expectNoTransferLesson(
        R"({"10": {"level": 1}, "20": {"level": 1}, "30": {"level": 1}, "60": {"level": 1}})",
        kLevel12Class);
}

SCREEN_TEST(HeroSpellsLesson, TheSecondSpellIsLearntWornAndTheMapShown) {
    enterCampAfterMap3(game, 5);
    // Comes before the first wait, so the slot is settled when the camp looks for its next lesson;
    // otherwise the lesson of the third line would be due first.
    guide().setDone(UnlockUnitCamp);
    SpellPackData& book = *player().getSpellData();
    // Remembered before the lesson starts, to prove at the end that the spell worn is the one
    // taught. Index 1 is the second spell of the player's race, the same cell that is tapped in
    // the grid.
    const int taught = book.getRaceSpells().at(1)->id;

    game.waitForKey("guide_9_3");
    game.wait(1);
    game.screenshot("guide/spells_button");
    game.tap(CampUI::current()->getToggleButtons()->getButton(2)->convertToWorldSpace({}));

    game.waitForKey("guide_9_4");
    game.wait(1);
    game.screenshot("guide/spells_spell");
    auto& dialog = *game.find<HeroSpellDialog>();
    // The copy above the mask wobbles in step with the spell's own cell, for a spell within
    // reach, a little larger than the cell and over its middle.
    const BaseSpellItem& spell = *dialog.getGrid()->ItemAtIndex(1);
    // Searched for inside the guide layer, since a search of the whole scene could find the grid's
    // own cell instead of the copy.
    const auto* lifted = game.find<BaseSpellItem>(game.find<GuidLayer>());
    ASSERT_TRUE(lifted);
    EXPECT_TRUE(spell.isWobbling());
    EXPECT_TRUE(lifted->isWobbling());
    // The wobble has rests in which the rotation is 0. Two cells at rest would agree even if they
    // were out of step, so the comparison starts while the cell is turned.
    game.waitUntil([&] { return spell.getRotation() != 0; }, "the cell's wobble", 5);
    // Eight samples, 0.05 seconds apart, so that a chance crossing of two different movements does
    // not pass for one in step.
    for (int beat = 0; beat < 8; ++beat) {
        EXPECT_FLOAT_EQ(lifted->getRotation(), spell.getRotation()) << "beat " << beat;
        game.wait(0.05f);
    }
    // Measures the node's width on the screen from the x of its two lower corners. A turn shortens
    // this distance, but the cell and its copy are turned alike, so their ratio stays the same: a
    // cell 100 wide needs a copy 115 wide.
    const auto worldWidth = [](const engine::Node& node) {
        return node.convertToWorldSpace({node.getWidth(), 0}).x - node.convertToWorldSpace({}).x;
    };
    EXPECT_NEAR(worldWidth(*lifted), worldWidth(spell) * 1.15f, 0.5f);
    // The centres are compared at rest, so that the turn cannot shift one against the other; 2
    // units of difference are allowed.
    game.waitUntil([&] { return spell.getRotation() == 0; }, "the wobble's rest", 5);
    EXPECT_NEAR(centreOf(*lifted).x, centreOf(spell).x, 2);
    EXPECT_NEAR(centreOf(*lifted).y, centreOf(spell).y, 2);
    game.tap(centreOf(*dialog.getGrid()->ItemAtIndex(1)));

    game.waitForKey("guide_9_5");
    game.wait(1);
    game.screenshot("guide/spells_learn");
    // The first button of the popup is the one that learns the spell. It is followed by a
    // question, which has to be confirmed before the lesson goes on.
    game.tap(centreOf(*PopItemBtns::current()->getButtons().front()));
    game.waitForKey("guide_9_6");
    game.wait(0.5f);
    game.screenshot("guide/spells_confirm");
    game.tap(centreOf(*game.find<MessageBoxBase>()->getButtonOk()));

    game.waitForKey("guide_9_7");
    game.wait(1);
    game.screenshot("guide/spells_slot");
    // Slot 1 is the second place for worn spells; it opens a chooser, where the entry at index 1
    // is picked. Slot 1 is also the one read back at the end.
    game.tap(centreOf(dialog.getPutOnView().slot(1)));
    game.waitForKey("guide_9_8");
    game.wait(1);
    game.screenshot("guide/spells_choice");
    game.tap(centreOf(*dialog.getPopView()->getSelectGrid()->viewAt(1)));

    game.waitForKey("guide_camp_12");
    game.wait(1);
    game.screenshot("guide/spells_to_map");
    EXPECT_FALSE(game.find<MyPopView>()) << "the chooser goes with the dialog";
    expectTheArrowBesideTheMapButton();
    // An empty slot holds a null pointer, so this is asserted before the id and level are read
    // through it.
    const SpellInfo* worn = book.getSpellSlots().at(1);
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->id, taught);
    EXPECT_GE(worn->level, 1);
    // Leaving for the map is the lesson's last step: the step is recorded and the slot checked
    // only after this tap.
    game.tap(centreOf(*CampUI::current()->getLeaveButton()));
    EXPECT_EQ(game.waitForRequest("RecordGuideStep").body["step"], 6);
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_TRUE(guide().isDone(HeroSpells));
}

TEST(HeroSpellsLesson, WaitsUntilTheSpellCanBePaid) {
    GameDriver game;
    logIn(game, {.account = "new",
                 .withLessons = true,
                 .patch = R"({"hero": {"level": 5}, "player_info": {"money": 0}})"});
    for (int map = 1; map <= 3; ++map) MapHelper::_mapconf[map].state = MapState::Cleared;
    guide().setDone(UnlockUnitCamp);
    SceneManager::sharedManager()->runScene(SceneType::Camp);
    game.waitFor<CampLayer>();
    game.wait(3);
    // Unlike a lesson that is passed over, this one keeps its slot open, so it can still be given
    // once the player has the coins.
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_FALSE(guide().isDone(HeroSpells));
}

TEST(HeroSpellsLesson, APlayerWhoLearntTwoSpellsAloneIsSentToTheArmyInstead) {
    GameDriver game;
    logIn(game, {.account = "new",
                 .withLessons = true,
                 .patch = R"({"hero": {"level": 5}, "player_info": {"money": 50000},
                              "spells": {"1100": {"defence_state": -1, "level": 1, "state": 0},
                                         "1101": {"defence_state": -1, "level": 1, "state": -1}}})"});
    // Checks the set-up: if the two patched spells did not count as learnt, the ordinary lesson
    // would be due and the rest of the test would mean nothing.
    ASSERT_EQ(player().getSpellData()->getSpellNoLock(true, true).size(), 2u);
    for (int map = 1; map <= 3; ++map) MapHelper::_mapconf[map].state = MapState::Cleared;
    guide().setDone(UnlockUnitCamp);
    SceneManager::sharedManager()->runScene(SceneType::Camp);

    // The same step is recorded as at the end of the full lesson, although nothing was shown.
    EXPECT_EQ(game.waitForRequest("RecordGuideStep").body["step"], 6);
    EXPECT_TRUE(guide().isDone(HeroSpells));
    EXPECT_FALSE(guide().isGuiding());
    // The default of -1 is returned when nothing was put on the board, so an unset page cannot
    // pass for the army page.
    EXPECT_EQ(blackboard().getValue<int>(MyProtocal::kCampPage, -1), CampPage::kArmy);
    game.wait(1);
    EXPECT_FALSE(game.find<GuidLayer>());
}

SCREEN_TEST(PetEquipLesson, TheBagShowsTheFirstPetAndIsClosedAgain) {
    logIn(game, {.account = "new",
                 .withLessons = true,
                 .patch = R"({"hero": {"level": 8}, "pets": [{"id": 1, "pet_type": 1, "level": 1,
                              "exp": 0, "equipped": false, "skills": [], "products": null}]})"});
    // Maps up to 5 are cleared here, two more than for the spells and equipment lessons, and the
    // patch gives the player the pet that this lesson is about.
    for (int map = 1; map <= 5; ++map) MapHelper::_mapconf[map].state = MapState::Cleared;
    guide().setDone(UnlockUnitCamp);
    SceneManager::sharedManager()->runScene(SceneType::Camp);

    game.waitForKey("guide_petequip_1");
    game.wait(1);
    game.screenshot("guide/pets_bag");
    game.tap(centreOf(*CampUI::current()->getBackPackBtn()));

    game.waitForKey("guide_petequip_2");
    game.wait(1);
    game.screenshot("guide/pets_tab");
    auto& bag = *game.find<BackpackDialog>();
    // The pets tab is the fourth one; at() throws if the bag has fewer, where a plain index would
    // read past the end.
    game.tap(centreOf(*bag.getMyTab()->getMyTabBtnsArray().at(3)));

    game.waitForKey("guide_petequip_3");
    game.wait(1);
    game.screenshot("guide/pets_pet");
    game.tap(centreOf(*bag.getPetsTab()->getPetsGrid()->getGridItem(0)));
    // The camp has sent the first pet along with the hero already, so it offers nothing more.
    ASSERT_TRUE(PetsManager::getPlayerPetWithType(1)->equipped);

    // Text 5 is awaited directly after text 3, because the pet tapped is already equipped and
    // there is no step for sending it along.
    game.waitForKey("guide_petequip_5");
    game.wait(1);
    game.screenshot("guide/pets_close");
    game.tap(centreOf(*bag.getCloseBtn()));
    game.waitUntilGone<BackpackDialog>();
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_TRUE(guide().isDone(PetEquip));
    EXPECT_FALSE(game.find<GuidLayer>());
}

/// A new player back from map 3 with two helmets found on the way, still unidentified, and a
/// sturdy mail ahead of them in the bag. A busy blacksmith is at work on one of them already.
void enterCampWithFinds(GameDriver& game, bool busySmith = false) {
    // The %d is the place in the bag, filled in with 5 and 6 for the two helmets. The mail is
    // fixed at place 0, ahead of both, so a lesson that simply took the first piece would hold up
    // the wrong one.
    constexpr const char* kHelmet = R"({"item_type": 102, "level": 3, "init_level": 3,
        "color": 3, "look_id": 10, "gem": 0, "operate_state": 0, "pos_index": %d,
        "attrs": {"base": [{"id": 32, "value": 4}], "common": [], "special": []}})";
    constexpr const char* kMail = R"({"item_type": 103, "level": 3, "init_level": 3, "color": 0,
        "look_id": 10, "gem": 0, "operate_state": 3, "pos_index": 0,
        "attrs": {"base": [{"id": 32, "value": 4}], "common": [{"id": 0, "value": 120}],
                  "special": []}})";
    // The inner strings are temporaries that last until the end of this whole statement, so the
    // pointers from c_str() are still good while the outer format runs. Taking them into variables
    // beforehand would leave them dangling.
    logIn(game, {.account = "new",
                 .withLessons = true,
                 .patch = HString::format(R"({"hero": {"level": 4}, "save": {"SmithState": 2},
                              "player_info": {"money": 50000, "zeus": 400},
                              "items": {"bag": {"found": %s, "another": %s, "mail": %s}}})",
                                          HString::format(kHelmet, 5).c_str(),
                                          HString::format(kHelmet, 6).c_str(), kMail)});
    for (int map = 1; map <= 3; ++map) MapHelper::_mapconf[map].state = MapState::Cleared;
    for (const GuideSlot slot : {LostFight, UnlockUnitCamp}) guide().setDone(slot);
    // The work is started before the camp scene is asked for, because it has to be under way when
    // the camp decides about the lesson. The bag first names the unidentified piece, and that name
    // is then used to fetch it.
    if (busySmith) {
        const BackPackData& bag = *player().getBackpackData();
        IdentifyManager::getInstance()->identifyItem(
            std::dynamic_pointer_cast<ItemEquip>(bag.getItem(bag.getUnevaluatedEquip())));
    }
    SceneManager::sharedManager()->runScene(SceneType::Camp);
}

// The buttons belong to the page in view, so the same index opens the blacksmith's dialog early in
// the lesson and the hero's equipment later.
void tapDialogButton(GameDriver& game) {
    game.tap(centreOf(*CampUI::current()->getToggleButtons()->getButton(1)));
}

SCREEN_TEST(EquipLesson, TheFoundPieceIsIdentifiedHurriedPickedUpAndWorn) {
    enterCampWithFinds(game);
    game.waitForKey("guide_11_1");
    // The slot is closed as soon as the intro shows, well before the piece is worn.
    EXPECT_TRUE(guide().isDone(Equip));
    game.screenshot("guide/equip_intro");
    game.tap(kAside);

    game.waitForKey("guide_11_2");
    game.wait(0.5f);
    game.screenshot("guide/equip_blacksmith_button");
    // This step wants the button itself: a touch beside it must neither open the dialog nor move
    // the lesson on.
    game.tap(kAside);
    EXPECT_FALSE(game.find<IdentifyDialog>());
    tapDialogButton(game);

    auto& smithy = *game.waitFor<IdentifyDialog>();
    game.waitForKey("guide_11_3");
    game.wait(0.5f);
    game.screenshot("guide/equip_piece");
    // The active cell is the piece the lesson holds up, so the test need not know its place in the
    // grid.
    game.tap(centreOf(*smithy.getUnidentifiedGrid()->getActiveUI()));

    auto& offer = *game.waitFor<PopItemBtns>();
    game.wait(0.5f);
    game.screenshot("guide/equip_identify");
    game.tap(centreOf(*offer.getButtons().front()));

    auto& question = *game.waitFor<IdentifyMessageBox>();
    game.waitForKey("guide_11_3_2");
    game.screenshot("guide/equip_identify_confirm");
    game.tap(centreOf(*question.getButtonOk()));
    // The confirmed question must reach the server as the first operation of the request, with op
    // 0.
    EXPECT_EQ(game.waitForRequest(NetParams::kIdentifyOps).body["operations"][0]["op"], 0);

    // The lesson's hurry costs nothing, and asks nothing.
    const int zeus = player().getZeus();
    game.waitForKey("guide_11_4");
    game.wait(0.5f);
    game.screenshot("guide/equip_speedup");
    game.tapKey("speedup");
    EXPECT_EQ(player().getZeus(), zeus);

    game.waitForKey("guide_11_6");
    game.wait(0.5f);
    game.screenshot("guide/equip_pick_up");
    game.tapKey("pick_up");

    // The pick-up shows the identified piece in a box of its own; the lesson goes on with the hero
    // only after that box is closed.
    auto& result = *game.waitFor<CompleteIdentifyMessageBox>();
    game.wait(1);
    game.screenshot("guide/equip_result");
    game.tap(centreOf(*result.getCloseBtn()));

    game.waitForKey("guide_11_8");
    game.wait(0.5f);
    game.screenshot("guide/equip_to_hero");
    game.tap(kAside);
    game.waitForKey("guide_11_9");
    game.wait(0.5f);
    game.screenshot("guide/equip_hero_button");
    tapDialogButton(game);

    auto& hero = *game.waitFor<HeroEquipDialog>();
    game.waitForKey("guide_11_10");
    game.wait(0.5f);
    game.screenshot("guide/equip_cell");
    // The stats preview the piece that the lesson holds up, not the mail in the tab's first cell.
    const HeroInfoPanel& stats = *hero.getInfoPanel();
    // Only the mail is patched with a common attribute, so a preview of the mail would look
    // different. An empty Hp label together with a filled Defence label tells which piece is
    // shown.
    EXPECT_EQ(stats.getRow(HeroInfoPanel::Row::Hp)->getPreviewLabel()->getString(), "");
    EXPECT_NE(stats.getRow(HeroInfoPanel::Row::Defence)->getPreviewLabel()->getString(), "");
    game.tap(centreOf(*hero.getActiveItem()));
    auto& wear = *game.waitFor<PopItemBtns>();
    game.wait(0.5f);
    game.screenshot("guide/equip_put_on");
    game.tap(centreOf(*wear.getButtons().front()));

    EXPECT_EQ(game.waitForRequest("RecordGuideStep").body["step"], 7);
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_FALSE(game.find<GuidLayer>());
    // Type 102 is the helmets' type in the patch, while the mail has 103, so this shows that the
    // found piece was put on and not the first one in the bag.
    const auto worn = player().getEquippackData()->getEquip(1);
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->typeId, 102);
    EXPECT_TRUE(CampScene::current()->getCampLayer()->isTouchEnabled());
}

TEST(EquipLesson, WorkAlreadyUnderWayAtTheBlacksmithSkipsTheLesson) {
    GameDriver game;
    enterCampWithFinds(game, true);
    // Step 7 is what the full lesson records when the piece is worn, so a skipped lesson counts as
    // given and does not come back.
    EXPECT_EQ(game.waitForRequest("RecordGuideStep").body["step"], 7);
    game.wait(1);
    EXPECT_TRUE(guide().isDone(Equip));
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_FALSE(game.find<GuidLayer>());
}

/// A new player after map 7, with the first pet at the hero's side and the second free.
void enterCampAfterMap7(GameDriver& game, std::function<void(Json::Value& reply)> editReply = {}) {
    // The reply editor is handed on to the login, where a test can change the server's answer
    // before the game sees it; left empty, the answer stays as patched.
    logIn(game, {.account = "new",
                 .withLessons = true,
                 .patch = R"({"hero": {"level": 9}, "pets": [
                     {"id": 1, "pet_type": 1, "level": 1, "exp": 0, "equipped": true,
                      "skills": [], "products": null},
                     {"id": 2, "pet_type": 2, "level": 1, "exp": 0, "equipped": false,
                      "skills": [], "products": null}]})",
                 .editReply = std::move(editReply)});
    for (int map = 1; map <= 7; ++map) MapHelper::_mapconf[map].state = MapState::Cleared;
    // The lesson about equipping a pet is closed along with the two earlier ones, since the
    // patched pets would otherwise make it due before the mines.
    for (const GuideSlot slot : {LostFight, UnlockUnitCamp, PetEquip}) guide().setDone(slot);
    SceneManager::sharedManager()->runScene(SceneType::Camp);
}

SCREEN_TEST(PetMineLesson, TheFightChooserLeadsIntoTheMinesAndOntoAnotherMine) {
    enterCampAfterMap7(game);
    // The first step points at a button without a text key to wait for, so the guide is asked
    // directly whether the lesson runs.
    game.waitUntil([] { return guide().isActive(PetMine); }, "the mines lesson");
    EXPECT_TRUE(guide().isDone(PetMine));
    game.wait(1);
    game.screenshot("guide/petmine_fight_button");
    // Beside the button nothing answers.
    game.tap(kAside);
    EXPECT_FALSE(game.find<GoToFightDialog>());
    game.tap(centreOf(*CampUI::current()->getFightButton()));

    auto& chooser = *game.waitFor<GoToFightDialog>();
    game.waitForKey("guide_petmine_1");
    game.wait(1);
    game.screenshot("guide/petmine_chooser");
    game.tap(centreOf(*chooser.getNodeByName("mine_node")));
    // The mines' own lesson fight: the mine that the tutorial robs is looked up first.
    game.waitForRequest("SearchMine");

    // The lesson crosses from the camp into the mines: the guide must still count it as active
    // after the scene has changed, or the second text would not come.
    game.waitUntil(
        [] { return SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Mine; },
        "the mines");
    game.waitForKey("guide_petmine_2");
    EXPECT_TRUE(guide().isActive(PetMine));
    game.wait(1);
    game.screenshot("guide/petmine_fight_other");
    // Within the mines the same camp UI offers the action button, which here asks for another
    // mine.
    game.tap(centreOf(*CampUI::current()->getActionButton()));

    // The lesson ends with this request, so the guide is already free while the answer brings up
    // the next mine.
    game.waitForRequest("QueryMine");
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_FALSE(game.find<GuidLayer>());
}

TEST(PetMineLesson, ALogoutEndsItAndTheNextLoginKnowsItAsGiven) {
    GameDriver game;
    enterCampAfterMap7(game);
    game.waitUntil([] { return guide().isActive(PetMine); }, "the mines lesson");

    // The login comes while the lesson still waits for its first tap. The manager outlives the
    // session, so the active state and its pointer to the layer have to be dropped, while the slot
    // stays done because it was marked at the start.
    logInAgain(game);
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_FALSE(guide().props().guideLayer);
    EXPECT_TRUE(guide().isDone(PetMine));
}

TEST(PetMineLesson, MinesWithoutTheLessonsOwnEndItInTheCamp) {
    GameDriver game;
    // The lesson robs the second mine of the list.
    enterCampAfterMap7(game, [](Json::Value& reply) { reply["mine_data"]["mines"].resize(1); });
    game.waitUntil([] { return guide().isActive(PetMine); }, "the mines lesson");
    game.wait(1);
    game.tap(centreOf(*CampUI::current()->getFightButton()));
    game.tap(centreOf(*game.waitFor<GoToFightDialog>()->getNodeByName("mine_node")));
    // A lesson that ends quietly gives no key or request to wait for, so the time has to pass
    // before the guide, the layer and the unchanged scene are checked.
    game.wait(1);
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_FALSE(game.find<GuidLayer>());
    EXPECT_EQ(SceneManager::sharedManager()->getCurrentSceneType(), SceneType::Camp);
}

TEST(PetMineLesson, AChooserClosedBehindItsBackEndsTheLesson) {
    GameDriver game;
    enterCampAfterMap7(game);
    game.waitUntil([] { return guide().isActive(PetMine); }, "the mines lesson");
    game.wait(1);
    game.tap(centreOf(*CampUI::current()->getFightButton()));
    // Closes the dialog by code instead of by a tap on it, so the lesson gets no touch that would
    // tell it of the end.
    game.waitFor<GoToFightDialog>()->toFadeOut();
    game.waitUntilGone<GoToFightDialog>();
    // The lesson can notice the closed dialog only in a later frame, so two are run before the
    // checks.
    game.runFrames(2);
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_FALSE(game.find<GuidLayer>());
    EXPECT_EQ(SceneManager::sharedManager()->getCurrentSceneType(), SceneType::Camp);
}

}  // namespace
}  // namespace vh::test

/*
 * Plays the backpack's pets page as a player would: a login, the page opened through openPets,
 * then taps, with the outcome read from the cells, from the PetsManager and from the requests
 * sent. Opening the page itself asks the server for a pet that has been earned, so anything that
 * shapes that request or its answer has to be set before openPets. What follows a tap or a reply
 * takes some frames, which is why the tests wait before they look.
 */
#include <set>

#include "assets/skeleton/skeleton.h"
#include "assets/strings/localized_string.h"
#include "core/net_params.h"
#include "engine/sprites/sprite.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/backpack/pets_spell_item.h"
#include "game/heroes/backpack/pets_tab_item.h"
#include "game/hud/pop_item.h"
#include "game/player/model/data_manager.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/my_label.h"
#include "util/json_util.h"

namespace vh::test {
namespace {

using namespace engine;

// Pet types count from 1 and grid cells from 0, so a pet's cell is its type less one: kTremor, 3,
// stands in cell 2.
constexpr int kBiscuit = 1, kCinder = 2, kTremor = 3;

PetsManager& pets() {
    return *PetsManager::getInstance();
}

bool overlayShown() {
    return loading_layer::sharedManager()->getIsShow();
}

// The first wait lets the dialog finish opening before the page is switched, the second lets the
// page fill its cells. The returned tab belongs to that dialog, so the reference is good only
// while the dialog is open.
PetsTabItem& openPets(GameDriver& game) {
    game.showEmptyScene();
    auto* dialog = openDialog<BackpackDialog>(false);
    game.wait(1);
    dialog->showTab(BackpackDialog::kPetsTab);
    game.wait(0.5f);
    return *dialog->getPetsTab();
}

/// The bag draws the skill cells at about half their size; their captions stay readable, on their
/// plates.
TEST(PetsTab, SkillCaptionsKeepAReadableSize) {
    GameDriver game;
    logIn(game);
    PetsTabItem& tab = openPets(game);
    // The second pet arrives by a reply some time after the tab has opened; the cells are read
    // once that change has settled.
    game.waitUntil([] { return pets().isPetOwned(kCinder); }, "the second pet");
    game.wait(0.5f);

    // A cell holds other labels too, such as a skill's level; only these three captions are
    // measured.
    const std::set<std::string> captions = {tr("can_update"), tr("can_unlock"),
                                            tr("can_not_unlock_pet_lv_not_enough")};
    int seen = 0;
    for (int index = 0; index < 8; ++index) {
        for (const TtfLabel* label : game.findAll<TtfLabel>(tab.getSpellItem(index))) {
            if (!captions.contains(label->getString())) continue;

            // The size on the screen is the font size times the vertical scale of the label and of
            // every node above it. A font of 20 under one parent scaled to 0.5 comes to 10, the
            // least that passes.
            float size = label->getFontSize();
            for (const Node* node = label; node; node = node->getParent())
                size *= node->getScaleY();
            EXPECT_GE(size, 10) << label->getString();
            // The label's box is measured in its parent's space, as the plate's width is, so the
            // two compare without any scaling.
            const Node& plate = *label->getParent();
            EXPECT_LE(label->getBoundingBox().size.width, plate.getWidth()) << label->getString();
            ++seen;
        }
    }
    // Without this count the test would pass when no caption was found at all, since the loop
    // would then check nothing.
    EXPECT_GE(seen, 3);
}

SCREEN_TEST(PetsTab, OpeningGetsTheEarnedPetAndATapTakesOneAlong) {
    logIn(game);
    PetsTabItem& tab = openPets(game);

    // The veteran's stars have earned the second pet: the tab asks for it and waits.
    EXPECT_EQ(game.waitForRequest("UnlockPet").body["pet_type"].asInt(), kCinder);
    // The request alone is not enough: the pet is owned only after the reply has been handled, and
    // the overlay is looked at after that.
    game.waitUntil([] { return pets().isPetOwned(kCinder); }, "the second pet");
    game.wait(0.5f);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(game.waitForRequest("EquipPet").body["pet_id"].asInt(), 1)
        << "the first pet stays the one that fights";
    game.screenshot("heroes/backpack_pets");

    // Biscuit, at level 12, has reached its second grade: two figures walk, three stand dark.
    PetsGrid& grid = *tab.getPetsGrid();
    ASSERT_EQ(grid.getActivePet()->getPetData()->type, kBiscuit);
    ASSERT_EQ(tab.getGradeFigures().size(), 5u);
    // The index runs from 0, so 0 and 1 are grades 1 and 2, which are reached, and 2 to 4 must
    // have a black tint.
    for (int grade = 0; grade < 5; ++grade) {
        const ColorF& tint = tab.getGradeFigures()[grade]->getTint();
        const bool dark = tint.r == 0 && tint.g == 0 && tint.b == 0;
        EXPECT_EQ(dark, grade >= 2) << "grade " << grade + 1;
    }
    EXPECT_TRUE(tab.getLevelBar()->isVisible());
    EXPECT_TRUE(grid.getGridItem(0)->getEquippedMark()->isVisible());

    // Tremor wants more stars than the maps have given.
    PetsItem& tremor = *grid.getGridItem(kTremor - 1);
    EXPECT_TRUE(tremor.getLockMark()->isVisible());
    EXPECT_TRUE(game.showsText("20/27", &tremor));
    // Tapping a locked pet still selects it, which the hidden level bar shows, but no buttons may
    // appear.
    game.tap(&tremor);
    game.wait(0.5f);
    EXPECT_FALSE(game.find<PopItemBtns>()) << "a locked pet offers nothing";
    EXPECT_FALSE(tab.getLevelBar()->isVisible());

    // Cinder is taken along in Biscuit's place.
    game.network().forgetRequests();
    game.tap(grid.getGridItem(kCinder - 1));
    game.tapText(tr("pet_equip"), game.waitFor<PopItemBtns>());
    // The request names the owned pet by its id, which the server gave at the unlock, and not by
    // its type; so the id is read from the model.
    const int cinderId = PetsManager::getPlayerPetWithType(kCinder)->id;
    EXPECT_EQ(game.waitForRequest("EquipPet").body["pet_id"].asInt(), cinderId);
    // Just one of the two may be equipped: taking Cinder must also take the mark off Biscuit, in
    // the model and in the grid.
    EXPECT_TRUE(PetsManager::getPlayerPetWithType(kCinder)->equipped);
    EXPECT_FALSE(PetsManager::getPlayerPetWithType(kBiscuit)->equipped);
    game.wait(0.5f);
    EXPECT_TRUE(grid.getGridItem(kCinder - 1)->getEquippedMark()->isVisible());
    EXPECT_FALSE(grid.getGridItem(kBiscuit - 1)->getEquippedMark()->isVisible());
    game.screenshot("heroes/backpack_pets_equipped");

    // Biscuit, left behind, may be taken along again.
    game.tap(grid.getGridItem(kBiscuit - 1));
    game.wait(0.5f);
    EXPECT_TRUE(game.find<PopItemBtns>());

    // Its skills follow its groups: 1 and 16, then 6 of its second grade, which it has reached.
    ASSERT_EQ(tab.getSpellItem(2)->getPetSkillData()->id, 6);
    EXPECT_FALSE(tab.getSpellItem(5)->getPetSkillData()) << "Biscuit has five skills";
    // The loop below runs until this request is counted, so the count has to start from nothing.
    game.network().forgetRequests();
    game.tap(tab.getSpellItem(2));
    game.tapText(tr("unlock"), game.waitFor<PopItemBtns>());
    game.screenshot("heroes/backpack_pet_skill_unlock");
    // The treats that it lacks are bought with zeus.
    while (!game.network().count("UnlockPetSkill")) {
        // Each box that asks for a purchase is confirmed in turn. The number of boxes is left
        // open, and waitFor fails the test if neither a box nor the request comes.
        game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
        game.wait(0.5f);
    }
    const Json::Value body = game.waitForRequest("UnlockPetSkill").body;
    EXPECT_EQ(body["skill_type"].asInt(), 6);
    EXPECT_EQ(body["cost_money"].asInt(), 2000);
    EXPECT_EQ(body["cost_pet_skill_soul"].asInt(), 10);
    EXPECT_TRUE(PetsManager::getPlayerPetWithType(kBiscuit)->isSkillUnlocked(6));
    game.wait(1);
    EXPECT_GE(game.network().last("UnlockPetSkill").reply[NetParams::kAckCode].asInt(), 0);
    // Once learnt, the same cell goes over from the offer to unlock to the offer to upgrade.
    EXPECT_EQ(tab.getSpellItem(2)->getActionState(), BaseSpellItem::ActionState::CanUpgrade);
}

// Moves from a pet with five skills to one with a single skill, so that cells filled for the first
// have to be cleared for the second.
TEST(PetsTab, ACellPastThePetsLastSkillIsEmptied) {
    GameDriver game;
    logIn(game);
    pets().loadConfig(JsonUtil::parse(R"({"pet_conf": {
        "pets": [{"type": 1, "grade_level": [10], "skills": [[1, 16], [6], [11], [21]]},
                 {"type": 2, "grade_level": [10], "skills": [[2]]}],
        "skills": {"1": {"desc": "", "level_money": [[10, 1]], "effect": [[1]]}}}})")
                          .value());
    PetsTabItem& tab = openPets(game);
    PetsGrid& grid = *tab.getPetsGrid();
    // Skills fill the cells group by group: 1, 16, 6, 11, 21. Cell 4 therefore holds skill 21 now,
    // and finding it empty later proves that it was cleared, not that it was never filled.
    EXPECT_TRUE(tab.getSpellItem(4)->getPetSkillData());

    // Cell 1 is the pet of type 2, whose one skill fills cell 0 and leaves cells 1 to 7 without a
    // skill or a pet.
    grid.setActiveUI(1);
    game.wait(0.5f);
    EXPECT_EQ(tab.getSpellItem(0)->getPetSkillData()->id, 2);
    for (int slot = 1; slot < 8; ++slot) {
        EXPECT_FALSE(tab.getSpellItem(slot)->getPetSkillData()) << "cell " << slot;
        EXPECT_FALSE(tab.getSpellItem(slot)->getPetData()) << "cell " << slot;
    }
}

// The four replies in turn lack the data, give the id as text, put an array where an object
// belongs, and carry code 9 beside an id that would be good.
TEST(PetsTab, AnUnlockThatIsNotGrantedAddsNoPetAndLeavesNoOverlay) {
    // Each reply is wrong in its own way; none of them may give the pet, or keep the screen.
    const char* kReplies[] = {
        R"({"ack_code": 0})",
        R"({"ack_code": 0, "data": {"pet_id": "two"}})",
        R"({"ack_code": 0, "data": []})",
        R"({"ack_code": 9, "data": {"pet_id": 2}})",
    };
    GameDriver game;
    logIn(game);
    for (const char* answer : kReplies) {
        SCOPED_TRACE(answer);
        // Each reply meets a fresh login, so that nothing left by the one before can decide the
        // result.
        logInAgain(game);
        game.network().forgetRequests();
        // The answer must be in place before openPets, because opening the tab is what sends
        // UnlockPet.
        game.network().reply("UnlockPet", JsonUtil::parse(answer).value());
        openPets(game);
        game.waitForRequest("UnlockPet");
        game.wait(1);
        EXPECT_FALSE(pets().isPetOwned(kCinder));
        EXPECT_FALSE(overlayShown());
        // A pet that was not granted must not be followed by a choice of the pet to equip either.
        EXPECT_EQ(game.network().count("EquipPet"), 0);
    }
}

}  // namespace
}  // namespace vh::test

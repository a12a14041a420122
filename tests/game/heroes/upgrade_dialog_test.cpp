/*
 * Drives the dialog that raises a gem, a piece of equipment, a spell or a pet skill, and the box
 * that takes a raised piece back down, in a game logged in to a local server. A test opens the
 * dialog, gives it half a second, taps OK and compares the operation sent with the player's own
 * data and the level offered next. Sent requests are remembered, so a test that waits for another
 * one under the same key first forgets the earlier ones. Where the server's side matters, the test
 * logs in again and reads the data afresh.
 */
#include <gmock/gmock.h>

#include "assets/strings/localized_string.h"
#include "core/net_params.h"
#include "engine/widgets/menu_item.h"
#include "game/camp/sources/fodder_info_message_box.h"
#include "game/heroes/blacksmith/complete_boxes.h"
#include "game/heroes/blacksmith/gem_operation_helper.h"
#include "game/heroes/blacksmith/item_update_dlg.h"
#include "game/heroes/blacksmith/reset_boxes.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/heroes/model/pets/player_pet.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/kinds/item_gem.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "support/local_server.h"
#include "support/player_login.h"
#include "support/screen_test.h"

namespace vh::test {
namespace {

using namespace engine;

// The type id of the ruby at level 1. The levels of one gem follow each other, so kHeartRuby + 3 =
// 404 is the same gem at level 4.
constexpr int kHeartRuby = 401;

/// The bag's weapon of level 10, which every upgrade test raises.
std::shared_ptr<ItemEquip> bagWeapon() {
    // The first match wins, and the level is part of the search: after a raise to 11 another call
    // passes that piece by, so a test keeps the pointer it got first. Callers assert the result,
    // since a bag without such a weapon gives null.
    for (const ItemPtr& piece : player().getBackpackData()->getRecycleableEquip()) {
        auto equip = std::dynamic_pointer_cast<ItemEquip>(piece);
        // The list holds general items. The cast gives null for one that is not an ItemEquip, and
        // the test for null has to stand before the fields are read.
        if (equip && equip->typeId == item_id::kWeapon && equip->level == 10) return equip;
    }
    return nullptr;
}

/// Asks to compose the rubies, all at once or a step, and waits for the dialog that offers it;
/// `finished` counts the answers that the work's end gives.
ItemUpdateDlg* offerToCompose(GameDriver& game, const ItemPtr& rubies, bool all, int& finished) {
    // The callback holds `finished` by reference and runs long after this function has returned,
    // so the counter has to live in the test itself.
    GemOperationHelper::getInstance()->composeGem(
        rubies, all, Callback<void(BoxResult)>::unbound([&finished](BoxResult) { ++finished; }));
    auto* dialog = game.waitFor<ItemUpdateDlg>();
    // Callers read the dialog and tap its button straight after this returns, so the time it needs
    // to settle is spent here.
    game.wait(0.5f);
    return dialog;
}

// Two gems make one of the next level: 8 of the 9 rubies become 4 of level 2, then 2 of level 3,
// then 1 of level 4, and the ninth stays as it was.
SCREEN_TEST(UpgradeDialog, ComposesNineRubiesToTheTop) {
    logIn(game);
    game.showEmptyScene();
    BackPackData& bag = *player().getBackpackData();
    const ItemPtr rubies = bag.findItemByType(kHeartRuby);
    // The next level, the price and the remainder checked below all follow from a stack of exactly
    // nine.
    ASSERT_EQ(rubies->count, 9);
    // Read before the tap, because the price is checked as a difference and not as a fixed
    // balance.
    const int coins = player().getCoin();
    int finished = 0;

    auto* dialog = offerToCompose(game, rubies, true, finished);
    game.screenshot("heroes/upgrade_gem");
    // With `all` set the dialog offers the end of the chain at once, 4, and not the next step, 2.
    EXPECT_EQ(dialog->getNextLevel(), 4);
    EXPECT_TRUE(game.showsText("1200", dialog));
    game.tap(dialog->getButtonOk());

    // The purse and the bag are checked below without a further wait: the client has applied the
    // outcome itself by the time the request is seen.
    const Json::Value op = game.waitForRequest(NetParams::kCommitBagOps).body["operations"][0];
    EXPECT_EQ(op["op"], 17);
    EXPECT_EQ(player().getCoin(), coins - 1200);
    EXPECT_EQ(bag.findItemByType(kHeartRuby)->count, 1);
    ASSERT_TRUE(bag.findItemByType(kHeartRuby + 3));

    // The result box and the upgrade dialog overlap for a while. Waiting for the one to come and
    // the other to go makes sure that the tap reaches the result box.
    auto* result = game.waitFor<CompleteIdentifyMessageBox>();
    game.waitUntilGone<ItemUpdateDlg>();
    game.wait(0.5f);
    game.tap(result->getCloseBtn());
    game.waitUntilGone<CompleteIdentifyMessageBox>();
    // Exactly one answer is due for the whole chain; one for each step would have counted 3.
    EXPECT_EQ(finished, 1);
}

// The owner shows the bag and the purse again when it hears the end of the work.
SCREEN_TEST(UpgradeDialog, AComposedGemsBoxLeftByTheBackKeyStillEndsTheWork) {
    logIn(game);
    game.showEmptyScene();
    const ItemPtr rubies = player().getBackpackData()->findItemByType(kHeartRuby);
    const int coins = player().getCoin();
    int finished = 0;

    // With `all` false only a single step is composed. The button is tapped as soon as the offer
    // has settled.
    game.tap(offerToCompose(game, rubies, false, finished)->getButtonOk());
    game.waitFor<CompleteIdentifyMessageBox>();
    game.waitUntilGone<ItemUpdateDlg>();
    // Proves that gems were really composed and paid for, so the answer counted below belongs to
    // finished work and not to a dialog that was given up.
    ASSERT_LT(player().getCoin(), coins);
    game.wait(0.5f);
    game.backKey();
    game.waitUntilGone<CompleteIdentifyMessageBox>();
    // The back key has to give the same single answer as the close button does in the test above.
    EXPECT_EQ(finished, 1);
}

SCREEN_TEST(UpgradeDialog, RaisesThePieceLevelByLevelAndAnswersOnceWhenClosed) {
    logIn(game);
    game.showEmptyScene();
    const std::shared_ptr<ItemEquip> weapon = bagWeapon();
    ASSERT_TRUE(weapon);
    // A list and not a flag, so that the last check covers both how many answers came and which.
    std::vector<BoxResult> closed;

    // Designated initialisers must keep the order in which the struct declares its fields, and a
    // field left out keeps its default.
    auto* dialog =
        ItemUpdateDlg::showMessage({.title = tr("equip_updae"),
                                    .onClosed = Callback<void(BoxResult)>::unbound(
                                        [&closed](BoxResult result) { closed.push_back(result); }),
                                    .item = weapon,
                                    .kind = ItemsUpdateParam::Kind::Equipment});
    game.wait(0.5f);
    game.screenshot("heroes/upgrade_equipment");
    EXPECT_FALSE(dialog->getAttributes()->getData().empty());
    game.tap(dialog->getButtonOk());
    // A raise is sent as operation 48. The reset tested further down goes out under the same
    // request key as 49, so the key alone does not tell them apart.
    const Json::Value op = game.waitForRequest(NetParams::kIdentifyOps).body["operations"][0];
    EXPECT_EQ(op["op"], 48);
    EXPECT_EQ(weapon->level, 11);
    // The dialog stays open after a raise and moves on by itself: the piece is now at 11, so it
    // offers 12.
    EXPECT_EQ(dialog->getNextLevel(), 12);

    // Without this the next wait could be met by the first raise, which has the same key and the
    // same operation, and the check would pass with no second request sent.
    game.network().forgetRequests();
    game.tap(dialog->getButtonOk());
    EXPECT_EQ(game.waitForRequest(NetParams::kIdentifyOps).body["operations"][0]["op"], 48);
    EXPECT_EQ(weapon->level, 12);
    game.backKey();
    game.waitUntilGone<ItemUpdateDlg>();
    // Two successful raises add nothing to the list; the one answer comes from closing, and the
    // back key makes it Dismissed.
    EXPECT_THAT(closed, testing::ElementsAre(BoxResult::Dismissed));
}

// The rows name an attribute as the hero's details do, and keep its unit beside the number.
TEST(UpgradeDialog, NamesEachAttributeAndKeepsItsUnit) {
    // A plain TEST makes its own driver, where SCREEN_TEST hands the body a ready `game`.
    GameDriver game;
    logIn(game);
    game.showEmptyScene();
    const std::shared_ptr<ItemEquip> weapon = bagWeapon();
    ASSERT_TRUE(weapon);
    constexpr int kCritical = 7;
    constexpr int kLifeSteal = 13;
    // Both attributes are written into the piece before initLevelAttr runs and the dialog opens,
    // so the rows do not depend on what the account's weapon happens to carry.
    weapon->equipData.equipAttrs[kCritical] = 3;
    weapon->equipData.equipAttrs[kLifeSteal] = 10;
    weapon->initLevelAttr();

    auto* dialog = ItemUpdateDlg::showMessage(
        {.title = tr("equip_updae"), .item = weapon, .kind = ItemsUpdateParam::Kind::Equipment});
    game.wait(0.5f);
    std::map<std::string, LegendUpdateData> rows;
    // Copied into a map by name, so that the checks below do not depend on the order of the rows.
    for (const LegendUpdateData& row : dialog->getAttributes()->getData()) rows[row.name] = row;

    const struct {
        const char* name;
        const char* unit;
    } expected[] = {{"Health", ""}, {"Critical chance", "%"}, {"Life steal", ""}};
    for (const auto& [name, unit] : expected) {
        SCOPED_TRACE(name);
        // Has to stop the test here: operator[] on a missing name would insert an empty row, and
        // the value checks would then judge that.
        ASSERT_TRUE(rows.contains(name));
        for (const std::string& value : {rows[name].now, rows[name].next, rows[name].top}) {
            // Compares two booleans, so it works both ways: a row with the unit must end in % in
            // all three values, and a row without it must end in % in none.
            EXPECT_EQ(value.ends_with('%'), *unit == '%') << value;
        }
    }
    game.backKey();
    game.waitUntilGone<ItemUpdateDlg>();
}

// A gem's rows name what it gives and round it as its description does.
TEST(UpgradeDialog, AGemsRowsNameWhatItGives) {
    GameDriver game;
    logIn(game);
    game.showEmptyScene();
    // Nine gems of type 401 are enough for three steps, to level 4, while two of type 701 are
    // enough for one, so the table covers a long chain and the shortest.
    const struct {
        int typeId;
        int count;
        const char* key;
    } gems[] = {{kHeartRuby, 9, "hp_add"}, {701, 2, "teammate_attack_speed"}};
    for (const auto& [typeId, count, key] : gems) {
        SCOPED_TRACE(typeId);
        // The gem is made here and not taken from the bag, so its count is set by hand; with toTop
        // the count decides how far the chain can go.
        const auto gem = ItemGem::createItemGemByTypeID(typeId);
        gem->count = count;
        auto* dialog = ItemUpdateDlg::showMessage(
            {.title = tr("gem"), .item = gem, .kind = ItemsUpdateParam::Kind::Gem, .toTop = true});
        game.wait(0.5f);

        const std::vector<LegendUpdateData>& rows = dialog->getAttributes()->getData();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].name, tr(key));
        // The current, next and top values all have to be written as whole numbers.
        for (const std::string& value : {rows[0].now, rows[0].next, rows[0].top}) {
            EXPECT_EQ(value.find('.'), std::string::npos) << value;
        }
        // Rounding must not swallow the gain: if both values came out alike, the row would show no
        // reason to compose.
        EXPECT_NE(rows[0].now, rows[0].next);
        game.backKey();
        game.waitUntilGone<ItemUpdateDlg>();
    }
}

// Coins short, a plain piece and a spell each offer to pay the rest, in words of their own.
TEST(UpgradeDialog, WhatIsShortIsOfferedInWordsForThePieceOrSpell) {
    GameDriver game;
    // At level 30 the hero's learnt spells have room to rise, which the search below relies on.
    logIn(game, {.patch = R"({"hero": {"level": 30}})"});
    game.showEmptyScene();
    const std::shared_ptr<ItemEquip> weapon = bagWeapon();
    ASSERT_TRUE(weapon);
    const SpellInfo* spell = nullptr;
    // The learnable list supplies the ids, but the level the player has reached is in the entry
    // found by id, which may be null. The last spell that fits is the one used.
    for (const SpellInfo& each : player().getSpellData()->getLearnableList()) {
        const SpellInfo* own = player().getSpellData()->findSpellByID(each.id);
        if (own && own->level > 0 && own->canLevelUp()) spell = own;
    }
    ASSERT_TRUE(spell);
    // With no coins left neither case can be paid for, so the tap on OK has to bring the offer and
    // not a raise.
    player().getPlayInfoData()->setMoney(0);

    const ItemsUpdateParam cases[] = {
        {.title = tr("equip_updae"), .item = weapon, .kind = ItemsUpdateParam::Kind::Equipment},
        {.title = tr("update"), .spellId = spell->id, .kind = ItemsUpdateParam::Kind::Spell}};
    for (const ItemsUpdateParam& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.kind));
        auto* dialog = ItemUpdateDlg::showMessage(each);
        game.wait(0.5f);
        game.tap(dialog->getButtonOk());
        game.waitForKey("updateLengend_payfor_zenus");
        // The key of the offer has "Lengend" in its name, yet the words shown for a plain piece or
        // a spell must not speak of a legend.
        EXPECT_FALSE(game.showsTextContaining("legend"));
        // One back key takes away the offer and the next one the dialog. The wait between them
        // keeps the second key from being spent on an offer that is still closing.
        game.backKey();
        game.waitUntil([&] { return !game.showsKey("updateLengend_payfor_zenus"); }, "no offer");
        game.backKey();
        game.waitUntilGone<ItemUpdateDlg>();
    }
}

// Each material that the player holds says where more of it is found, and the dialog stays.
TEST(UpgradeDialog, AHeldMaterialSaysWhereToFindMore) {
    GameDriver game;
    logIn(game);
    game.showEmptyScene();
    const std::shared_ptr<ItemEquip> weapon = bagWeapon();
    ASSERT_TRUE(weapon);
    auto* dialog = ItemUpdateDlg::showMessage(
        {.title = tr("equip_updae"), .item = weapon, .kind = ItemsUpdateParam::Kind::Equipment});
    game.wait(0.5f);

    int index = 0;
    // The order of this list is the order of the row's children: child 0 is the normal material,
    // child 1 the core.
    for (const int material : {item_id::kMaterialNormal, item_id::kMaterialCore}) {
        SCOPED_TRACE(material);
        // Checked before the child is fetched by index. std::ssize gives a signed size, so it
        // compares with the int without a conversion warning.
        ASSERT_GT(std::ssize(dialog->getHeldRow()->getChildren()), index);
        game.tap(dialog->getHeldRow()->getChildren()[index++].get());
        game.waitFor<FodderInfoMessageBox>();
        EXPECT_TRUE(game.showsKey(std::to_string(material) + "_title"));
        game.backKey();
        game.waitUntilGone<FodderInfoMessageBox>();
        // Closing the box about the material must not take the upgrade dialog beneath it away as
        // well.
        EXPECT_TRUE(game.find<ItemUpdateDlg>());
    }
    game.backKey();
    game.waitUntilGone<ItemUpdateDlg>();
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

// Raises a weapon from 10 to 11 and resets it to 10. The seven materials given back have to agree
// in four places: the box, the request, the purse of materials after a new login, and so the
// server's account.
SCREEN_TEST(ResetBox, GivesBackPartOfTheMaterialsAndTheServerAgrees) {
    logIn(game);
    game.showEmptyScene();
    const std::shared_ptr<ItemEquip> weapon = bagWeapon();
    ASSERT_TRUE(weapon);
    // Kept because the piece is looked up by it after the new login, when `weapon` is no longer
    // the object to ask.
    const std::string guid = weapon->guid;

    auto* raise = ItemUpdateDlg::showMessage(
        {.title = tr("equip_updae"), .item = weapon, .kind = ItemsUpdateParam::Kind::Equipment});
    game.wait(0.5f);
    game.tap(raise->getButtonOk());
    game.waitForRequest(NetParams::kIdentifyOps);
    game.backKey();
    game.waitUntilGone<ItemUpdateDlg>();
    ASSERT_EQ(weapon->level, 11);
    // Counted after the raise and before the reset, so that the difference at the end is what the
    // reset alone gave back.
    const int materials = player().getBackpackData()->getSpecialUsedCount(item_id::kMaterialNormal);

    // The raise used the same request key, so without this the wait below could return its
    // operation 48 in place of the reset's 49.
    game.network().forgetRequests();
    auto* box = ResetEquipMessageBox::showConfirm(weapon);
    game.wait(0.5f);
    game.screenshot("heroes/reset_box");
    EXPECT_EQ(box->getNormalBack(), 7);
    game.tap(box->getButtonOk());
    const Json::Value op = game.waitForRequest(NetParams::kIdentifyOps).body["operations"][0];
    EXPECT_EQ(op["op"], 49);
    EXPECT_EQ(op["add_chip"], 7);
    EXPECT_EQ(op["pos"], 1);
    EXPECT_EQ(weapon->level, 10);

    auto* complete = game.waitFor<CompleteResetMessageBox>();
    game.wait(1);
    game.screenshot("heroes/reset_complete");
    game.tap(complete->getCloseBtn());
    game.waitUntilGone<CompleteResetMessageBox>();

    logInAgain(game);
    // The GUID gives the piece's position in the bag, and the position gives the piece.
    const ItemPtr again =
        player().getBackpackData()->getItem(player().getBackpackData()->findItemByGuid(guid));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->level, 10);
    EXPECT_EQ(player().getBackpackData()->getSpecialUsedCount(item_id::kMaterialNormal),
              materials + 7);
}

// Until its next login the game knows the pieces that it placed itself by the empty GUID: of two
// raised ones, the reset reaches the one chosen, the later gained.
TEST(ResetBox, ResetsTheChosenOfTwoPiecesKnownByTheEmptyGuid) {
    GameDriver game;
    logIn(game);
    BackPackData& bag = *player().getBackpackData();
    // Any two identified pieces below level 50 will do; the limit leaves room for the level that
    // is added below.
    std::vector<std::shared_ptr<ItemEquip>> plain;
    for (const ItemPtr& piece : bag.getRecycleableEquip()) {
        const auto equip = std::dynamic_pointer_cast<ItemEquip>(piece);
        if (equip && equip->isIdentified() && equip->level < 50) plain.push_back(equip);
    }
    ASSERT_GE(plain.size(), 2u);
    Json::Value raised, unnamed(Json::arrayValue);
    std::vector<int> grids;
    for (const auto& piece : {plain[0], plain[1]}) {
        Json::Value& raise = raised["items"]["bag"][piece->guid];
        raise["init_level"] = piece->level;
        // Ends above the initial level in every case, which is what makes a piece count as raised:
        // level 4 becomes 11, level 23 becomes 24.
        raise["level"] = std::max(piece->level, 10) + 1;
        unnamed.append(piece->guid);
        // Once the GUIDs are cleared, the place in the bag is all that still tells the two pieces
        // apart.
        grids.push_back(piece->posIndex);
    }
    game.server().patchAccount(player().getPlayerId(), raised);
    logInAgain(game);
    // Done after the login that loads the raised pieces, and on both sides: the client's copies
    // lose their GUIDs, and the server is told which pieces are the unnamed ones.
    for (const int grid : grids) bag.getItem(grid)->guid.clear();
    game.server().patchAccount(player().getPlayerId(),
                               JsonUtil::object({{"unnamed_items", unnamed}}));

    // The second piece is chosen on purpose, because a search by GUID alone would stop at the
    // first.
    const auto chosen = std::dynamic_pointer_cast<ItemEquip>(bag.getItem(grids[1]));
    ASSERT_TRUE(chosen && chosen->isLevelUp());
    const int level = chosen->initLevel;
    game.showEmptyScene();
    auto* box = ResetEquipMessageBox::showConfirm(chosen);
    game.wait(0.5f);
    game.tap(box->getButtonOk());
    // The whole exchange is kept here, not just the body, because the server's reply is checked
    // too: a code below zero fails the test.
    const SentRequest reset = game.waitForRequest(NetParams::kIdentifyOps);
    EXPECT_GE(reset.reply[NetParams::kAckCode].asInt(), 0) << reset.reply;
    game.tap(game.waitFor<CompleteResetMessageBox>()->getCloseBtn());
    game.waitUntilGone<CompleteResetMessageBox>();

    logInAgain(game);
    // The two checks belong together: a reset that reached the wrong piece would leave this one
    // raised and take the other one down.
    EXPECT_EQ(bag.getItem(grids[1])->level, level) << "the piece chosen";
    EXPECT_TRUE(std::dynamic_pointer_cast<ItemEquip>(bag.getItem(grids[0]))->isLevelUp());
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

SCREEN_TEST(UpgradeDialogSpell, RaisesASpellTwiceInOneDialog) {
    // A hero of level 30 has room above each of the veteran's spells.
    logIn(game, {.patch = R"({"hero": {"level": 30}})"});
    game.showEmptyScene();
    SpellPackData& book = *player().getSpellData();
    const SpellInfo* chosen = nullptr;
    for (const SpellInfo& spell : book.getLearnableList()) {
        const SpellInfo* own = book.findSpellByID(spell.id);
        // Two raises need two free levels: with a top of 6, a spell at 4 fits and one at 5 does
        // not. Level 0 is left out, as that spell is not learnt yet.
        if (own && own->level > 0 &&
            SpellPackData::getSpellTopLvlByHeroLv(own->id) - own->level >= 2) {
            chosen = own;
        }
    }
    ASSERT_TRUE(chosen);
    // Copied before the raises, because the book's own entry changes with each of them and the
    // loop counts from the starting level.
    const int id = chosen->id;
    const int level = chosen->level;

    auto* dialog = ItemUpdateDlg::showMessage(
        {.title = tr("update"), .spellId = id, .kind = ItemsUpdateParam::Kind::Spell});
    game.wait(0.5f);
    game.screenshot("heroes/upgrade_spell");
    for (int step = 1; step <= 2; ++step) {
        // Both steps send the same kind of request, so the second wait must not find the first
        // one.
        game.network().forgetRequests();
        game.tap(dialog->getButtonOk());
        const Json::Value op =
            game.waitForRequest(NetParams::kCommitSpellOps).body["operations"][0];
        EXPECT_EQ(op["spell_level"], level + step);
        EXPECT_EQ(book.findSpellByID(id)->level, level + step);
    }
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

SCREEN_TEST(UpgradeDialogPetSkill, RaisesAPetSkillTwiceInOneDialogAndTheServerKeepsIt) {
    logIn(game, {.patch = R"({"items": {"bag": {"food": {"item_type": 1906, "count": 20,
                                                        "pos_index": 35}}}})"});
    game.showEmptyScene();
    const PlayerPetPtr pet = PetsManager::getPlayerPetWithType(PetsManager::kFirstPetType);
    ASSERT_TRUE(pet);
    constexpr int kSkill = 1;
    const int level = pet->getPlayerPetSkillWithType(kSkill)->level;
    const int top = pet->getMaxLevelForSkill(kSkill);
    // Two raises use two levels, and after the second the dialog still has to name a next one,
    // level + 3.
    ASSERT_GE(top - level, 3);
    int raised = 0;

    // onRaised answers each raise while the dialog stays open, unlike onClosed, which in the
    // equipment test answers once at the end.
    auto* dialog =
        ItemUpdateDlg::showMessage({.title = tr("update"),
                                    .onRaised = Callback<void()>::unbound([&raised] { ++raised; }),
                                    .petSkill = {pet, kSkill, top, false},
                                    .kind = ItemsUpdateParam::Kind::PetSkill});
    ASSERT_TRUE(dialog);
    game.wait(0.5f);
    game.screenshot("heroes/upgrade_pet_skill");
    EXPECT_EQ(dialog->getNextLevel(), level + 1);
    EXPECT_TRUE(dialog->showsCost());

    for (int step = 1; step <= 2; ++step) {
        // The purse and the price are taken anew in each round, before the tap: step 1 pays for
        // level to level + 1, step 2 for level + 1 to level + 2.
        const int coins = player().getCoin();
        const Price price = PetsManager::getInstance()->getPriceForUpgradePetSkill(
            kSkill, level + step - 1, level + step);
        game.network().forgetRequests();
        game.tap(dialog->getButtonOk());
        const Json::Value body = game.waitForRequest("LevelupPetSkill").body;
        EXPECT_EQ(body["skill_level"], level + step);
        EXPECT_EQ(body["cost_money"], price.getCoin());
        EXPECT_EQ(body["cost_pet_skill_soul"], price.getPetSkillSoul());
        EXPECT_EQ(pet->getPlayerPetSkillWithType(kSkill)->level, level + step);
        EXPECT_EQ(player().getCoin(), coins - price.getCoin());
        EXPECT_EQ(dialog->getNextLevel(), level + step + 1);
        EXPECT_EQ(raised, step);
    }

    // The pet is fetched again after the login and not read through `pet`, so the level compared
    // is the one that the server kept.
    logInAgain(game);
    EXPECT_EQ(PetsManager::getPlayerPetWithType(PetsManager::kFirstPetType)
                  ->getPlayerPetSkillWithType(kSkill)
                  ->level,
              level + 2);
}

}  // namespace
}  // namespace vh::test

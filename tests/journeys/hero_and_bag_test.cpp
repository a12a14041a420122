// The veteran, in the camp, by touches: his backpack (the bag, the legend suits, the pets and the
// coin packs), then his hero's equipment, its change of looks and his spells; and logging in again
// finds all as he left it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "assets/strings/localized_string.h"
#include "core/net_params.h"
#include "core/scene/scene_manager.h"
#include "game/camp/camp_stage.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/folding_menu.h"
#include "game/camp/troop_steps.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/backpack/backpack_tab_item.h"
#include "game/heroes/backpack/base_item_grid.h"
#include "game/heroes/backpack/bp_lengend_grid.h"
#include "game/heroes/backpack/pets_spell_item.h"
#include "game/heroes/backpack/pets_tab_item.h"
#include "game/heroes/bag_steps.h"
#include "game/heroes/blacksmith/item_update_dlg.h"
#include "game/heroes/blacksmith/legend_compose_message_box.h"
#include "game/heroes/equipment/equip_migration_dialog.h"
#include "game/heroes/equipment/hero_equip_dialog.h"
#include "game/heroes/equipment/hero_equip_group_grid.h"
#include "game/heroes/equipment/hero_put_on_view.h"
#include "game/heroes/spells/hero_spell_dialog.h"
#include "game/heroes/spells/hero_spell_grid.h"
#include "game/heroes/spells/hero_spell_put_on_view.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/item_ids.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "game/shop/boxes/buy_nums_message_box.h"
#include "game/shop/model/goods/shop_purchases.h"
#include "game/shop/model/store/products.h"
#include "game/shop/zeus/shop_zeus_grid.h"
#include "game/shop/zeus/shop_zeus_item.h"
#include "game/social/mail/treasure_message_box.h"
#include "support/player_login.h"
#include "support/scene_stand_ins.h"
#include "ui/dialogs/buy_success_message_box.h"
#include "ui/dialogs/consume_boxes.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_notify_button.h"
#include "ui/widgets/rect_text_button.h"

namespace vh::test {
namespace {

using namespace engine;

constexpr int kHeartRuby = 401;

// Gathers the op codes of every recorded request of that name, in the order sent, and checks on
// the way that no reply carries a negative ack code. Nothing is removed from the record, unlike in
// operations(), so a second call would return the same codes again.
std::vector<int> opsOf(const TestNetwork& network, const std::string& name) {
    std::vector<int> ops;
    for (const SentRequest& sent : network.requests()) {
        if (sent.name != name) continue;
        // A reply without an ack code passes too, since jsoncpp reads a missing member as 0.
        EXPECT_GE(sent.reply[NetParams::kAckCode].asInt(), 0) << sent.reply;
        for (const Json::Value& op : sent.body["operations"]) ops.push_back(op["op"].asInt());
    }
    return ops;
}

void theBag(GameDriver& game, CampUI& hud) {
    BackpackDialog& dialog = openBackpack(game, hud);
    // Fatal, because the slot tapped next is worked out from this count.
    ASSERT_EQ(bag().getOpenCount(), 36);

    // The fourth locked slot opens four for 56 zeus.
    const int zeus = player().getZeus();
    // Slots count from 0: with 36 open, the first locked one is 36 and the fourth is 39. Paying
    // for it opens 36 to 39, which makes 40.
    game.tap(showSlot(game, dialog, 39));
    game.tap(game.waitFor<ConsumeMessageBox>()->getButtonOk());
    game.waitUntilGone<ConsumeMessageBox>();
    EXPECT_EQ(bag().getOpenCount(), 40);
    EXPECT_EQ(player().getZeus(), zeus - 56);

    // The white boots fetch 35 coins.
    const int coins = player().getCoin();
    // The slot number is kept after the sale, as the potion is later dropped on the same place.
    const int boots =
        slotWhere([](const ItemBase& item) { return item.typeId == 105 && item.color == 0; });
    ASSERT_GE(boots, 0);
    act(game, dialog, boots, "sell");
    game.tap(game.waitFor<ConsumeMessageBox>()->getButtonOk());
    game.waitUntilGone<ConsumeMessageBox>();
    EXPECT_EQ(player().getCoin(), coins + 35);

    // A potion held for a second follows the finger to where the boots were.
    const int potion = slotOf(201);
    const int empty = boots;
    ASSERT_GE(potion, 0);
    BpGroupGrid* grid = dialog.getBagTab()->getBpGroupGrid();
    // The centres below are world positions, so the grid is brought to its first slot before they
    // are read; scrolling it afterwards would leave them pointing at other slots.
    showSlot(game, dialog, 0);
    game.press(centreOf(grid->ItemAtIndex(potion)));
    // A little over the second that the hold takes; a shorter press would not pick the potion up.
    game.wait(1.1f);
    game.moveTo(centreOf(grid->ItemAtIndex(empty)));
    game.release();
    game.wait(0.5f);
    // Fatal, since the next line reads through the item.
    ASSERT_TRUE(bag().getItem(empty));
    EXPECT_EQ(bag().getItem(empty)->typeId, 201);
    // The buttons of this item have to be gone before the chest's are looked for, or the next step
    // could meet the wrong ones.
    game.waitUntilGone<PopItemBtns>();

    // The chest opens into the bag.
    const int chest =
        slotWhere([](const ItemBase& item) { return ItemBase::isTreasure(item.typeId); });
    ASSERT_GE(chest, 0);
    act(game, dialog, chest, "open");
    game.tap(game.waitFor<TreasureMessageBox>(3)->getButtonOk());
    game.waitUntilGone<TreasureMessageBox>();

    // The Heart Rubies are forged as high as they go.
    const int rubies = slotOf(kHeartRuby);
    ASSERT_GE(rubies, 0);
    act(game, dialog, rubies, "compose_to_top");
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    // Gives the forging time to show its result; without the pause the loop could find no box yet
    // and end too early.
    game.wait(1);
    // Works for any number of boxes, one after another, including none.
    while (game.find<MessageBoxBase>()) {
        game.backKey();
        game.wait(0.5f);
    }
    EXPECT_LT(bag().querryCountByType(kHeartRuby), 9);

    closeBackpack(game, dialog);
    // The five codes may come in any order and among others, so an extra operation does not fail
    // the test. A missing one does.
    EXPECT_THAT(opsOf(game.network(), NetParams::kCommitBagOps),
                testing::IsSupersetOf({0, 4, 3, 6, 17}));
}

void theLegendSuit(GameDriver& game, CampUI& hud) {
    BackpackDialog& dialog = openBackpack(game, hud);
    game.tap(dialog.getMyTab()->getMyTabBtnsArray()[2]);
    game.wait(0.5f);
    ASSERT_EQ(dialog.getCurrentTab(), BackpackDialog::kLegendTab);

    // The first suit's helmet: 26 fragments, of the 20 that make it.
    game.tap(dialog.getLengendGrid()->rowOf(1)->getPart(1));
    game.tapText(tr("purchase"), game.waitFor<PopItemBtns>());
    // The helmet is index 1 in its row but sub_id 2 in the request, and isLegendItemGained below
    // takes the 2 as well.
    EXPECT_EQ(game.waitForRequest("ExchangeSuitOfFragment").body["sub_id"].asInt(), 2);
    game.waitFor<LegendComposeMessageBox>();
    // The wait above makes sure that at least one box is up; the loop then backs out of it and of
    // whatever follows it.
    while (game.find<LegendComposeMessageBox>()) {
        game.backKey();
        game.wait(0.5f);
    }
    EXPECT_TRUE(player().getLengendpackData()->isLegendItemGained(1, 2));
    closeBackpack(game, dialog);
}

void thePets(GameDriver& game, CampUI& hud) {
    BackpackDialog& dialog = openBackpack(game, hud);
    game.tap(dialog.getMyTab()->getMyTabBtnsArray()[3]);
    ASSERT_EQ(dialog.getCurrentTab(), BackpackDialog::kPetsTab);

    // Nothing is tapped between opening the tab and these two requests: showing the pets is enough
    // for the game to unlock pet 2 and equip pet 1.
    EXPECT_EQ(game.waitForRequest("UnlockPet").body["pet_type"].asInt(), 2);
    EXPECT_EQ(game.waitForRequest("EquipPet").body["pet_id"].asInt(), 1);
    game.wait(0.5f);
    PetsTabItem& tab = *dialog.getPetsTab();
    EXPECT_TRUE(game.showsText("20/27", tab.getPetsGrid()->getGridItem(2)));

    // Biscuit learns its skill 6, paying the treats that it lacks in zeus.
    game.tap(tab.getSpellItem(2));
    game.tapText(tr("unlock"), game.waitFor<PopItemBtns>());
    // The number of boxes to confirm is left open: each one found is accepted until the request
    // goes out. This relies on no earlier UnlockPetSkill being on record, or the loop would not
    // run at all.
    while (!game.network().count("UnlockPetSkill")) {
        game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
        game.wait(0.5f);
    }
    const Json::Value skill = game.waitForRequest("UnlockPetSkill").body;
    EXPECT_EQ(skill["skill_type"].asInt(), 6);
    EXPECT_EQ(skill["cost_money"].asInt(), 2000);
    EXPECT_EQ(skill["cost_pet_skill_soul"].asInt(), 10);
    closeBackpack(game, dialog);
}

// Looks through the four products from kFirstGiftPack on and gives the index of the first that
// costs 50 zeus, or -1 if none does. The search goes by price, so the order of the packs may
// change.
int fiftyZeusPack() {
    for (int index = product::kFirstGiftPack; index < product::kFirstGiftPack + 4; ++index) {
        if (shop_purchases::zeusOfPack(index) == 50) return index;
    }
    return -1;
}

/// Buys the 50-zeus coin pack, and gives the coins that it brought.
int buyCoinPack(GameDriver& game, CampUI& hud) {
    BackpackDialog& dialog = openBackpack(game, hud);
    game.tap(dialog.getMyTab()->getMyTabBtnsArray().back());
    game.wait(0.5f);
    const int pack = fiftyZeusPack();
    // The four gift packs are taken to be the last entries of the grid, in product order. With 10
    // entries and the second pack, the sum is 10 - (4 - 1) = 7, and the packs fill 6 to 9.
    const int position = static_cast<int>(dialog.getPackGrid()->getData().size()) -
                         (product::kFirstGiftPack + 4 - pack);
    GridView* view = dialog.getPackGrid()->getListView();
    // A touch lands where the card is drawn, so the list is moved and left to settle before the
    // card is tapped.
    view->setContentOffset(view->minContainerOffset());
    game.wait(0.3f);
    // The test buys twice; with the record emptied here, the exchange read below is the one of
    // this purchase.
    game.network().forgetRequests();
    game.tap(dialog.getPackGrid()->cardAt(position));
    game.tap(dialog.getSellButton());
    game.tap(game.waitFor<ConsumeMessageBox>()->getButtonOk());
    game.tap(game.waitFor<BuySuccessMessageBox>()->getButtonOk());
    // The amount comes from the request that the game sent, not from a difference in the purse.
    const int coins = game.waitForRequest(NetParams::kExchangeMoney).body["add_money"].asInt();
    closeBackpack(game, dialog);
    return coins;
}

// Looked up anew on each call, so that it serves both before and after the second login.
EquipPackData& worn() {
    return *player().getEquippackData();
}

// Despite the getter's name, the test takes this as the stock in hand: it has to fall by 48 when
// the migration is paid.
int materials() {
    return player().getBackpackData()->getSpecialUsedCount(item_id::kMaterialNormal);
}

// The middle of the node in world coordinates, true only until the node moves or its parent
// scrolls.
Vec2 centreOf(const Node* node) {
    return node->convertToWorldSpace(node->getContentSize().center());
}

/// Every operation of the request that went out since the last call.
std::vector<Json::Value> operations(GameDriver& game, const char* request) {
    // Lets requests under way finish first, or an operation still on its way would be missing here
    // and turn up in the next call.
    settleRequests(game);
    std::vector<Json::Value> ops;
    for (const SentRequest& sent : game.network().requests(request)) {
        for (const Json::Value& op : sent.body["operations"]) ops.push_back(op);
    }
    // Empties the whole record, not just the requests of this name, so whatever else a step needs
    // from it must be read before. The operations returned are copies and stay valid.
    game.network().forgetRequests();
    return ops;
}

// Takes the key of a string, not its text, and looks for the translated caption only within the
// item's buttons, where the same word elsewhere on the screen cannot be hit.
void tapButton(GameDriver& game, const std::string& caption) {
    game.tapText(tr(caption), game.waitFor<PopItemBtns>());
}

void dressTheHero(GameDriver& game) {
    CampUI& hud = *CampUI::current();
    // The menu may still be open from before, so the spread button is tapped only when it is
    // folded.
    if (!hud.getFoldingMenu().isOpen()) game.tap(hud.getFoldingMenu().getSpreadButton());
    game.wait(0.5f);
    game.tap(hud.getFoldingMenu().getButton(FoldingMenu::kEquipment));
    auto& dialog = waitForOpen<HeroEquipDialog>(game);
    game.screenshot("journeys/hero_equipment");

    // The helmet dragged into the grid goes to the bag.
    const auto helmet = worn().getEquip(1);
    game.drag(centreOf(dialog.getPutOnView()->getSlot(1)), centreOf(dialog.getGridArea()));
    game.wait(0.5f);
    EXPECT_FALSE(worn().getEquip(1));

    // The bag's ring, after the legend rings, goes on the free right hand.
    game.tap(dialog.getEquipTab()->getMyTabBtnsArray()[HeroEquipDialog::kRingTab]);
    game.wait(0.5f);
    // The list holds the legend rings first and the bag's one ring last: with four rings in all,
    // its index is 3.
    const int bagRing =
        static_cast<int>(HeroEquipDialog::getOwnedEquips(HeroEquipDialog::kRingTab).size()) - 1;
    BaseItemGrid* ring = dialog.getGroupGrids()->ItemAtIndex(bagRing);
    ASSERT_TRUE(ring && ring->getData());
    game.tap(ring);
    tapButton(game, "puton");
    game.wait(0.5f);

    closeDialog<HeroEquipDialog>(game);
    const std::vector<Json::Value> ops = operations(game, NetParams::kCommitEquipOps);
    // Exactly two, and fatal, as the lines below index into the list.
    ASSERT_EQ(ops.size(), 2u);
    // The operations keep the order of the steps: op 1 takes the helmet off and names it by guid,
    // op 0 puts the ring on and names the place, 6.
    EXPECT_EQ(ops[0]["op"], 1);
    EXPECT_EQ(ops[0]["equip_guid"].asString(), helmet->guid);
    EXPECT_EQ(ops[1]["op"], 0);
    EXPECT_EQ(ops[1]["equip_index"], 6);
}

// Gives the weapon another look, pays for it, and then restores its own. The weapon therefore ends
// with the look it started with, which the test checks after the second login.
void changeTheWeaponsLook(GameDriver& game) {
    swipeToPage(game, CampPage::kBlacksmith);
    game.wait(1.5f);
    const auto* button = CampUI::current()->getToggleButtons()->getButton(3);
    game.tap(button->convertToWorldSpace({0, 0}));
    auto& dialog = waitForOpen<EquipMigrationDiallog>(game);

    const int coins = player().getCoin();
    const int held = materials();
    // Migration is chosen twice: first on the worn weapon, which is to change, then on the first
    // item of the grid. The price box opens only after the second.
    game.tap(dialog.getPutOnView()->getSlot(EquipPackData::kWeaponSlot));
    tapButton(game, "Migration");
    game.wait(0.5f);
    game.tap(dialog.getGroupGrids()->ItemAtIndex(0));
    tapButton(game, "Migration");
    auto& box = waitForOpen<MigrationPopupDlg>(game);
    // The same price is checked in three places: as shown in the box, as sent in the request, and
    // as taken from the player's coins and materials.
    EXPECT_TRUE(game.showsText("1200", &box));
    EXPECT_TRUE(game.showsText("48", &box));
    game.screenshot("journeys/migration_price");
    game.tap(box.getButtonOk());
    game.waitUntilGone<MigrationPopupDlg>();

    std::vector<Json::Value> ops = operations(game, NetParams::kCommitEquipOps);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0]["op"], 8);
    EXPECT_EQ(ops[0]["cost_money"], 1200);
    EXPECT_EQ(ops[0]["cost_material"], 48);
    EXPECT_EQ(player().getCoin(), coins - 1200);
    EXPECT_EQ(materials(), held - 48);

    game.tap(dialog.getPutOnView()->getSlot(EquipPackData::kWeaponSlot));
    tapButton(game, "Migration_restore");
    game.wait(0.5f);
    closeDialog<EquipMigrationDiallog>(game);
    ops = operations(game, NetParams::kCommitEquipOps);
    ASSERT_EQ(ops.size(), 1u);
    // Restoring has a code of its own, 12, where the change was 8.
    EXPECT_EQ(ops[0]["op"], 12);
}

/// The hero's spell 1100 raised to the top, the sixth slot bought, and three ogre scrolls sold.
void trainTheSpells(GameDriver& game) {
    // The folding menu stands on the army's page.
    swipeToPage(game, CampPage::kArmy);
    game.wait(1.5f);
    CampUI& hud = *CampUI::current();
    if (!hud.getFoldingMenu().isOpen()) game.tap(hud.getFoldingMenu().getSpreadButton());
    game.wait(0.5f);
    game.tap(hud.getFoldingMenu().getButton(FoldingMenu::kSkill));
    auto& dialog = waitForOpen<HeroSpellDialog>(game);
    game.screenshot("journeys/hero_spells");
    // Finds the cell by the spell's id, as a place in the grid's data is also the place of its
    // cell. Only the tab now shown is searched, and a spell that is not in it gives null, so the
    // right tab has to be chosen first.
    const auto cellOf = [&dialog](int spellId) -> BaseSpellItem* {
        const std::vector<SpellInfo>& shown = dialog.getGrid()->getData();
        for (int index = 0; index < std::ssize(shown); ++index) {
            if (shown[index].id == spellId) return dialog.getGrid()->ItemAtIndex(index);
        }
        return nullptr;
    };

    const int coins = player().getCoin();
    game.tap(cellOf(1100));
    tapButton(game, "update_top_lvl");
    auto& upgrade = waitForOpen<ItemUpdateDlg>(game);
    game.tap(upgrade.getButtonOk());
    std::vector<Json::Value> ops = operations(game, NetParams::kCommitSpellOps);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0]["op"], 2);
    // The whole climb is a single operation that carries the level reached, not the number of
    // steps; the second login must find the spell at this same 4.
    EXPECT_EQ(ops[0]["spell_level"], 4);
    EXPECT_EQ(ops[0]["cost_money"], 3600);
    EXPECT_EQ(ops[0]["cost_soul"], 5);
    EXPECT_EQ(player().getCoin(), coins - 3600);
    closeDialog<ItemUpdateDlg>(game);

    // The sixth slot, for 300 zeus; the price flies to the purse before the slot opens.
    const int zeus = player().getZeus();
    game.tap(&dialog.getPutOnView().slot(6));
    tapButton(game, "unlock");
    game.tap(waitForOpen<MessageBoxBase>(game).getButtonOk());
    game.waitUntil([] { return player().getSpellData()->isUnlockedSpellGridByIndex(6); },
                   "the sixth slot");
    ops = operations(game, NetParams::kCommitSpellOps);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0]["op"], 4);
    EXPECT_EQ(ops[0]["spell_index"], 6);
    EXPECT_EQ(player().getZeus(), zeus - 300);

    // Three of the four ogre scrolls.
    const int ogres = player().getSpellData()->getScrollCountById(1401);
    game.tap(dialog.getMyTab()->getMyTabBtnsArray()[2]);
    game.wait(0.5f);
    game.tap(cellOf(1401));
    tapButton(game, "sell");
    auto& quantity = waitForOpen<BuyNumsMessageBox>(game);
    // The box starts at one, so two taps on plus make three.
    for (int step = 1; step < 3; ++step) game.tap(quantity.widget("plus"));
    game.tap(quantity.getButtonOk());
    game.waitUntil(
        [ogres] { return player().getSpellData()->getScrollCountById(1401) == ogres - 3; },
        "the sale");
    // The count can drop before the server has answered, so the request is read only once
    // everything has settled.
    settleRequests(game);
    // Three scrolls at 30 coins each.
    EXPECT_EQ(game.network().last(NetParams::kSellSpellScroll).body["add_money"], 90);
    closeDialog<HeroSpellDialog>(game);
}

// The steps share one account and build on each other, so their order matters: each leaves the
// camp ready for the next. An ASSERT that fails within a step ends only that step, and the test
// goes on with the following one.
TEST(Journey, HeroAndBag) {
    GameDriver game;
    game.startServer("veteran");
    game.launch();
    arriveInCamp(game);

    CampUI* hud = CampUI::current();
    theBag(game, *hud);
    theLegendSuit(game, *hud);
    thePets(game, *hud);
    EXPECT_EQ(buyCoinPack(game, *hud), 11000) << "the first exchange at a price doubles";

    const auto helmet = worn().getEquip(1);
    const auto weapon = worn().getEquip(EquipPackData::kWeaponSlot);
    // Kept as a number, because the item behind the pointer may itself take on the new look.
    const int ownLook = weapon->lookId;
    dressTheHero(game);
    // Can be read only now: this hand was free until dressTheHero put the ring on it.
    const std::string ring = worn().getEquip(EquipPackData::kSecondRingSlot)->guid;
    changeTheWeaponsLook(game);
    const int ogres = player().getSpellData()->getScrollCountById(1401);
    trainTheSpells(game);
    // Slots and coins are noted last, after all buying and selling, to be compared with what the
    // new login brings.
    const int open = bag().getOpenCount();
    const int coins = player().getCoin();

    SceneManager::sharedManager()->runScene(SceneType::Login);
    waitForScene(game, SceneType::Login);
    arriveInCamp(game, 0);
    EXPECT_EQ(bag().getOpenCount(), open);
    EXPECT_EQ(player().getCoin(), coins);
    EXPECT_TRUE(player().getLengendpackData()->isLegendItemGained(1, 2));
    EXPECT_TRUE(PetsManager::isPetOwned(2));
    EXPECT_TRUE(PetsManager::getPlayerPetWithType(1)->isSkillUnlocked(6));
    EXPECT_FALSE(worn().getEquip(1));
    // The helmet must have moved, not vanished: its place on the hero is empty and the bag holds
    // the same guid.
    EXPECT_GE(bag().findItemByGuid(helmet->guid), 0);
    ASSERT_TRUE(worn().getEquip(EquipPackData::kSecondRingSlot));
    EXPECT_EQ(worn().getEquip(EquipPackData::kSecondRingSlot)->guid, ring);
    EXPECT_EQ(worn().getEquip(EquipPackData::kWeaponSlot)->lookId, ownLook);
    SpellPackData& spells = *player().getSpellData();
    EXPECT_EQ(spells.findSpellByID(1100)->level, 4);
    EXPECT_TRUE(spells.isUnlockedSpellGridByIndex(6));
    EXPECT_EQ(spells.getScrollCountById(1401), ogres - 3);

    game.wait(2);
    // The same pack now brings the plain 5500, half of the 11000 before, so the doubling is
    // remembered as used across the login. The camp was entered anew, hence the fresh CampUI in
    // place of hud.
    EXPECT_EQ(buyCoinPack(game, *CampUI::current()), 5500);
}

}  // namespace
}  // namespace vh::test

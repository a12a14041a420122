#include <gtest/gtest.h>

#include "assets/strings/localized_string.h"
#include "core/net_params.h"
#include "core/scene/scene_manager.h"
#include "game/camp/hud/folding_menu.h"
#include "game/camp/troop_steps.h"
#include "game/heroes/backpack/base_item_grid.h"
#include "game/heroes/blacksmith/item_update_dlg.h"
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
#include "game/player/model/packs/spell_pack_data.h"
#include "game/shop/boxes/buy_nums_message_box.h"
#include "support/scene_stand_ins.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/widgets/my_toggle_tab.h"

// The veteran dresses his hero by touches: he drags the helmet off into the bag, puts the bag's
// ring on his free hand, lends his weapon the look of a bag weapon and takes its own look back; and
// logging in again finds all as he left it.

namespace vh::test {
namespace {

using namespace engine;

EquipPackData& worn() {
    return *player().getEquippackData();
}

int materials() {
    return player().getBackpackData()->getSpecialUsedCount(item_id::kMaterialNormal);
}

Vec2 centreOf(const Node* node) {
    return node->convertToWorldSpace(node->getContentSize().center());
}

/// Every operation of the request that went out since the last call.
std::vector<Json::Value> operations(GameDriver& game, const char* request) {
    settleRequests(game);
    std::vector<Json::Value> ops;
    for (const SentRequest& sent : game.network().requests(request)) {
        for (const Json::Value& op : sent.body["operations"]) ops.push_back(op);
    }
    game.network().forgetRequests();
    return ops;
}

void tapButton(GameDriver& game, const std::string& caption) {
    game.tapText(tr(caption), game.waitFor<PopItemBtns>());
}

void dressTheHero(GameDriver& game) {
    CampUI& hud = *CampUI::current();
    game.tap(hud.getFoldingMenu().getSpreadButton());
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
    const int bagRing =
        static_cast<int>(HeroEquipDialog::getOwnedEquips(HeroEquipDialog::kRingTab).size()) - 1;
    BaseItemGrid* ring = dialog.getGroupGrids()->ItemAtIndex(bagRing);
    ASSERT_TRUE(ring && ring->getData());
    game.tap(ring);
    tapButton(game, "puton");
    game.wait(0.5f);

    closeDialog<HeroEquipDialog>(game);
    const std::vector<Json::Value> ops = operations(game, NetParams::kCommitEquipOps);
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0]["op"], 1);
    EXPECT_EQ(ops[0]["equip_guid"].asString(), helmet->guid);
    EXPECT_EQ(ops[1]["op"], 0);
    EXPECT_EQ(ops[1]["equip_index"], 6);
}

void changeTheWeaponsLook(GameDriver& game) {
    swipeToPage(game, CampPage::kBlacksmith);
    game.wait(1.5f);
    const auto* button = CampUI::current()->getToggleButtons()->getButton(3);
    game.tap(button->convertToWorldSpace({0, 0}));
    auto& dialog = waitForOpen<EquipMigrationDiallog>(game);

    const int coins = player().getCoin();
    const int held = materials();
    game.tap(dialog.getPutOnView()->getSlot(EquipPackData::kWeaponSlot));
    tapButton(game, "Migration");
    game.wait(0.5f);
    game.tap(dialog.getGroupGrids()->ItemAtIndex(0));
    tapButton(game, "Migration");
    auto& box = waitForOpen<MigrationPopupDlg>(game);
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
    for (int step = 1; step < 3; ++step) game.tap(quantity.widget("plus"));
    game.tap(quantity.getButtonOk());
    game.waitUntil(
        [ogres] { return player().getSpellData()->getScrollCountById(1401) == ogres - 3; },
        "the sale");
    settleRequests(game);
    EXPECT_EQ(game.network().last(NetParams::kSellSpellScroll).body["add_money"], 90);
    closeDialog<HeroSpellDialog>(game);
}

TEST(Journey, HeroAndBag) {
    GameDriver game;
    game.startServer("veteran");
    game.launch();
    game.waitFor<CampLayer>(90);
    waitForScene(game, SceneType::Camp);
    game.wait(2);

    const auto helmet = worn().getEquip(1);
    const auto weapon = worn().getEquip(EquipPackData::kWeaponSlot);
    const int ownLook = weapon->lookId;
    dressTheHero(game);
    const std::string ring = worn().getEquip(EquipPackData::kSecondRingSlot)->guid;
    changeTheWeaponsLook(game);
    const int ogres = player().getSpellData()->getScrollCountById(1401);
    trainTheSpells(game);
    const int coins = player().getCoin();

    SceneManager::sharedManager()->runScene(SceneType::Login);
    waitForScene(game, SceneType::Login);
    game.waitFor<CampLayer>(90);
    waitForScene(game, SceneType::Camp);
    EXPECT_FALSE(worn().getEquip(1));
    EXPECT_GE(player().getBackpackData()->findItemByGuid(helmet->guid), 0);
    ASSERT_TRUE(worn().getEquip(EquipPackData::kSecondRingSlot));
    EXPECT_EQ(worn().getEquip(EquipPackData::kSecondRingSlot)->guid, ring);
    EXPECT_EQ(worn().getEquip(EquipPackData::kWeaponSlot)->lookId, ownLook);
    EXPECT_EQ(player().getCoin(), coins);
    SpellPackData& spells = *player().getSpellData();
    EXPECT_EQ(spells.findSpellByID(1100)->level, 4);
    EXPECT_TRUE(spells.isUnlockedSpellGridByIndex(6));
    EXPECT_EQ(spells.getScrollCountById(1401), ogres - 3);
}

}  // namespace
}  // namespace vh::test

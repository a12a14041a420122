// The veteran's backpack, played from the camp by touches: the bag, the legend suits, the pets and
// the coin packs, and what the server keeps of them.

#include <gmock/gmock.h>

#include "assets/strings/localized_string.h"
#include "core/net_params.h"
#include "game/camp/camp_stage.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/folding_menu.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/backpack/backpack_tab_item.h"
#include "game/heroes/backpack/base_item_grid.h"
#include "game/heroes/backpack/bp_lengend_grid.h"
#include "game/heroes/backpack/pets_spell_item.h"
#include "game/heroes/backpack/pets_tab_item.h"
#include "game/heroes/blacksmith/item_update_dlg.h"
#include "game/heroes/blacksmith/legend_compose_message_box.h"
#include "game/hud/pop_item.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/shop/model/goods/shop_purchases.h"
#include "game/shop/model/store/products.h"
#include "game/shop/zeus/shop_zeus_grid.h"
#include "game/shop/zeus/shop_zeus_item.h"
#include "game/social/mail/treasure_message_box.h"
#include "support/player_login.h"
#include "ui/dialogs/buy_success_message_box.h"
#include "ui/dialogs/consume_boxes.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_notify_button.h"
#include "ui/widgets/rect_text_button.h"

namespace vh::test {
namespace {

using namespace engine;

constexpr int kHeartRuby = 401;

// Asks the player anew at each call, so no reference has to outlive the second login.
BackPackData& bag() {
    return *player().getBackpackData();
}

// Gives the first match among the open slots, passing over empty ones, or -1 if there is none.
// Callers assert that the result is not negative before they use it as a slot.
int slotWhere(const std::function<bool(const ItemBase&)>& wanted) {
    for (int slot = 0; slot < bag().getOpenCount(); ++slot) {
        if (const ItemPtr item = bag().getItem(slot); item && wanted(*item)) return slot;
    }
    return -1;
}

int slotOf(int typeId) {
    return slotWhere([typeId](const ItemBase& item) { return item.typeId == typeId; });
}

// Scrolls the slot's row into view and gives its cell. The short wait lets the grid lay out its
// cells at the new offset before one is asked for.
BaseItemGrid* showSlot(GameDriver& game, BackpackDialog& dialog, int slot) {
    BpGroupGrid* grid = dialog.getBagTab()->getBpGroupGrid();
    GridView* view = grid->getListView();
    const float row = grid->rowSizeForGridView(view).height;
    // A row holds eight slots, and the least offset shows the top row. With rows 100 high and a
    // least offset of -200, slot 8 gives -100, while slot 39, in row 4, would give 200 and is held
    // at 0, the end of the grid.
    view->setContentOffset(
        {0, std::min(0.0f, view->minContainerOffset().y + row * static_cast<float>(slot / 8))});
    game.wait(0.2f);
    return grid->ItemAtIndex(slot);
}

void act(GameDriver& game, BackpackDialog& dialog, int slot, const std::string& caption) {
    game.tap(showSlot(game, dialog, slot));
    // The caption is looked for only inside the item's pop-up, so the same word elsewhere on the
    // screen is not touched.
    game.tapText(tr(caption), game.waitFor<PopItemBtns>());
}

Vec2 centreOf(Node* node) {
    return node->convertToWorldSpace(node->getContentSize().center());
}

BackpackDialog& openBackpack(GameDriver& game, CampUI& hud) {
    RectNotifyButton* button = hud.getFoldingMenu().getButton(FoldingMenu::kBackpack);
    // The menu may still be spread from an earlier visit, so its spread button is touched only
    // while the backpack's button is hidden.
    if (!button->isVisibleInTree()) {
        game.tap(hud.getFoldingMenu().getSpreadButton());
        game.wait(0.5f);
    }
    game.tap(button);
    auto* dialog = game.waitFor<BackpackDialog>();
    game.wait(1);
    return *dialog;
}

void closeBackpack(GameDriver& game, BackpackDialog& dialog) {
    game.tap(dialog.getCloseBtn());
    game.waitUntilGone<BackpackDialog>();
    game.wait(1);
}

// Gathers the op codes of all logged requests of that name, in the order sent, and checks on the
// way that the server refused none of them. It sees only what the log still holds, so
// forgetRequests must not come between the actions and this call.
std::vector<int> opsOf(const TestNetwork& network, const std::string& name) {
    std::vector<int> ops;
    for (const SentRequest& sent : network.requests()) {
        if (sent.name != name) continue;
        EXPECT_GE(sent.reply[NetParams::kAckCode].asInt(), 0) << sent.reply;
        for (const Json::Value& op : sent.body["operations"]) ops.push_back(op["op"].asInt());
    }
    return ops;
}

void theBag(GameDriver& game, CampUI& hud) {
    BackpackDialog& dialog = openBackpack(game, hud);
    ASSERT_EQ(bag().getOpenCount(), 36);

    // The fourth locked slot opens four for 56 zeus.
    const int zeus = player().getZeus();
    // With 36 slots open, slot 39 is the fourth locked one, and buying it opens 36 to 39 together.
    game.tap(showSlot(game, dialog, 39));
    game.tap(game.waitFor<ConsumeMessageBox>()->getButtonOk());
    game.waitUntilGone<ConsumeMessageBox>();
    EXPECT_EQ(bag().getOpenCount(), 40);
    EXPECT_EQ(player().getZeus(), zeus - 56);

    // The white boots fetch 35 coins.
    const int coins = player().getCoin();
    const int boots =
        slotWhere([](const ItemBase& item) { return item.typeId == 105 && item.color == 0; });
    ASSERT_GE(boots, 0);
    act(game, dialog, boots, "sell");
    game.tap(game.waitFor<ConsumeMessageBox>()->getButtonOk());
    game.waitUntilGone<ConsumeMessageBox>();
    EXPECT_EQ(player().getCoin(), coins + 35);

    // A potion held for a second follows the finger to where the boots were.
    const int potion = slotOf(201);
    // The sale has just emptied this slot, so the drag depends on the step before it.
    const int empty = boots;
    ASSERT_GE(potion, 0);
    BpGroupGrid* grid = dialog.getBagTab()->getBpGroupGrid();
    // Both cells are touched at this one scroll position, as scrolling to the second would move
    // the first from under the finger.
    showSlot(game, dialog, 0);
    game.press(centreOf(grid->ItemAtIndex(potion)));
    // Slightly longer than the second that turns a touch into a drag.
    game.wait(1.1f);
    game.moveTo(centreOf(grid->ItemAtIndex(empty)));
    game.release();
    game.wait(0.5f);
    ASSERT_TRUE(bag().getItem(empty));
    EXPECT_EQ(bag().getItem(empty)->typeId, 201);
    // The next act waits for a pop-up of this type, and would take a leftover one for the chest's.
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
    game.wait(1);
    // The number of boxes that follow is not fixed here, so the back key is pressed until none is
    // left.
    while (game.find<MessageBoxBase>()) {
        game.backKey();
        game.wait(0.5f);
    }
    EXPECT_LT(bag().querryCountByType(kHeartRuby), 9);

    closeBackpack(game, dialog);
    // Other operations may be sent as well, and in any order; only the presence of these five is
    // required.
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
    // The part at index 1 goes out as sub_id 2, the same number that isLegendItemGained takes
    // below.
    EXPECT_EQ(game.waitForRequest("ExchangeSuitOfFragment").body["sub_id"].asInt(), 2);
    game.waitFor<LegendComposeMessageBox>();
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

    // Nothing is touched between opening the tab and these two requests: showing the pets is
    // enough to unlock pet 2 and to equip pet 1.
    EXPECT_EQ(game.waitForRequest("UnlockPet").body["pet_type"].asInt(), 2);
    EXPECT_EQ(game.waitForRequest("EquipPet").body["pet_id"].asInt(), 1);
    game.wait(0.5f);
    PetsTabItem& tab = *dialog.getPetsTab();
    EXPECT_TRUE(game.showsText("20/27", tab.getPetsGrid()->getGridItem(2)));

    // Biscuit learns its skill 6, paying the treats that it lacks in zeus.
    game.tap(tab.getSpellItem(2));
    game.tapText(tr("unlock"), game.waitFor<PopItemBtns>());
    // Confirms one box after another until the request goes out. The pause gives it time to leave,
    // since otherwise the loop would wait for a box that does not come.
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

// Finds the pack by its price, so the order of the four gift packs may change. Gives -1 if none of
// them costs 50 zeus.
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
    // The gift packs are the last four cards of the grid. With ten cards they stand at 6 to 9, and
    // the second pack gives 10 - (4 - 1) = 7.
    const int position = static_cast<int>(dialog.getPackGrid()->getData().size()) -
                         (product::kFirstGiftPack + 4 - pack);
    GridView* view = dialog.getPackGrid()->getListView();
    view->setContentOffset(view->minContainerOffset());
    game.wait(0.3f);
    // On the second purchase the log could still hold the first exchange, whose sum would be taken
    // for this one. The log is cleared only here, after theBag has read its operations from it.
    game.network().forgetRequests();
    game.tap(dialog.getPackGrid()->cardAt(position));
    game.tap(dialog.getSellButton());
    game.tap(game.waitFor<ConsumeMessageBox>()->getButtonOk());
    game.tap(game.waitFor<BuySuccessMessageBox>()->getButtonOk());
    // The sum is the one that the game asks the server to add, not a difference in the purse.
    const int coins = game.waitForRequest(NetParams::kExchangeMoney).body["add_money"].asInt();
    closeBackpack(game, dialog);
    return coins;
}

// The bag, the suit and the pets come first, because the purchase clears the request log. After a
// second login the gains must still be there, and buying the same pack again shows that the
// account remembers its first exchange: 11000 coins, then 5500.
TEST(Journey, HeroAndBagBackpack) {
    GameDriver game;
    logIn(game);
    CampUI* hud = enterCamp(game).getCampUI();
    game.wait(1.5f);

    theBag(game, *hud);
    theLegendSuit(game, *hud);
    thePets(game, *hud);
    EXPECT_EQ(buyCoinPack(game, *hud), 11000) << "the first exchange at a price doubles";

    // Read after the last change before the login, so these values include the bought slots and
    // the coin pack.
    const int open = bag().getOpenCount();
    const int coins = player().getCoin();
    logInAgain(game);
    EXPECT_EQ(bag().getOpenCount(), open);
    EXPECT_EQ(player().getCoin(), coins);
    EXPECT_TRUE(player().getLengendpackData()->isLegendItemGained(1, 2));
    EXPECT_TRUE(PetsManager::isPetOwned(2));
    EXPECT_TRUE(PetsManager::getPlayerPetWithType(1)->isSkillUnlocked(6));

    // The login builds the camp again, so the earlier pointer to its interface must be replaced
    // before use.
    hud = enterCamp(game).getCampUI();
    game.wait(1.5f);
    EXPECT_EQ(buyCoinPack(game, *hud), 5500);
}

}  // namespace
}  // namespace vh::test

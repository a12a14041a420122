#include <gtest/gtest.h>

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "game/camp/camp_stage.h"
#include "game/camp/scene/camp_scene.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/shop/boxes/buy_nums_message_box.h"
#include "game/shop/dialog/shop_dialog.h"
#include "game/shop/goods/shop_normal_grid.h"
#include "game/shop/goods/shop_normal_item.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "game/shop/model/store/store_manager.h"
#include "game/shop/zeus/shop_zeus_grid.h"
#include "support/player_login.h"
#include "support/test_java.h"
#include "ui/dialogs/buy_success_message_box.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/rect_text_button.h"

namespace vh::test {
namespace {

constexpr int kWaystone = 206;
constexpr int kPack = 3;
constexpr int kPackZeus = 2000;

/// The events that a closed success box posts, in order.
struct Heard : Trackable {
    std::vector<std::string> events;

    void listen() {
        for (const char* name : {MyProtocal::Msg_SyncData, MyProtocal::Msg_PurchaseSuccess,
                                 StoreManager::kAddedValueEvent}) {
            EventUtil::addListener({this, [this, name] { events.push_back(name); }}, name);
        }
    }
};

ShopNormalItem* cellOf(ShopDialog& shop, int typeId) {
    const ItemList goods = shop.getGoodsGrid()->getData();
    for (int index = 0; index < std::ssize(goods); ++index) {
        if (goods[index]->typeId == typeId) return shop.getGoodsGrid()->ItemAtIndex(index);
    }
    return nullptr;
}

void buyPack(GameDriver& game, ShopDialog& shop, int card) {
    shop.setZeusTabOffsetToIndex(card);
    game.wait(0.5f);
    game.tap(shop.getPurchaseButton());
    game.waitUntil([] { return !loading_layer::sharedManager()->getIsShow(); }, "the payment", 30);
}

TEST(Journey, Shop) {
    GameDriver game;
    game.java().store().setOutcome(shell::PretendStore::Outcome::Pay);
    logIn(game, {.patch = R"({"hero": {"level": 8}, "player_info": {"money": 1020, "zeus": 40}})"});
    enterCamp(game);

    // Seven waystones, the coins short by 1850: 19 zeus make them up.
    auto* shop = openDialog<ShopDialog>(ShopDialog::ShopType::Full, false);
    game.tap(cellOf(*shop, kWaystone));
    game.tapKey("purchase");
    auto* quantity = game.waitFor<BuyNumsMessageBox>();
    for (int step = 1; step < 7; ++step) game.tap(quantity->widget("plus"));
    game.tap(quantity->getButtonOk());
    game.waitForKey("pay_for_zenus");
    EXPECT_TRUE(game.showsText("19"));
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    const Json::Value op = game.waitForRequest("CommitShopOps").body["operations"][0];
    EXPECT_EQ(op["op"].asInt(), 1);
    EXPECT_EQ(op["num"].asInt(), 7);
    EXPECT_EQ(op["cost_money"].asInt(), 2870);
    EXPECT_EQ(player().getBackpackData()->querryCountByType(kWaystone), 7);
    EXPECT_EQ(player().getCoin(), 50);
    EXPECT_EQ(player().getZeus(), 21);
    game.backKey();
    game.waitUntilGone<ShopDialog>();

    // Short of zeus, the price check leads to the premium shop.
    purchases().purchase(Price(0, 100), "", "", {});
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    shop = game.waitFor<ShopDialog>();
    game.wait(1);
    EXPECT_EQ(shop->getPackGrid()->getData().size(), 13u);

    // A zeus pack for real money, credited once.
    const int zeus = player().getZeus();
    Heard heard;
    heard.listen();
    buyPack(game, *shop, 1 + kPack);
    const Json::Value order = game.network().last("CreateOrder").body;
    EXPECT_EQ(order["provider"].asInt(), 15);
    EXPECT_EQ(order["giftpack_data"].asInt(), -1);
    game.waitFor<BuySuccessMessageBox>();
    EXPECT_TRUE(game.showsText("+2000"));
    game.wait(1);
    heard.events.clear();
    game.tap(game.find<BuySuccessMessageBox>()->getButtonOk());
    game.waitUntilGone<BuySuccessMessageBox>();
    game.wait(1);
    const std::vector<std::string> inOrder{"sync_data", "purchase_success", "AddedValueReflash"};
    ASSERT_GE(heard.events.size(), 3u);
    EXPECT_EQ(std::vector(heard.events.begin(), heard.events.begin() + 3), inOrder);
    EXPECT_EQ(player().getZeus(), zeus + kPackZeus);

    // The season pass, which runs for 30 days and is not sold twice meanwhile.
    buyPack(game, *shop, 0);
    game.waitFor<BuySuccessMessageBox>();
    game.wait(1);
    game.backKey();
    game.waitUntilGone<BuySuccessMessageBox>();
    game.wait(1);
    EXPECT_TRUE(game.showsTextContaining("30 days left"));
    shop->setZeusTabOffsetToIndex(0);
    game.tap(shop->getPurchaseButton());
    game.waitForKey("sean_alread_purchased");

    // A new login keeps all of it.
    const int zeusAfter = player().getZeus();
    settleRequests(game);
    logInAgain(game);
    EXPECT_EQ(player().getBackpackData()->querryCountByType(kWaystone), 7);
    EXPECT_EQ(player().getZeus(), zeusAfter);
    EXPECT_GT(player().getSeasonPurchaseRemain(), 29 * 86400);
}

}  // namespace
}  // namespace vh::test

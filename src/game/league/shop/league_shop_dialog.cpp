/*
 * Sells and restocks the league shop's goods for contribution, which is the number of league coins
 * in the backpack. A purchase or a refresh changes the backpack and the shop's data at once and
 * sends its request afterwards, so the player sees the effect before the server answers. Both
 * therefore begin with keepWhatARequestMayTake, whose snapshot leaveAsPutOut restores when the
 * reply says that the player is no longer in the league. There is one snapshot, and each new
 * request overwrites it.
 */
#include "game/league/shop/league_shop_dialog.h"

#include <algorithm>
#include <utility>

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "core/net/request.h"
#include "engine/actions/actions.h"
#include "engine/text/ttf_label.h"
#include "game/hud/pop_item.h"
#include "game/items/item_ids.h"
#include "game/league/model/league_manager.h"
#include "game/league/model/league_spell_type.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/inventory_data.h"
#include "game/shop/goods/shop_normal_item.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/lists/descr_panel.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"
#include "util/time_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kRefreshed = 9;
constexpr int kBuyLeagueGoods = 4;

InventoryData& inventory() {
    return *player().getInventoryData();
}

BackPackData& bag() {
    return *player().getBackpackData();
}

int contribution() {
    // Never below 0, so the display and the price check need not deal with a negative count.
    return std::max(bag().getSpecialUsedCount(item_id::kLeagueCoin), 0);
}

}  // namespace

WidgetLayout* LeagueShopDialog::createRootWidget() {
    return loadLayout(json_ui_shop);
}

std::string LeagueShopDialog::getTitleText() const {
    return tr("bt_camp_4_3");
}

bool LeagueShopDialog::init() {
    if (!RefreshedGoodsDialog::init({.tab = &image_campinfo_league_shop,
                                     .refreshCurrency = &image_member_contribution_little})) {
        return false;
    }
    // The panel's former content gives way to a single number, which refreshMemberContribution
    // later updates in place.
    widget("resourcePanel")->removeAllChildren();
    contribution_ = place(
        "resourcePanel",
        ImageNumberPair::create(&image_member_contribution_little, std::to_string(contribution())));
    return true;
}

ItemList LeagueShopDialog::currentGoods() const {
    return inventory().getLeagueShopItems();
}

bool LeagueShopDialog::maySell(const ItemBase& goods) const {
    // Goods of shop level 3 need a LeagueStore skill value of at least 3. A refusal also tells the
    // player why.
    if (player().getLeagueSpellValue(LeagueSpellType::LeagueStore) >= goods.shopLevel) return true;
    Toast::showWarning(tr("league_level_is_too_low"));
    return false;
}

// Buying

void LeagueShopDialog::askForOne(const ItemPtr& goods) {
    PurchaseParam param;
    param.title = tr("purchase");
    param.content = tr("confirm_to_purchase");
    param.contribution = goods->shopPrice;
    // The goods are captured by copy, because the parameter is a reference that may be gone when
    // the box is answered.
    param.callback = {this, [this, goods](BoxResult result) {
                          if (result == BoxResult::Ok) postPurchase(goods, 1);
                      }};
    purchases().purchaseWithContribution(param);
}

void LeagueShopDialog::askForMany(const ItemPtr& goods) {
    PurchaseParam param;
    param.title = tr("purchase");
    param.content = tr("confirm_to_purchase");
    // The price of a single piece; postPurchase multiplies it by the number chosen.
    param.contribution = goods->shopPrice;
    param.callback = {this, [this, goods](BoxResult result) {
                          // The number is read when the box is answered, not when it opens, and
                          // counts only if the choice of number was confirmed as well.
                          if (result == BoxResult::Ok && nums()->confirmed) {
                              postPurchase(goods, nums()->count);
                          }
                      }};
    purchases().purchaseBuyNumsWithContribution(param, nums());
}

void LeagueShopDialog::postPurchase(const ItemPtr& goods, int count) {
    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    // At a price of 30, four pieces cost 120; the same product is taken from the backpack and
    // reported to the server.
    const int cost = goods->shopPrice * count;
    const int index = goods->shopIndex;
    goods->createGUID();

    // Has to come before the coins are taken, or the snapshot would hold the reduced stacks. It
    // also empties stocksBefore_, which is why that is filled further down.
    keepWhatARequestMayTake();
    // Read before the goods are inserted, so that this is the stock to return to.
    const int stockBefore = goods->shopStock;
    OpList spent;
    // If the coins cannot be taken, the purchase ends here: no overlay is shown and nothing is
    // sent.
    if (!bag().reduceItemByTypeID(item_id::kLeagueCoin, cost, spent)) return;
    Json::Value consumed(Json::arrayValue);
    for (Json::Value& op : spent) consumed.append(std::move(op));

    Json::Value placed;
    bool soldOut = false;
    bag().insertRefreshedShopItem(goods, count, placed, soldOut);
    Json::Value itemOps(Json::arrayValue);
    itemOps.append(placed);
    if (soldOut) {
        // The qualified call is needed because the parameter hides the method of the same name.
        // The parameter refers to the callback's own copy, so it stays valid when the list drops
        // its entry.
        std::erase(this->goods(), goods);
        inventory().removeLeagueShopItem(goods);
    }
    stocksBefore_ = {{goods, stockBefore}};

    // Sent alone and read: a member put out of the league meanwhile is refused, and what the
    // purchase placed and took goes back.
    loading_layer::sharedManager()->showLoading(getParent());
    Request("CommitShopOps")
        .addOperation(JsonUtil::object({{"op", kBuyLeagueGoods},
                                        {"commit_time", getCurrentTime()},
                                        {"index", index},
                                        {"num", count},
                                        {"cost", cost},
                                        {"consume_item_ops", consumed},
                                        {"item_ops", itemOps}}))
        .stamp()
        .tag(AsynchManager::kTag)
        .commit({this, &LeagueShopDialog::onPurchaseAnswered});
    // The grid and the contribution are brought up to date without waiting for the reply.
    refreshItems();
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    refreshMemberContribution();
}

void LeagueShopDialog::onPurchaseAnswered(const Reply& reply) {
    // The only code for which the purchase is taken back; leaveAsPutOut also hides the overlay.
    if (reply.code() == LeagueManager::kNotInLeague) return leaveAsPutOut();
    loading_layer::sharedManager()->hideLoading();
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
}

// Refreshing

int LeagueShopDialog::refreshPrice() const {
    return player().getRefreshEquipPriceInLeagueStore();
}

void LeagueShopDialog::showFreeRefresh(bool free) {
    getRefreshButton()->showNotify(free);
}

void LeagueShopDialog::refreshBtnCallback() {
    const int price = player().getRefreshEquipPriceInLeagueStore();
    // A free refresh has the price 0 and passes even without any contribution, since 0 is not less
    // than 0.
    if (contribution() < price) return Toast::showWarning(tr("contribution_not_enough"));

    SoundManager::sharedManager()->playCampSfx(CampSfx::TidyBackpack);
    // A refresh needs no question.
    postRefresh(price);
    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
}

void LeagueShopDialog::postRefresh(int price) {
    // Must precede the next line, because the snapshot includes the count of free refreshes that
    // is about to become 0.
    keepWhatARequestMayTake();
    player().setLeagueStoreFreeRefreshCount(0);
    loading_layer::sharedManager()->showLoading(getParent());

    OpList spent;
    // A price of 50 takes 50 coins and is sent with "free" 0. A price of 0 takes none, so the list
    // of operations stays empty and "free" is 1.
    if (price > 0) bag().reduceItemByTypeID(item_id::kLeagueCoin, price, spent);
    Json::Value itemOps(Json::arrayValue);
    for (Json::Value& op : spent) itemOps.append(std::move(op));

    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    Request("RefreshLeagueShop", {{"cost", price}, {"free", price < 1 ? 1 : 0}})
        .set("item_ops", itemOps)
        .stamp()
        .tag(AsynchManager::kTag)
        .commit({this, &LeagueShopDialog::onRequestCompleted});
    refreshMemberContribution();
}

void LeagueShopDialog::onRequestCompleted(const Reply& reply) {
    // New goods are accepted only with this code and an actual array; otherwise the shop keeps
    // what it lists.
    if (reply.code() == kRefreshed && reply["shop_equips"].type() == Json::arrayValue) {
        inventory().refreshLeagueItemsFromJson(reply["shop_equips"]);
        refreshItemGrid();
    } else if (reply.code() == LeagueManager::kNotInLeague) {
        return leaveAsPutOut();
    }
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
}

void LeagueShopDialog::keepWhatARequestMayTake() {
    bagBefore_.clear();
    // Empty slots are recorded too, so that a place in the snapshot is also the slot's index in
    // the backpack.
    for (int index = 0; index < bag().getOpenCount(); ++index) {
        const ItemPtr item = bag().getItem(index);
        // The count is kept beside the pointer because the item itself is changed when a stack
        // shrinks or grows; the pointer alone would show the new number.
        bagBefore_.emplace_back(item, item ? item->count : 0);
    }
    shopBefore_ = inventory().getLeagueShopStock();
    stocksBefore_.clear();
    freeRefreshesBefore_ = inventory().getShopFreeRefreshLeagueCount();
}

void LeagueShopDialog::leaveAsPutOut() {
    // The member was put out of the league while the shop was open: nothing was bought, restocked
    // or paid, and the shop is for members only.
    giveBackWhatTheRequestTook();
    loading_layer::sharedManager()->hideLoading();
    leagues().reportPutOut();
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    toFadeOut();
}

void LeagueShopDialog::giveBackWhatTheRequestTook() {
    const auto kept = std::exchange(bagBefore_, {});
    for (int index = 0; index < std::ssize(kept); ++index) {
        const auto& [item, count] = kept[index];
        // A slot that still holds the same item needs only its count back: a stack cut from 10 to
        // 4 returns to 10. If the stack was used up, or something was placed in an empty slot, the
        // pointers differ and the slot's former content is put back.
        if (bag().getItem(index) != item) {
            bag().removeItem(index);
            bag().addItem(item, index);
        }
        if (item) item->count = count;
    }
    // Holds an entry after a purchase only; after a refresh the list is empty and no stock is
    // touched.
    for (const auto& [goods, stock] : std::exchange(stocksBefore_, {})) goods->shopStock = stock;
    // Equipment takes its own grid and leaves its shop data behind: the next restock or login
    // lists it again.
    ItemList shop = std::exchange(shopBefore_, {});
    std::erase_if(shop, [](const ItemPtr& goods) { return !goods->inShop; });
    inventory().setLeagueShopStock(std::move(shop));
    player().setLeagueStoreFreeRefreshCount(freeRefreshesBefore_);
    refreshMemberContribution();
}

void LeagueShopDialog::refreshMemberContribution() {
    contribution_->setString(std::to_string(contribution()));
}

void LeagueShopDialog::onSyncData() {
    RefreshedGoodsDialog::onSyncData();
    // The backpack may have changed outside this dialog, so the number is read anew with each
    // sync.
    refreshMemberContribution();
}

}  // namespace vh

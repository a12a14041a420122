/*
 * Starts purchases for the shop and applies their outcome to the player. purchaseByTypeID notes
 * the zeus held, covers the screen and hands the request to the current store, which later calls
 * purchaseSuccess or purchaseFailed. On success the balances and bonus are taken from the reply,
 * and the gain shown is the new balance less lastZeus_. Events and follow-up messages wait until
 * the player confirms the box.
 */
#include "game/shop/model/store/store_manager.h"

#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/login_state.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "core/shared_map_manager.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/activities/activities_manager.h"
#include "game/shop/model/gift_packs/gift_pack_data.h"
#include "game/shop/model/shop_hooks.h"
#include "game/shop/model/store/provider_helper.h"
#include "ui/dialogs/buy_success_message_box.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "util/hstring.h"
#include "util/log.h"

namespace vh {
namespace {

constexpr int kPaymentTimeout = 300;

constexpr float kZeusOfPack[] = {200, 400, 1000, 2000, 3000, 6000, 10000, 18000};
// Picture numbers start at 1, and products that are not zeus packs share those of the packs: index
// 9 shows ui_precious_zeus3.
constexpr int kPictureOfProduct[product::kCount] = {1, 2, 3, 4, 5, 6, 7, 8, 8, 3, 4, 5, 6, 7, 1, 1};

void readAccumulations(const Reply& reply) {
    BasicData& own = *player().getOwnData();

    // -1 marks a missing field, so that a sum of 0 is still taken over while an absent one leaves
    // the old value.
    if (const int sum = JsonUtil::getInt(reply, "accum_sum", -1); sum != -1) own.setAccumZenus(sum);
    if (const int today = JsonUtil::getInt(reply, "accum_sum_day", -1); today != -1) {
        own.setDailyAccumZeus(today);
        own.setDailyAccumTimestamp(player().getServerTime());
    }
}

void takeBonus(const Json::Value& bonus) {
    BackPackData& bag = *player().getBackpackData();

    bag.updateJson(JsonUtil::member(bonus, "item_ops"));
    for (const ItemPtr& item :
         BackPackData::readRemainItems(JsonUtil::member(bonus, "remain_items"))) {
        bag.pushRemainItem(item);
    }
}

void recordPurchase(const StoreData& order) {
    // An order outside a gift pack finds no state here, and nothing is counted.
    if (GiftPackState* pack = playerGiftPacks().find(order.giftPackId)) ++pack->buyCount;

    player().setIsFirstPurchase(false);
    if (order.product == product::kFirstPurchase) {
        blackboard().putValue(MyProtocal::kIsFirstPurchase, 1);
        player().setFirstPurchased();
    }
    if (order.product == product::kSeason) {
        player().setSeasonPurchaseRemain(product::kSeasonSeconds);
    }
}

}  // namespace

StoreManager* StoreManager::SharedManager() {
    static StoreManager manager;
    return &manager;
}

float StoreManager::getIAPZeusBase(ProductIndex index) {
    return product::entryOf(kZeusOfPack, index);
}

// Null when the camp is not shown, has no child with that tag, or the child is not a ShopFront, so
// callers must check.
ShopFront* StoreManager::getShopDialog() {
    const engine::Node* camp = shopHooks().campInterface();
    return camp ? dynamic_cast<ShopFront*>(camp->getChildByTag(ShopFront::kTagInCamp)) : nullptr;
}

void StoreManager::freshPrice() {
    logInfo("PI_MAX:%d", product::kCount);
    for (ProductIndex index = 0; index < product::kCount; ++index) {
        _dollarToZeus[index] = {ProviderHelper::getMainStoreHelper()->price(index),
                                getIAPZeusBase(index)};
    }
}

void StoreManager::noteZeusHeld() {
    lastZeus_ = player().getZeus();
}

void StoreManager::purchaseByTypeID(ProductIndex index, int promotion, engine::Node* node,
                                    const std::string& giftPackId, int giftPackData) {
    // Must come before the purchase begins, or the gain would be measured from the wrong balance.
    noteZeusHeld();
    loading_layer::sharedManager()->showLoading(node, kPaymentTimeout);
    ProviderHelper::getInstance()->beginPurchase(
        {index, promotion, giftPackId, giftPackData, player().getPlayerId()});
}

void StoreManager::purchaseSuccess(const Reply& reply, const OrderPtr& order) {
    // Lifts the hold that c2s_checkReceipt put on the reports; a polled order arrives without
    // having set it.
    AsynchManager::Instance()->setwait(false);
    logInfo("_lastZeus = %d", lastZeus_);
    hideWaitOverlay();

    readAccumulations(reply);
    order->deliveredByMail = reply.has("mail");
    player().getPlayInfoData()->readBalances(reply);
    takeBonus(reply["bonus"]);

    // Needs the balances read above: with 500 zeus noted and 700 in the reply, the box shows 200.
    showBuySuccessInIos(order, player().getZeus() - lastZeus_);
    recordPurchase(*order);
}

void StoreManager::showBuySuccessInIos(const OrderPtr& order, int zeusGained) {
    const ProductIndex index = order->product;
    const std::string picture =
        HString::format("ui_precious_zeus%d", product::entryOf(kPictureOfProduct, index));

    // The callback shares the order, which may have been replaced by the time the player confirms.
    BuySuccessMessageBox::showConfirm(tr("buy_success"), "",
                                      {this, [this, order] { realConfirmBuyZeusCallback(*order); }},
                                      {zeusGained, BuySuccessMessageBox::BUYTYPE::Zeus, picture,
                                       product::isZeusPack(index), index});

    blackboard().putValue(MyProtocal::kPurchasePackId, order->giftPackId);
    blackboard().putValue(MyProtocal::kPurchaseProduactId, index);
}

void StoreManager::realConfirmBuyZeusCallback(const StoreData& order) {
    player().enableGiftPetWhenPurchase(order.product, false);
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    EventUtil::postEvent(MyProtocal::Msg_PurchaseSuccess);
    EventUtil::postEvent(kAddedValueEvent);

    if (order.product == product::kFirstPurchase) {
        ActivitiesManager& activities = *ActivitiesManager::getInstance();
        activities.markAcitivityInactive(activities.getActivity(ActivityType::FirstPurchase));
    }
    // Noted in purchaseSuccess, because the reply is no longer at hand here.
    if (order.deliveredByMail) {
        MyMessageBox::showMessage(tr("network_title"), tr("items_mlm_sended_to_mail"));
    }
}

void StoreManager::purchaseFailed(int code) {
    // After a logout a late failure is dropped without a message.
    if (!LoginState::instance().isLoggedIn()) return;

    hideWaitOverlay();
    // A cancelled purchase just uncovers the screen, as the player knows of it.
    if (code == kPurchaseFailed) {
        MyMessageBox::showMessage(tr("network_title"), tr("purchase_failed"));
    }
}

}  // namespace vh

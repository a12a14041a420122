/*
 * Completes payments without first asking the server for an order. In the receipt stores
 * `purchaseComplete` works out the product from the store's answer, and `sendReceipt` ties the
 * receipt to an order and has the server check it. `StoreHelperDanJi` sends no receipt: it records
 * the sale on the device and credits the goods itself. All of them work on `order_`, which may be
 * empty or belong to another product when an answer arrives.
 */
#include "game/shop/model/store/receipt_stores.h"

#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "core/app_config.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "engine/services/user_defaults.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/store/store_manager.h"
#include "platform/java/java_bridge.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "util/log.h"

namespace vh {

ReceiptStore::ReceiptStore(Provider provider, const char* callbackKey)
    : StoreHelper(provider, kByReceipt, callbackKey, "") {
    // Listening starts with construction, not with a purchase, because a receipt from an earlier
    // run can arrive before anything is bought.
    listenForAnswer(true);
}

ProductIndex ReceiptStore::indexOf(const std::string& id) const {
    for (ProductIndex index = 0; index < product::kCount; ++index) {
        // A product that the store lacks has an empty id, so an empty `id` must not be compared or
        // it would match that product.
        if (!id.empty() && productId(index) == id) return index;
    }
    return -1;
}

bool ReceiptStore::isPaid(Text result) {
    if (result == "success") return true;

    // Any word but "success" and "cancel" counts as a failure.
    StoreManager::SharedManager()->purchaseFailed(result == "cancel" ? kPurchaseCancelled
                                                                     : kPurchaseFailed);
    return false;
}

void ReceiptStore::sendReceipt(ProductIndex index, Json::Value receipt) {
    // The open order is used only if it is for this product and has no receipt yet. While product
    // 3 is open, a receipt for product 5 gets an order of its own, and so does a second receipt
    // for product 3, which would otherwise overwrite the first.
    if (!order_ || order_->product != index || !order_->receipt.isNull()) {
        order_ = std::make_shared<StoreData>(*this, PurchaseRequest{.product = index});
        restoreGiftpack(*order_);
        StoreManager::SharedManager()->noteZeusHeld();
    }

    order_->receipt = std::move(receipt);
    c2s_checkOrder(order_);
}

void QuotedPrices::read(const StoreHelper& store, const std::string& country,
                        const std::string& prices) {
    // The prices are used as yuan, so quotes from elsewhere are dropped and those read earlier
    // stay.
    if (country != "CN") return;

    const Json::Value quotes = JsonUtil::GetJsonFromString(prices);
    for (ProductIndex index = 0; index < product::kCount; ++index) {
        const std::string id = store.productId(index);
        // A product without an id or a quote gets no entry, and `get` then answers with the
        // caller's fallback.
        if (!id.empty() && JsonUtil::has(quotes, id)) {
            prices_[index] = HString(JsonUtil::ParseAsString(quotes[id])).to<float>();
        }
    }
}

float QuotedPrices::get(ProductIndex index, float fallback) const {
    const auto found = prices_.find(index);
    return found == prices_.end() ? fallback : found->second;
}

StoreHelperIOS* StoreHelperIOS::getInstance() {
    static StoreHelperIOS store;
    return &store;
}

float StoreHelperIOS::yuanPrice(ProductIndex index) const {
    return quoted_.get(index, StoreHelper::yuanPrice(index));
}

void StoreHelperIOS::beginPurchase(const PurchaseRequest& request) {
    logInfo("android test purchase");
    // Opened first, so that `sendReceipt` finds a fresh order for this product and does not build
    // one as for an earlier run.
    openOrder(request);
    sendReceipt(request.product, productId(request.product));
}

void StoreHelperIOS::purchaseComplete(Text result, Text data) {
    if (result != "success") {
        // After a failure `data` is an error number, not JSON.
        return StoreManager::SharedManager()->purchaseFailed(HString(data).to<int>());
    }

    const Json::Value answer = JsonUtil::GetJsonFromString(data);
    // "type" is already the product index, so no id has to be looked up.
    sendReceipt(JsonUtil::getInt(answer, "type"), JsonUtil::getString(answer, "receipt"));
}

StoreHelperGoogle* StoreHelperGoogle::getInstance() {
    static StoreHelperGoogle store;
    return &store;
}

std::string StoreHelperGoogle::productId(ProductIndex index) const {
    if (productName(index).empty()) return {};
    // Product 1 has an id of its own, which leaves number 1 to product 0. From 2 on the number is
    // the index: product 5 ends in ".5".
    if (index == 1) return "com.marrowdyne.varnhollow.m1";
    return HString::format("com.marrowdyne.varnhollow.%d", index == 0 ? 1 : index);
}

void StoreHelperGoogle::purchase() {
    const std::string requestCode = "1001";
    const std::string key = appConfig().getValue("store.google_key");
    callJava(kJavaMainClass, "startPayGooglePlay", productId(order_->product), requestCode, key);
}

void StoreHelperGoogle::purchaseComplete(Text result, Text data) {
    if (!isPaid(result)) return;

    const Json::Value answer = JsonUtil::GetJsonFromString(data);
    const std::string id = JsonUtil::getString(answer, "productId");
    sendReceipt(indexOf(id),
                JsonUtil::object({{"productId", id},
                                  {"token", JsonUtil::getString(answer, "purchaseToken")},
                                  {"rawmsg", data}}));
}

StoreHelperAmazon* StoreHelperAmazon::getInstance() {
    static StoreHelperAmazon store;
    return &store;
}

void StoreHelperAmazon::purchaseComplete(Text result, Text data) {
    if (!isPaid(result)) return;

    const Json::Value answer = JsonUtil::GetJsonFromString(data);
    const std::string id = JsonUtil::getString(answer, "productID");
    // The answer's own spellings are turned into the field names that the Google receipt uses, and
    // the user's id is added.
    sendReceipt(indexOf(id),
                JsonUtil::object({{"productId", id},
                                  {"token", JsonUtil::getString(answer, "receiptID")},
                                  {"user_id", JsonUtil::getString(answer, "amazonUserID")}}));
}

StoreHelperDanJi* StoreHelperDanJi::getInstance() {
    static StoreHelperDanJi store;
    return &store;
}

float StoreHelperDanJi::yuanPrice(ProductIndex index) const {
    return quoted_.get(index, StoreHelper::yuanPrice(index));
}

std::string StoreHelperDanJi::boughtKey() const {
    // Counts from one, as the Java call in `purchase` does: product 0 is "p1". Sales are
    // remembered under these names, so changing them would forget what was bought.
    return HString::format("p%d", order_->product + 1);
}

void StoreHelperDanJi::beginPurchase(const PurchaseRequest& request) {
    openOrder(request);
    purchase();
}

void StoreHelperDanJi::purchase() {
    if (engine::UserDefaults::instance().getBool(boughtKey())) {
        // No answer will come for a product already sold, so the overlay has to be hidden here.
        hideWaitOverlay();
        MyMessageBox::showMessage(tr("network_title"), tr("danji_1"));
        return;
    }

    listenForAnswer(false);
    callJava(kJavaMainClass, "miguPurchaseByProductId", order_->product + 1);
}

void StoreHelperDanJi::purchaseComplete(Text result, Text /*data*/) {
    constexpr int kGiftedNightmares = 50;

    hideWaitOverlay();
    // The product is read from the order, so without one nothing can be credited. The overlay is
    // gone by now, whatever the result.
    if (result != "success" || !order_) return;
    // Set only after a success, so a payment that was cancelled can be tried again.
    engine::UserDefaults::instance().setBool(boughtKey(), true);

    const ProductIndex index = order_->product;
    if (index == product::kFirstPurchase) {
        player().getArmyData()->addWarrior(ClassType::Get("nightmare_none"), kGiftedNightmares);
        EventUtil::postEvent(MyProtocal::Msg_SetLayout);
        player().setFirstPurchased();
    }
    // The stand-alone store gives the season purchase's days for its second product, which in
    // this edition is the weekly purchase (the season purchase itself is `product::kSeason`);
    // kept as the store has always given it.
    if (index == 1) player().setSeasonPurchaseRemain(product::kSeasonSeconds);

    // An index past the table's end gives an empty entry instead of a read out of range. The cast
    // below drops any fraction.
    const float zeus = product::entryOf(StoreManager::SharedManager()->_dollarToZeus, index).zeus;
    Purse().gainZeus(static_cast<int>(zeus)).store();
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    EventUtil::postEvent(MyProtocal::Msg_PurchaseSuccess);
}

}  // namespace vh

/*
 * Carries an order from the request to the server's verdict, along the steps that a store's
 * Protocol switches on. With kPolled the server creates the order, the payment runs, and
 * OrderStatus is asked until it reports the order paid. With kByReceipt a record precedes the
 * payment, and the receipt is saved, sent, and dropped from storage once judged. Both paths end in
 * s2c_checkReceipt, which settles an order once. order_ is the current purchase, while requests
 * under way hold their own pointer, so a late answer still finds its order.
 */
#include "game/shop/model/store/store_helper.h"

#include <string_view>

#include "core/login_state.h"
#include "core/net/asynch_manager.h"
#include "core/net/http_manager.h"
#include "core/net/request.h"
#include "core/net/secrets.h"
#include "core/services/platform_callback_helper.h"
#include "engine/base/scheduler.h"
#include "engine/services/user_defaults.h"
#include "game/player/model/data_manager.h"
#include "game/shop/model/store/store_manager.h"
#include "ui/notices/loading_layer.h"
#include "util/hstring.h"
#include "util/log.h"

namespace vh {

using engine::Scheduler;
using engine::UserDefaults;

namespace {

enum class OrderStatus { Unpaid = 0, Paid = 1 };
// Values of the reply's ack code. s2c_checkOrder writes 54 into a paid answer, so that
// s2c_checkReceipt takes it for a verdict.
enum class Verdict { Verified = 54, Rejected = 55 };

constexpr const char* kPendingKey = "purchaseJsonHelper";
constexpr const char* kPollTimer = "poll";
constexpr float kPollSeconds = 3;
// Counts the first answer too: with prompt answers, polls follow it at 3, 6, 9 and 12 seconds, and
// the last of them gives up.
constexpr int kMostUnpaidAnswers = 5;

struct OlderProduct {
    std::string_view name;
    float dollars = 0;
    float yuan = 0;
};

// Looked up by position: index 2 is zeus_4_99, at 4.99 dollars and 30 yuan. Moving a row changes
// what an index sells.
constexpr OlderProduct kOlderProducts[] = {
    {"zeus_1_99", 0.99f, 12},         {"zeus_9_99_2", 9.99f, 68},
    {"zeus_4_99", 4.99f, 30},         {"zeus_9_99", 9.99f, 68},
    {"zeus_24_99", 19.99f, 128},      {"zeus_49_99", 49.99f, 328},
    {"zeus_99_99", 99.99f, 648},      {"zeus_4_99_gift", 4.99f, 30},
    {"zeus_9_99_gift", 9.99f, 68},    {"zeus_24_99_gift", 24.99f, 163},
    {"zeus_49_99_gift", 49.99f, 328}, {"zeus_99_99_gift", 99.99f, 648},
    {"zeus_1_99_gift", 1.99f, 12},    {"zeus_19_99_gift", 19.99f, 128},
    {"zeus_29_99_gift", 29.99f, 198},
};

void logJson(const char* label, const Json::Value& json) {
    logInfo("%s:%s", label, JsonUtil::toStyledString(withoutSecrets(json)).c_str());
}

Json::Value loadPending() {
    const Json::Value stored =
        JsonUtil::GetJsonFromString(UserDefaults::instance().getString(kPendingKey));
    return JsonUtil::elements(stored);
}

// Replaces the whole list, so callers load it, change it and store it again.
void storePending(const Json::Value& orders) {
    UserDefaults::instance().setString(kPendingKey, JsonUtil::toStyledString(orders));
    UserDefaults::instance().flush();
}

}  // namespace

std::string StoreHelper::productName(ProductIndex index) {
    return std::string(product::entryOf(kOlderProducts, index).name);
}

std::string StoreHelper::productId(ProductIndex index) const {
    const std::string name = productName(index);
    // An unknown product keeps an empty id; the prefix alone would look like a real one.
    return name.empty() ? name : "com.quistrel.varnhollow." + name;
}

float StoreHelper::price(ProductIndex index) const {
    return product::entryOf(kOlderProducts, index).dollars;
}

float StoreHelper::yuanPrice(ProductIndex index) const {
    return product::entryOf(kOlderProducts, index).yuan;
}

// The qualified call skips virtual dispatch: a store that overrides yuanPrice still gets the older
// table's yuan here, unless it overrides this method too.
float StoreHelper::dorvaPrice(ProductIndex index) const {
    return StoreHelper::yuanPrice(index);
}

float StoreHelper::xinjiapoPrice(ProductIndex index) const {
    return StoreHelper::yuanPrice(index);
}

int StoreHelper::taiwanPrice(ProductIndex index) const {
    return static_cast<int>(StoreHelper::yuanPrice(index));
}

// Up to the payment

void StoreHelper::beginPurchase(const PurchaseRequest& request) {
    openOrder(request);
    c2s_createOrder();
}

// Replaces the current order without cancelling the requests of the previous one.
void StoreHelper::openOrder(const PurchaseRequest& request) {
    order_ = std::make_shared<StoreData>(*this, request);
    recordGiftpack(*order_);
}

void StoreHelper::c2s_createOrder() {
    if (!protocol_.useCreateOrder) return c2s_buyZesuRecord();

    const Request request("CreateOrder", {{"product_id", productId(order_->product)},
                                          {"giftpack_id", order_->giftPackId},
                                          {"giftpack_data", order_->giftPackData},
                                          {"provider", provider_}});
    logJson("c2s_createOrder", request.body());
    // The handler keeps the order it was sent for, as order_ may be a newer purchase by the time
    // the answer comes.
    request.commit(
        {this, [this, order = order_](const Reply& reply) { s2c_createOrder(reply, order); }});
}

void StoreHelper::s2c_createOrder(const Reply& reply, const OrderPtr& order) {
    logJson("s2c_createOrder", reply);
    // A purchase that was replaced before its payment began is not paid for.
    if (order != order_) return;
    if (reply.code() != 0) return StoreManager::SharedManager()->purchaseFailed(kPurchaseFailed);

    // The id must be in place before the payment starts, since a store may pass it to its Java
    // side and OrderStatus asks by it.
    order->orderId = reply.get<std::string>("order_id");
    c2s_buyZesuRecord();
}

// Leads to purchase() either way: at once without a record, else when the record's answer arrives,
// whose content is not read.
void StoreHelper::c2s_buyZesuRecord() {
    if (!protocol_.useBuyZeusRecord) return purchase();

    Request::anonymous("BuyZeusRecord")
        .set("product_id", productId(order_->product))
        .set("player_id", order_->playerId)
        .set("guid", HttpManager::createUUID())
        .set("promotion", order_->promotion)
        .set("giftpack_id", order_->giftPackId)
        .set("giftpack_data", order_->giftPackData)
        .tag("StoreManagerPurchase")
        .commit({this, &StoreHelper::s2c_buyZeusRecord});
}

void StoreHelper::listenForAnswer(bool keep) {
    PlatformCallbackHelper::shareManager()->registerCallback(
        callbackKey_, {this, &StoreHelper::purchaseComplete}, keep);
}

// A success here starts the check with the server; nothing is credited yet. order_ is null until a
// first purchase is opened, and then a success is just logged.
void StoreHelper::purchaseComplete(Text result, Text data) {
    logInfo("%s:%s,%s", logTag_, result.c_str(), data.c_str());

    if (result == "success" && order_) c2s_checkOrder(order_);
    if (result == "fail") StoreManager::SharedManager()->purchaseFailed(kPurchaseFailed);
    if (result == "cancel") StoreManager::SharedManager()->purchaseFailed(kPurchaseCancelled);
}

// Polling

void StoreHelper::c2s_checkOrder(const OrderPtr& order) {
    if (!protocol_.useOrderStatus) return c2s_checkReceipt(order);

    Request("OrderStatus", {{"order_id", order->orderId}})
        .commit({this, [this, order](const Reply& reply) { s2c_checkOrder(reply, order); }});
}

void StoreHelper::s2c_checkOrder(const Reply& reply, const OrderPtr& order) {
    logJson("s2c_checkOrder", reply);
    // Slow polls can overlap. An unpaid answer that comes after the verdict would otherwise be
    // counted, and could start the timer again.
    if (order->settled) return;

    // An answer that says neither paid nor unpaid counts as unpaid: else the wait would hang on
    // until its timeout. The polls end in a message, and a payment that the server learns of later
    // is credited at the next login.
    if (reply.code() != 0 || reply.get<OrderStatus>("order_status") != OrderStatus::Paid) {
        return countUnpaidAnswer(order);
    }

    stopPolling(order);
    // The copy gets the code of a verified receipt, so that a paid order is settled by the same
    // code as a receipt.
    Json::Value verified = reply.json();
    verified[NetParams::kAckCode] = static_cast<int>(Verdict::Verified);
    s2c_checkReceipt(verified, order);
}

void StoreHelper::countUnpaidAnswer(const OrderPtr& order) {
    logInfo("checkFailCount:%d", ++order->unpaidAnswers);

    if (order->unpaidAnswers == 1) {
        // polled_ owns the order while its timer runs. The timer is keyed by the order's address
        // and its callback holds just a weak pointer, so an order replaced by the next purchase
        // could otherwise be freed between polls.
        polled_.push_back(order);
        const auto poll = [this, weak = std::weak_ptr(order)] { c2s_checkOrder(weak.lock()); };
        // A sixth answer, from a poll still under way, matches neither branch, so the failure is
        // reported once.
        Scheduler::get().schedule(order.get(), kPollTimer, {order.get(), poll}, kPollSeconds);
    } else if (order->unpaidAnswers == kMostUnpaidAnswers) {
        stopPolling(order);
        StoreManager::SharedManager()->purchaseFailed(kPurchaseFailed);
    }
}

void StoreHelper::stopPolling(const OrderPtr& order) {
    Scheduler::get().unschedule(order.get(), kPollTimer);
    std::erase(polled_, order);
}

// The temporary pointer matters: a reference to polled_.back() would point into the vector while
// std::erase rearranges it. Each pass removes an order, so the loop ends.
void StoreHelper::stopPolling() {
    while (!polled_.empty()) stopPolling(OrderPtr(polled_.back()));
}

// Receipts

void StoreHelper::c2s_checkReceipt(const OrderPtr& order) {
    AsynchManager::Instance()->flush();
    // Set before saving, because removePurchase later finds the stored entry by this id.
    if (order->orderId.empty()) order->orderId = HttpManager::createUUID();
    // Saved ahead of the session check and the request, so that a payment reported while logged
    // out, or one whose answer is lost, is still there for the next login.
    savePurchase(*order);
    if (LoginState::instance().getSessionID().empty()) return;

    // A receipt carries the coins alone: the zeus are what the server is about to credit.
    Request request(NetParams::kBuyZeus, {{"player_money", player().getCoin()},
                                          {"promotion", order->promotion},
                                          {"giftpack_id", order->giftPackId},
                                          {"giftpack_data", order->giftPackData},
                                          {"provider", provider_},
                                          {"client_order_id", order->orderId},
                                          {"receipt", order->receipt}});
    request.set("player_id", order->playerId).stamp().tag("c2s_purchase_complete");
    logJson("c2s_checkReceipt", request.body());
    request.send({this, [this, order](const Reply& reply) { s2c_checkReceipt(reply, order); }});

    // The totals of any report sent meanwhile would undo the purchase.
    AsynchManager::Instance()->setwait(true);
}

void StoreHelper::s2c_checkReceipt(const Reply& reply, const OrderPtr& order) {
    logJson("s2c_checkReceipt", reply);

    // Without a verdict the receipt stays pending, for the next login to hand over.
    const auto verdict = reply.code<Verdict>();
    if (order->settled || (verdict != Verdict::Verified && verdict != Verdict::Rejected)) return;

    // Set before the purchase is applied, so that a further answer for this order is dropped and
    // nothing is credited twice.
    order->settled = true;
    // Both verdicts are final: a rejected receipt is not handed over again at the next login
    // either.
    removePurchase(*order);

    if (verdict == Verdict::Verified) {
        StoreManager::SharedManager()->purchaseSuccess(reply, order);
        if (reply.get<int>("is_sandbox") != 1) trackOrder(reply, *order);
    } else {
        hideWaitOverlay();
        HttpManager::sharedHttpManager()->showErrorMsg(
            JsonUtil::toStyledString(withoutSecrets(reply)), true);
    }
}

// What outlasts the process

void StoreHelper::savePurchase(const StoreData& order) const {
    if (!protocol_.savePending) return;

    Json::Value pending = loadPending();
    pending.append(order.toJson());
    storePending(pending);
}

void StoreHelper::removePurchase(const StoreData& order) const {
    if (!protocol_.savePending) return;

    // Rebuilds the list without the entries of this id. From A, B, A, removing A leaves B.
    Json::Value others = JsonUtil::array();
    for (const Json::Value& entry : loadPending()) {
        if (JsonUtil::getString(entry, "client_order_id") != order.orderId) others.append(entry);
    }
    storePending(others);
}

// Storage stays untouched here, so a login that fails loses nothing; the entries go in
// restorePurchaseSuccessWhenLogin. Clearing restored_ first keeps a repeated attempt from tracking
// an order twice.
void StoreHelper::setPurchaseInfoWhenLogin(Json::Value& purchases) {
    const Json::Value pending = loadPending();
    logJson("purchaseString", pending);

    restored_.clear();
    for (const Json::Value& entry : pending) {
        purchases.append(entry);
        if (OrderPtr order = StoreData::createfromJson(entry)) restored_.push_back(order);
    }
}

void StoreHelper::restorePurchaseSuccessWhenLogin() {
    // The exchange empties restored_ before the loop, so a second call finds nothing. The orders
    // are tracked with a null reply, which an override of trackOrder must accept.
    for (const OrderPtr& order : std::exchange(restored_, {})) {
        order->getHelper()->trackOrder(Json::Value(), *order);
        order->getHelper()->removePurchase(*order);
    }
}

// Keeps one record per product: buying the same product again overwrites the previous one.
void StoreHelper::recordGiftpack(const StoreData& order) {
    UserDefaults& stored = UserDefaults::instance();
    stored.setInt(HString::format("purchase_%d_tmp", order.product), order.promotion);
    stored.setString(HString::format("purchase_%d_kind", order.product), order.giftPackId);
    stored.setInt(HString::format("purchase_%d_data", order.product), order.giftPackData);
    stored.setInt(HString::format("purchase_%d_player", order.product), order.playerId);
    stored.flush();
}

// The caller must set order.product first, as it is part of all four keys. Without a record, the
// gift pack data is -1 and the player is the current one.
void StoreHelper::restoreGiftpack(StoreData& order) {
    const UserDefaults& stored = UserDefaults::instance();
    order.promotion = stored.getInt(HString::format("purchase_%d_tmp", order.product));
    order.giftPackId = stored.getString(HString::format("purchase_%d_kind", order.product));
    order.giftPackData = stored.getInt(HString::format("purchase_%d_data", order.product), -1);
    order.playerId =
        stored.getInt(HString::format("purchase_%d_player", order.product), player().getPlayerId());
}

}  // namespace vh

/*
 * Serves most regional stores with one class and a table of profiles. `find` turns a store number
 * into a store built from its row, whose ids and prices are used where the row has them, with
 * `StoreHelper` as the fallback. Kakao and YiJie start a purchase in their own way and so have
 * classes of their own. YiJie asks the server about the order again and again, then reports
 * through `purchaseComplete` like a store that answers itself.
 */
#include "game/shop/model/store/regional_stores.h"

#include <map>
#include <string_view>

#include "core/net/request.h"
#include "engine/base/scheduler.h"
#include "platform/java/java_bridge.h"
#include "util/log.h"

namespace vh {
namespace {

using enum StoreProvider;

// Ordered by product index. Index 15 lies past the end, and `entryOf` makes it 0.
constexpr float kYuanPrices[] = {6, 30, 30, 60, 120, 300, 600, 30, 60, 150, 300, 600, 12, 120, 180};
constexpr float kYiJieAskSeconds = 5;

std::string mainlandId(ProductIndex index) {
    const std::string name = index == 1 ? "zeus_9_99_2e" : StoreHelper::productName(index);
    // A product without a name stays empty, so that `productId` falls back to the usual id instead
    // of sending a bare prefix.
    return name.empty() ? name : "com.quistrel.varnhollow." + name + ".cn";
}

/// Empty where the usual id holds.
std::string aliId(ProductIndex index) {
    constexpr std::string_view kIds[] = {"001", "004", "002", "003", "", "", "",   "006",
                                         "007", "",    "",    "",    "", "", "005"};
    // The ids do not follow the index: product 1 is "004" and product 2 is "002". Product 4 is
    // empty and takes the usual id.
    return std::string(product::entryOf(kIds, index));
}

std::string kakaoId(ProductIndex index) {
    constexpr std::string_view kIds[] = {"0001", "0007",          "0002", "0003", "0004",
                                         "0005", "0006",          "0009", "0010", "24.99_not_use",
                                         "0013", "99.99_not_use", "0008", "0011", "0012"};
    return std::string(product::entryOf(kIds, index));
}

// The key is the number by which `find` looks a store up; the first field of the row is the number
// the store passes to `StoreHelper`. A row that names no id function leaves it null, which
// `productId` tests for.
const std::map<StoreProvider, RegionalStore::Profile> kProfiles = {
    {PP, {PP, "purchase_pp", "pp", nullptr, mainlandId, false}},
    {Migu, {Migu, "purchase_migu", "migu", "migu"}},
    {Ali, {Ali, "purchase_ali", "ali", "migu", aliId}},
    {WPay, {WPay, "purchase_wpay", "wPay", "willPay"}},
    {Mumayi, {Mumayi, "purchase_mumayi", "mumayi", "mumayi"}},
    {ASDK, {ASDK, "purchase_asdk", "asdk ", "asdk", mainlandId}},
    // The server knows this one by its neighbour's number.
    {Vivo, {YiJie, "purchase_vivo", "vivo "}},
};

}  // namespace

RegionalStore* RegionalStore::find(Provider provider) {
    static std::map<Provider, RegionalStore> stores;

    const auto profile = kProfiles.find(provider);
    if (profile == kProfiles.end()) return nullptr;
    // Built at the first request and then reused. A map does not move its entries, so the pointer
    // stays valid as others are added.
    return &stores.try_emplace(provider, profile->second).first->second;
}

RegionalStore::RegionalStore(const Profile& profile)
    : StoreHelper(profile.provider, kPolled, profile.callbackKey, profile.logTag),
      profile_(profile) {}

std::string RegionalStore::productId(ProductIndex index) const {
    const std::string own = profile_.productId ? profile_.productId(index) : "";
    return own.empty() ? StoreHelper::productId(index) : own;
}

float RegionalStore::price(ProductIndex index) const {
    // `yuanOnlyAs` is both the switch and the name for the log: a store that has it answers 0 here
    // and shows its price through `yuanPrice`.
    if (!profile_.yuanOnlyAs) return StoreHelper::price(index);

    logInfo("%s only support RMB", profile_.yuanOnlyAs);
    return 0;
}

float RegionalStore::yuanPrice(ProductIndex index) const {
    return profile_.hasOwnYuanPrices ? product::entryOf(kYuanPrices, index)
                                     : StoreHelper::yuanPrice(index);
}

StoreHelperKakao* StoreHelperKakao::getInstance() {
    static StoreHelperKakao store(Profile{Kakao, "purchase_kakao", "kakao", nullptr, kakaoId});
    return &store;
}

void StoreHelperKakao::purchase() {
    listenForAnswer(false);
    callJava(kJavaMainClass, "purchase", productId(order_->product), order_->orderId);
}

StoreHelperYiJie* StoreHelperYiJie::getInstance() {
    static StoreHelperYiJie store(Profile{YiJie, "purchase_yijie", "yijie "});
    return &store;
}

void StoreHelperYiJie::purchase() {
    listenForAnswer(false);
    // Nothing is started in Java here; the first question goes to the server after five seconds.
    askLater();
}

void StoreHelperYiJie::askLater() {
    engine::Scheduler::get().scheduleOnce(this, "confirm", {this, &StoreHelperYiJie::c2s_confirm},
                                          kYiJieAskSeconds);
}

void StoreHelperYiJie::c2s_confirm() {
    Request("getPurcharseComfirmForYi", {{"order_id", order_->orderId}})
        .tag("CreateOrder")
        .commit({this, &StoreHelperYiJie::s2c_confirm});
}

void StoreHelperYiJie::s2c_confirm(const Reply& reply) {
    // Each status of 0 schedules one more question, so there is at most one waiting. Any other
    // status ends the asking.
    if (reply.get<int>("status") == 0) return askLater();

    purchaseComplete("success", "");
}

}  // namespace vh

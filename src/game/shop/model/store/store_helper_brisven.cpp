/*
 * Sells through a store whose ids and prices come from one table, and whose payment runs on the
 * Java side. The base creates the order on the server and then calls purchase(), which passes
 * product, order id and amount to Java. The answer returns through the base's purchaseComplete,
 * which starts the polling.
 */
#include "game/shop/model/store/store_helper_brisven.h"

#include <string_view>

#include "core/services/platform_callback_helper.h"
#include "platform/java/java_bridge.h"
#include "ui/notices/loading_layer.h"
#include "util/hstring.h"
#include "util/log.h"

namespace vh {
namespace {

struct Listing {
    std::string_view id;
    float dollars = 0;
    float ringgit = 0;
    float singaporeDollars = 0;
    int taiwan = 0;
    /// What the platform is told to charge, in its own units.
    float amount = 0;
};

// The position is the ProductIndex, and the price methods read different columns of the same row:
// index 2 costs 4.99 dollars, 20 ringgit or 7 Singapore dollars.
constexpr Listing kListings[product::kCount] = {
    {"com.brisven.vhlw.rd200", 0.99f, 4, 1, 150, 98},
    {"com.brisven.vhlw.rd400", 1.99f, 8, 3, 300, 198},
    {"com.brisven.vhlw.rd1000", 4.99f, 20, 7, 490, 498},
    {"com.brisven.vhlw.rd2000", 9.99f, 40, 14, 990, 998},
    {"com.brisven.vhlw.rd3000", 14.99f, 60, 21, 1490, 1498},
    {"com.brisven.vhlw.rd6000", 29.99f, 120, 42, 2990, 2998},
    {"com.brisven.vhlw.rd10000", 49.99f, 200, 70, 490, 4998},
    {"com.brisven.vhlw.rd18000", 89.99f, 360, 126, 90, 8998},
    {"com.brisven.vhlw.gift", 4.99f, 20, 7, 150, 498},
    {"com.brisven.vhlw.vp1", 1.99f, 8, 3, 490, 198},
    {"com.brisven.vhlw.vp2", 4.99f, 20, 7, 990, 498},
    {"com.brisven.vhlw.vp3", 14.99f, 60, 21, 1490, 1498},
    {"com.brisven.vhlw.vp4", 29.99f, 120, 42, 1990, 2998},
    {"com.brisven.vhlw.vp5", 49.99f, 200, 70, 2990, 4998},
    {"com.brisven.vhlw.vp6", 59.99f, 240, 84, 0, 5998},
    {"com.brisven.vhlw.vp7", 99.99f, 400, 140, 98, 9998},
};

Listing listing(ProductIndex index) {
    return product::entryOf(kListings, index);
}

}  // namespace

StoreHelperBrisven* StoreHelperBrisven::getInstance() {
    static StoreHelperBrisven store;
    return &store;
}

StoreHelperBrisven::StoreHelperBrisven()
    : StoreHelper(Provider::Brisven, kPolled, "purchase_brisven", "dorva") {
    // Registered once, on the first getInstance(), and kept, whereas purchase() registers for its
    // answer anew each time.
    PlatformCallbackHelper::shareManager()->registerCallback(
        "purchase_hide", {this, [] { hideWaitOverlay(); }}, true);
}

std::string StoreHelperBrisven::productId(ProductIndex index) const {
    return std::string(listing(index).id);
}

float StoreHelperBrisven::price(ProductIndex index) const {
    return listing(index).dollars;
}

float StoreHelperBrisven::dorvaPrice(ProductIndex index) const {
    return listing(index).ringgit;
}

float StoreHelperBrisven::xinjiapoPrice(ProductIndex index) const {
    return listing(index).singaporeDollars;
}

int StoreHelperBrisven::taiwanPrice(ProductIndex index) const {
    return listing(index).taiwan;
}

void StoreHelperBrisven::purchase() {
    logInfo("brisven purchase");
    // Listening starts before the Java call, so that a quick answer finds its callback.
    listenForAnswer(false);

    // Sent as text with two decimals: index 0 gives 98.00. The order id is already set, since
    // kPolled has the server create the order first.
    const std::string amount = HString::format("%.2f", listing(order_->product).amount);
    callJava(kJavaMainClass, "purchase", productId(order_->product), order_->orderId, amount);
}

}  // namespace vh

/*
 * Works out what the chosen quantity comes to, with each total going through `totalAt`.
 */
#include "game/shop/model/nums_info.h"

#include <algorithm>

#include "assets/strings/localized_string.h"

namespace vh {

NumsInfo::NumsInfo() : limitText(tr("item_reach_limit")) {}

// Multiplies in 64 bits: 3 steps of 1,000,000,000 stop at 2,147,483,647 instead of wrapping to a
// negative price.
int32_t NumsInfo::totalAt(int32_t perStep) const {
    return static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{count} * perStep, INT32_MIN, INT32_MAX));
}

Price NumsInfo::totalPrice() const {
    if (!isDonation) return {totalAt(coinPrice), totalAt(zeusPrice)};

    // For a donation, `coinPrice` only selects the currency; the amount is that of the goods.
    return coinPrice != 0 ? Price(goodsAmount(), 0) : Price(0, goodsAmount());
}

}  // namespace vh

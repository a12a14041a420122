#pragma once

#include <cstdint>
#include <iterator>

namespace vh {

/// What real money buys: zeus packs, the season purchase, then gift packs.
using ProductIndex = int32_t;

namespace product {

/// The smallest zeus pack.
inline constexpr ProductIndex kFirstPurchase = 0;
inline constexpr ProductIndex kWeekly = 1;
inline constexpr ProductIndex kSeason = 8;
inline constexpr ProductIndex kFirstGiftPack = 9;
inline constexpr int kCount = 16;

inline constexpr int kSeasonSeconds = 2592000;

inline bool isZeusPack(ProductIndex index) {
    return index >= 0 && index < kSeason;
}

/// A product's entry of a table, or an empty one: the older stores' tables are one short.
template <class Table>
auto entryOf(const Table& table, ProductIndex index) {
    using Entry = std::remove_cvref_t<decltype(table[0])>;
    return index >= 0 && index < std::ssize(table) ? table[index] : Entry{};
}

}  // namespace product

/// The numbers by which a store is chosen, and by which it names itself to the server.
enum class StoreProvider : int32_t {
    IOS = 0,
    Google = 1,
    PP = 2,
    Amazon = 4,
    Migu = 5,
    Ali = 6,
    WPay = 7,
    Mumayi = 8,
    ASDK = 9,
    Kakao = 10,
    YiJie = 12,
    Vivo = 13,
    DanJi = 14,
    Brisven = 15,
    BrisvenSecond = 16,
};

}  // namespace vh

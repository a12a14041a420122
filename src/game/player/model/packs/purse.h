#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace vh {

struct LengendUpgradeConfig;

/// A payment being worked out. It starts from the player's totals, buys whatever is short with
/// zeus, and changes nothing until `store`.
class Purse {
public:
    Purse();

    int32_t coin() const { return coin_; }
    int32_t zeus() const { return zeus_; }
    bool isOverdrawn() const { return zeus_ < 0; }

    /// Coins that the bought zeus give beyond the price stay with the player.
    Purse& payCoin(int32_t price);
    Purse& payZeus(int32_t price);
    /// Materials of either kind, spell souls or pet souls, from the bag.
    Purse& payItems(int typeId, int32_t count);
    Purse& pay(const LengendUpgradeConfig& cost);

    /// Up to the coin capacity.
    Purse& gainCoin(int64_t amount);
    Purse& gainZeus(int32_t amount) { return payZeus(-amount); }

    const Purse& store() const;

private:
    int32_t coin_;
    int32_t zeus_;
    std::vector<std::pair<int, int32_t>> usedItems_;
};

}  // namespace vh

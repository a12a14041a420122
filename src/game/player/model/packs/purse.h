#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace Json {
class Value;
}

namespace vh {

struct LengendUpgradeConfig;

/// Adds "player_money" and "player_zeus", the player's totals as they are now, to a request or to
/// one of its operations. Call it after `store`:
///
///     Purse().payZeus(cost).store();
///     Request(NetParams::kApplySoldier).set("cost_zeus", cost).with(addTotals).commit();
void addTotals(Json::Value& body);

class Purse;
/// Or those that a purse will leave once it is stored, for a report that goes before.
void addTotals(Json::Value& body, const Purse& purse);

/// A payment being worked out: the one way to change the player's coins and zeus. It starts from
/// the player's totals, buys whatever is short with zeus, and changes nothing until `store`.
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

    /// Coins taken rather than paid, as by a thief: never below none, and nothing is bought.
    Purse& loseCoin(int64_t amount);
    /// Up to the coin capacity.
    Purse& gainCoin(int64_t amount);
    Purse& gainZeus(int32_t amount);
    /// Zeus paid for what the server then refused come back, and no longer count as spent.
    Purse& refundZeus(int32_t amount);

    const Purse& store() const;

private:
    int32_t coin_;
    int32_t zeus_;
    int32_t refunded_ = 0;
    std::vector<std::pair<int, int32_t>> usedItems_;
};

}  // namespace vh

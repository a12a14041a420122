#pragma once

#include <cstdint>

namespace Json {
class Value;
}

namespace vh {

/// What a reward is: `t0` of a triple, and "type" of a reward object.
enum class RewardKind : int32_t {
    None = -1,
    UsedItem = 0,
    SpellScroll = 1,
    Equipment = 2,
    Currency = 3,
    Gem = 4,
    Treasure = 5,
    Soldier = 6,
    LegendPiece = 7,
    Pet = 8,
    SummonBoss = 9,
    SpecialUsed = 10,
    LegendFragment = 11,
};

/// Which currency a `RewardKind::Currency` is: `t1` of a triple, and "money_type" of an object.
enum class CurrencyKind : int32_t {
    Coin = 0,
    Zeus = 1,
    Material = 2,  ///< In triples only.
    SlotCoin = 3,
    Exp = 4,
    FirstPetExp = 11,  ///< The last digit is the pet's kind.
    LastPetExp = 20,
    HealerPoint = 21,  ///< In objects only.
};

/// A reward as three numbers: kind, id and count. Legend rewards have suit and part instead.
struct AccumItemData {
    /// Reads "t0", "t1" and "t2"; a missing one is -1.
    static AccumItemData fromJson(const Json::Value& triple);

    RewardKind kind() const { return static_cast<RewardKind>(t0); }

    bool operator==(const AccumItemData&) const = default;

    int32_t t0 = -1;
    int32_t t1 = -1;
    int32_t t2 = -1;
};

}  // namespace vh

#pragma once

#include <cstdint>

namespace vh {

class GlobalType;

/// Takes a little off, so that a product such as 100 x 0.01 does not round up to 2.
inline constexpr float kRoundingSlack = 0.0019f;

/// ceil(amount - 0.0019) in single precision: how every price and displayed value is rounded.
int32_t roundUpPrice(float amount);
/// The same, for what never costs less than 1.
int32_t roundUpPriceToAtLeastOne(float amount);

/// What an action costs, in every currency and counter that it can take from the player.
class Price {
public:
    Price() = default;
    Price(int32_t coin, int32_t zeus) : coin_(coin), zeus_(zeus) {}

    int32_t getCoin() const { return coin_; }
    void setCoin(int32_t value) { coin_ = value; }
    int32_t getZeus() const { return zeus_; }
    void setZeus(int32_t value) { zeus_ = value; }
    /// Normal materials.
    int32_t getChip() const { return chip_; }
    void setChip(int32_t value) { chip_ = value; }
    /// Core materials.
    int32_t getAdv_Chip() const { return advChip_; }
    void setAdv_Chip(int32_t value) { advChip_ = value; }
    int32_t getSoldierSoul() const { return soldierSoul_; }
    void setSoldierSoul(int32_t value) { soldierSoul_ = value; }
    int32_t getSpellSoul() const { return spellSoul_; }
    void setSpellSoul(int32_t value) { spellSoul_ = value; }
    int32_t getPetSkillSoul() const { return petSkillSoul_; }
    void setPetSkillSoul(int32_t value) { petSkillSoul_ = value; }

    // Seconds and population are only shown; no holding pays them.
    int32_t getTime() const { return time_; }
    void setTime(int32_t value) { time_ = value; }
    int32_t getPopu() const { return popu_; }
    void setPopu(int32_t value) { popu_ = value; }

    /// Sets the time, coin, zeus or population amount; any other kind changes nothing.
    void set(const GlobalType* kind, int32_t value);

    [[nodiscard]] Price multiply(int32_t n) const;
    [[nodiscard]] Price add(const Price& other) const;

    bool onlyCostZeus() const;

    bool operator==(const Price&) const = default;

    /// The zeus that the purchase takes in all, shortfalls included. The purchase check writes it.
    int32_t totalZeus = 0;

private:
    static int32_t Price::*const kAmounts[10];

    int32_t coin_ = 0;
    int32_t zeus_ = 0;
    int32_t chip_ = 0;
    int32_t advChip_ = 0;
    int32_t soldierSoul_ = 0;
    int32_t spellSoul_ = 0;
    int32_t time_ = 0;
    int32_t popu_ = 0;
    int32_t petSkillSoul_ = 0;
};

/// Chips bought with zeus in whole bundles.
struct ChipPrice {
    int32_t getTotalZeus() const { return zeus * count; }
    int32_t getTotalChip() const { return chip * count; }

    // Of one bundle.
    int32_t zeus = 0;
    int32_t chip = 0;

    int32_t count = 0;
};

}  // namespace vh

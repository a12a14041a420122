/*
 * Rounds amounts to whole prices and does arithmetic on costs in several currencies. `multiply`
 * and `add` walk one table of member pointers, so all amounts are treated alike, and both return a
 * new price.
 */
#include "config/price.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/global_type.h"

namespace vh {

int32_t roundUpPrice(float amount) {
    using Limits = std::numeric_limits<int32_t>;

    // 3.001 becomes 3, but 3.01 becomes 4.
    const double rounded = std::ceil(amount - kRoundingSlack);
    // The clamp comes before the cast because converting a floating value outside the range of
    // int32_t is undefined.
    return static_cast<int32_t>(std::clamp<double>(rounded, Limits::min(), Limits::max()));
}

int32_t roundUpPriceToAtLeastOne(float amount) {
    return std::max(roundUpPrice(amount), 1);
}

// An amount left out of this table would be copied from the left operand unchanged by `multiply`
// and `add`.
int32_t Price::*const Price::kAmounts[] = {
    &Price::coin_,      &Price::zeus_, &Price::chip_, &Price::advChip_,      &Price::soldierSoul_,
    &Price::spellSoul_, &Price::time_, &Price::popu_, &Price::petSkillSoul_, &Price::totalZeus,
};

void Price::set(const GlobalType* kind, int32_t value) {
    if (kind == GlobalType::time) time_ = value;
    if (kind == GlobalType::coin) coin_ = value;
    if (kind == GlobalType::zeus) zeus_ = value;
    if (kind == GlobalType::p) popu_ = value;
}

Price Price::multiply(int32_t n) const {
    Price product = *this;
    for (const auto amount : kAmounts) product.*amount *= n;
    return product;
}

Price Price::add(const Price& other) const {
    Price sum = *this;
    for (const auto amount : kAmounts) sum.*amount += other.*amount;
    return sum;
}

bool Price::onlyCostZeus() const {
    // Equality includes `totalZeus`, so a non-zero one makes this false; an all-zero price passes.
    return *this == Price(0, zeus_);
}

}  // namespace vh

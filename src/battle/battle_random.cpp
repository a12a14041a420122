/*
 * A linear congruential generator whose whole state is the seed, so equal seeds give equal draws.
 */
#include "battle/battle_random.h"

#include <algorithm>
#include <cmath>

namespace vh {

float BattleRandom::random() {
    constexpr uint32_t kMultiplier = 214013;
    constexpr uint32_t kIncrement = 2531011;

    // Computed unsigned, where overflow wraps; signed overflow would be undefined.
    seed_ = static_cast<int32_t>(static_cast<uint32_t>(seed_) * kMultiplier + kIncrement);
    return std::fabs(static_cast<float>(seed_) * 0x1p-31f);
}

int BattleRandom::RandomInt(int low, int high) {
    return low + static_cast<int>(random() * static_cast<float>(high - low));
}

std::size_t BattleRandom::randomIndex(std::size_t size) {
    const int count = static_cast<int>(size);
    // A draw of exactly 1 gives `count`: for five items, 5 is cut to 4.
    return static_cast<std::size_t>(std::min(RandomInt(count), count - 1));
}

}  // namespace vh

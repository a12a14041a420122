#pragma once

#include <cstddef>
#include <cstdint>

namespace vh {

/// The generator of every draw that decides a fight. Each call below makes exactly one draw, so
/// never put two of them in one expression: their order would be the compiler's choice.
class BattleRandom {
public:
    explicit BattleRandom(int32_t seed = 0) : seed_(seed) {}

    void SetRandomSeed(int32_t seed) { seed_ = seed; }
    /// The current state, not the first seed.
    int32_t random_seed() const { return seed_; }

    /// In [0, 1], both ends included.
    float random();

    bool RandomBoolean(float chance = 0.5f) { return random() < chance; }
    /// Below `high`, except on a draw of exactly 1.
    int RandomInt(int low, int high);
    int RandomInt(int count) { return RandomInt(0, count); }
    float Random(float high) { return random() * high; }
    float Random(float low, float high) { return random() * (high - low) + low; }

    /// `RandomInt(size)` made safe for indexing a list that is not empty.
    std::size_t randomIndex(std::size_t size);

private:
    int32_t seed_;
};

}  // namespace vh

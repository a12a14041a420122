#pragma once

#include <cstdint>
#include <functional>

// Chance for everything that does not decide a battle; that has `BattleRandom`.

namespace vh {

/// The system generator. All of the game draws from it here, so that a test can replace it.
class SystemRandom {
public:
    using Source = std::function<int32_t()>;

    /// From 0 to 2^31 - 1.
    static int32_t next();
    static void seed(int32_t seed);

    /// An empty source brings the real generator back.
    static void setSource(Source source);
};

/// Random values and rounding. No range includes its upper end.
class MathUtils {
public:
    static float random_0_1();
    static float random_minus1_1();
    static float random(float low, float high);
    static float random(float high);
    static int randomInt(int low, int high);
    static int randomInt(int high);

    static bool randomBoolean();
    /// True one time in `n`.
    static bool randomBoolean(int n);
    static bool randomBoolean(float probability);

    /// Of either sign, with a magnitude between `min` and `max`.
    static int randomAbs(int max, int min);

    /// A tie goes down.
    static int floatToNearestInteger(float x);
};

// The scenery's draws, which stop at 0.999 of the range.

int randomInt(int low, int high);
int randomInt(int high);
float randomFloat(float low, float high);

}  // namespace vh

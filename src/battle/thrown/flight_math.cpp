/*
 * Computes sine, cosine and arc tangent from short polynomials that hold near zero. Sine and
 * cosine share one reduction to a quarter turn and a small rest, and the quarter picks the
 * polynomial and its sign. The arc tangent folds its argument into the range of its own polynomial
 * by identities.
 */
#include "battle/thrown/flight_math.h"

#include <cmath>
#include <numbers>

namespace vh::flight {
namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
constexpr float kQuarterPi = std::numbers::pi_v<float> / 4;
// pi/2 in two parts, so that taking whole quarter turns away loses no precision.
constexpr float kHalfPiHigh = 1.5703125f;
constexpr float kHalfPiLow = static_cast<float>(std::numbers::pi / 2 - 1.5703125);
constexpr float kTanEighthPi = 0.41421356f;

// Taylor series, from the highest term down, on the octant from -pi/4 to pi/4.

float sineNearZero(float x) {
    const float x2 = x * x;
    return x + x * x2 * (-1.f / 6 + x2 * (1.f / 120 + x2 * (-1.f / 5040 + x2 * (1.f / 362880))));
}

float cosineNearZero(float x) {
    const float x2 = x * x;
    return 1 + x2 * (-1.f / 2 + x2 * (1.f / 24 + x2 * (-1.f / 720 + x2 * (1.f / 40320))));
}

/// For |t| up to tan(pi/8).
float arcTangentNearZero(float t) {
    const float t2 = t * t;
    return t + t * t2 *
                   (-1.f / 3 +
                    t2 * (1.f / 5 + t2 * (-1.f / 7 + t2 * (1.f / 9 + t2 * (-1.f / 11 + t2 / 13)))));
}

/// The quarter turn nearest to the angle, and what is left of it.
float reduce(float radians, int& quarter) {
    // For 3 radians the turns are 1.91, rounded to 2, and the rest is 3 - 3.1416 = -0.1416;
    // quarter 2 negates the sine of that, giving 0.1411.
    const float turns = std::nearbyint(radians / kHalfPi);
    // The remainder is taken before the cast, so that a huge count still fits an int. It keeps the
    // sign, so -1 becomes quarter 3 below.
    quarter = static_cast<int>(std::fmod(turns, 4.f));
    if (quarter < 0) quarter += 4;
    return radians - turns * kHalfPiHigh - turns * kHalfPiLow;
}

}  // namespace

float sine(float radians) {
    if (!std::isfinite(radians)) return NAN;

    int quarter = 0;
    const float rest = reduce(radians, quarter);
    switch (quarter) {
        case 0: return sineNearZero(rest);
        case 1: return cosineNearZero(rest);
        case 2: return -sineNearZero(rest);
        default: return -cosineNearZero(rest);
    }
}

float cosine(float radians) {
    if (!std::isfinite(radians)) return NAN;

    int quarter = 0;
    const float rest = reduce(radians, quarter);
    switch (quarter) {
        case 0: return cosineNearZero(rest);
        case 1: return -sineNearZero(rest);
        case 2: return -cosineNearZero(rest);
        default: return sineNearZero(rest);
    }
}

float arcTangent(float ratio) {
    if (std::isnan(ratio)) return ratio;
    if (ratio < 0) return -arcTangent(-ratio);
    if (ratio > 1) return kHalfPi - arcTangent(1 / ratio);
    // For a ratio of 2 the line above asks for 0.5, which lands here as pi/4 plus the arc tangent
    // of -1/3, or 0.4636; pi/2 less that is 1.1071.
    if (ratio > kTanEighthPi) return kQuarterPi + arcTangentNearZero((ratio - 1) / (ratio + 1));
    return arcTangentNearZero(ratio);
}

float arcTangent2(float y, float x) {
    if (x == 0) return y > 0 ? kHalfPi : y < 0 ? -kHalfPi : 0;

    const float angle = arcTangent(y / x);
    if (x > 0) return angle;
    // The quotient is the same for opposite points, so the sign of y chooses the half turn: (-1,
    // -1) gives pi/4 - pi.
    return y < 0 ? angle - std::numbers::pi_v<float> : angle + std::numbers::pi_v<float>;
}

}  // namespace vh::flight

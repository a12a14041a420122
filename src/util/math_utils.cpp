/*
 * Turns 31-bit draws into floats, integers and booleans. Every draw goes through
 * `SystemRandom::next`, so a replacement source steers all of them, while `seed` affects just the
 * built-in generator.
 */
#include "util/math_utils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vh {
namespace {

constexpr float kDrawScale = 0x1p-31f;
constexpr float kLargestBelowOne = 0x1.fffffep-1f;

SystemRandom::Source replacement;

// The largest draws round up to 1.0 as floats; the cap stops that.
float cappedDraw() {
    return std::min(static_cast<float>(SystemRandom::next()) * kDrawScale, 0.999f);
}

}  // namespace

int32_t SystemRandom::next() {
    return replacement ? replacement() : static_cast<int32_t>(lrand48());
}

void SystemRandom::seed(int32_t seed) {
    srand48(seed);
}

void SystemRandom::setSource(Source source) {
    replacement = std::move(source);
}

float MathUtils::random_0_1() {
    // A float has too few digits for the largest draws, which would round up to 1.
    const float draw = static_cast<float>(SystemRandom::next() - 1) * kDrawScale;
    // A draw of 0 was shifted to just below zero, so the lower bound matters too.
    return std::clamp(draw, 0.0f, kLargestBelowOne);
}

float MathUtils::random_minus1_1() {
    return (random_0_1() - 0.5f) * 2;
}

float MathUtils::random(float low, float high) {
    return random_0_1() * (high - low) + low;
}

float MathUtils::random(float high) {
    return random_0_1() * high;
}

int MathUtils::randomInt(int low, int high) {
    return low + static_cast<int>(random(static_cast<float>(high - low)));
}

int MathUtils::randomInt(int high) {
    return randomInt(0, high);
}

bool MathUtils::randomBoolean() {
    return random_0_1() >= 0.5f;
}

bool MathUtils::randomBoolean(int n) {
    // With n = 4 the value lies in [0, 4) and is below 1 a quarter of the time.
    return random(static_cast<float>(n)) < 1;
}

bool MathUtils::randomBoolean(float probability) {
    return random_0_1() < probability;
}

int MathUtils::randomAbs(int max, int min) {
    const int span = max - min;
    const int draw = randomInt(2 * span);
    // For max 5 and min 2, draws 0 to 2 give -5 to -3 and draws 3 to 5 give 2 to 4.
    return draw < span ? draw - max : draw + min - span;
}

int MathUtils::floatToNearestInteger(float x) {
    const float below = std::floor(x);
    const float above = std::ceil(x);
    // 2.5 gives 2 and -2.5 gives -3.
    return static_cast<int>(above - x < x - below ? above : below);
}

int randomInt(int low, int high) {
    return low + static_cast<int>(std::floor(cappedDraw() * static_cast<float>(high - low)));
}

int randomInt(int high) {
    return randomInt(0, high);
}

float randomFloat(float low, float high) {
    return low + cappedDraw() * (high - low);
}

}  // namespace vh

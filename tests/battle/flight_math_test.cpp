/*
 * Sweeps sine, cosine and arcTangent2 against the C library's double results, then pins a handful
 * of results down to the last bit. The sweep bounds the error but would let two builds differ
 * within it; the bit patterns catch that difference.
 */
#include "battle/thrown/flight_math.h"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <numbers>

namespace vh::flight {
namespace {

TEST(FlightMath, IsCloseToTheExactValues) {
    // The step gives some 57,000 angles over about six full turns, so range reduction is tested on
    // both sides of zero. ASSERT stops at the first miss, which keeps a broken function from
    // printing thousands of lines.
    for (float radians = -20; radians < 20; radians += 0.0007f) {
        ASSERT_NEAR(sine(radians), std::sin(static_cast<double>(radians)), 2e-7) << radians;
        ASSERT_NEAR(cosine(radians), std::cos(static_cast<double>(radians)), 2e-7) << radians;
    }
    for (float y = -5; y < 5; y += 0.013f) {
        for (float x = -5; x < 5; x += 0.017f) {
            ASSERT_NEAR(arcTangent2(y, x), std::atan2(static_cast<double>(y), x), 5e-7)
                << y << ", " << x;
        }
    }
    EXPECT_EQ(arcTangent2(0, 0), 0);
    EXPECT_FLOAT_EQ(arcTangent2(2, 0), std::numbers::pi_v<float> / 2);
    EXPECT_FLOAT_EQ(arcTangent(INFINITY), std::numbers::pi_v<float> / 2);
    // NaN is unequal even to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(sine(INFINITY)));
}

// Every phone must compute these bits, whatever its compiler and C library: the paths that the
// battle view draws and the headings of projectiles come from them.
TEST(FlightMath, GivesTheSameBitsEverywhere) {
    struct Turn {
        float radians;
        uint32_t sine;
        uint32_t cosine;
    };
    for (const Turn& turn :
         {Turn{0.f, 0x00000000u, 0x3F800000u}, Turn{0.5f, 0x3EF57744u, 0x3F60A940u},
          Turn{-1.25f, 0xBF72F0A8u, 0x3EA171EFu}, Turn{3.f, 0x3E1081C3u, 0xBF7D7026u},
          Turn{7.853982f, 0x3F800000u, 0xB4B56000u}, Turn{-15.7f, 0xBC0278D0u, 0xBF7FFDECu}}) {
        // Comparing integers leaves no tolerance and tells -0 from 0, which a float comparison
        // treats as equal.
        EXPECT_EQ(std::bit_cast<uint32_t>(sine(turn.radians)), turn.sine) << turn.radians;
        EXPECT_EQ(std::bit_cast<uint32_t>(cosine(turn.radians)), turn.cosine) << turn.radians;
    }

    struct Heading {
        float y;
        float x;
        uint32_t angle;
    };
    for (const Heading& heading :
         {Heading{1.f, 1.f, 0x3F490FDBu}, Heading{0.3f, -2.f, 0x403F8871u},
          Heading{-4.f, -0.5f, 0xBFD8FAB8u}, Heading{-1.f, 3.f, 0xBEA4BC7Eu},
          Heading{0.f, -1.f, 0x40490FDBu}}) {
        EXPECT_EQ(std::bit_cast<uint32_t>(arcTangent2(heading.y, heading.x)), heading.angle)
            << heading.y << ", " << heading.x;
    }
}

}  // namespace
}  // namespace vh::flight

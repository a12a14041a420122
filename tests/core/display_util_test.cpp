/*
 * Checks colour parsing, a curved flight and the wording of elapsed times.
 */
#include "core/display_util.h"

#include "core/core_fixture.h"
#include "core/time_text.h"
#include "core/trick_bezier.h"

namespace vh::test {
namespace {

using engine::Color4;
using engine::Vec2;

TEST(DisplayUtil, ReadsColours) {
    EXPECT_EQ(hex2Color4B("FF800080"), (Color4{255, 128, 0, 128}));
    // Digits are read until one is invalid: 8z gives 8 and zz gives 0. A missing alpha becomes 1.
    EXPECT_EQ(hex2Color4B("#ff8zzz"), (Color4{255, 8, 0, 1}));
    EXPECT_EQ(hex2Color4B("#FFF"), (Color4{0, 0, 0, 1}));
}

TEST(TrickBezier, FliesItsCurveAndStopsOnTheEnd) {
    TrickBezier flight;
    flight.prepare({0, 0}, {50, 100}, {100, 0}, 2);

    EXPECT_TRUE(flight.update(1));
    EXPECT_FALSE(flight.update(5));
    // Halfway, the curve is at 0.5 * (50, 100) + 0.25 * (100, 0) = (50, 50).
    EXPECT_EQ(flight.getPreviousPoint(), Vec2(50, 50));
    EXPECT_EQ(flight.getCurrentPoint(), Vec2(100, 0));
}

using TimeText = CoreTest;

TEST_F(TimeText, NamesTheLargestWholeUnit) {
    EXPECT_EQ(getTimeString(-5), "Just now");
    EXPECT_EQ(getTimeString(3599), "59 min ago");
    EXPECT_EQ(getTimeString(3600), "1h ago");
    // 200000 / 86400 is 2.3, rounded down.
    EXPECT_EQ(getTimeString(200000), "2d ago");
}

}  // namespace
}  // namespace vh::test

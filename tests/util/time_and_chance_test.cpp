/*
 * Checks time, random-number and timing helpers against fixed inputs. Tests that install their own
 * clock or random source hand back an empty one at the end; a failed EXPECT still gets there,
 * whereas a failed ASSERT would leave the fixed source in place for later tests.
 */
#include <gtest/gtest.h>

#include "util/clock.h"
#include "util/math_utils.h"
#include "util/running_test_guard.h"
#include "util/time_util.h"

namespace vh {
namespace {

using namespace std::chrono_literals;

TEST(Time, FollowsTheClockAndTheZone) {
    // POSIX zone strings count westward, so -8 puts local time eight hours ahead of GMT: 01:05
    // becomes 09:05.
    setenv("TZ", "EAST-8", 1);
    tzset();
    Clock::setSource([] { return 1394154300s; });

    std::tm fields{};
    EXPECT_EQ(getCurrentTime(&fields), "2014-03-07 09:05:00");
    // Year and month are calendar numbers here, not the usual std::tm years since 1900 and months
    // from 0.
    EXPECT_EQ(fields.tm_year, 2014);
    EXPECT_EQ(fields.tm_mon, 3);
    EXPECT_EQ(getTodayLeft(), 14 * kSecondsPerHour + 55 * kSecondsPerMinute);
    EXPECT_EQ(getSecondsFromGMT(), 8 * kSecondsPerHour);
    EXPECT_EQ(getLocalTimeString("2014-12-31 20:00:01"), "2015-01-01 04:00:01");

    Clock::setSource({});
}

TEST(Time, ParsingReportsAMismatch) {
    std::tm fields{};
    EXPECT_TRUE(parseTimeString("2014-03-07 09:05:30", &fields));
    EXPECT_EQ(fields.tm_sec, 30);

    EXPECT_FALSE(parseTimeString("2014-03", &fields));
    // A failed parse still fills in what it read, and the 30 seconds from before are cleared.
    EXPECT_EQ(fields.tm_mon, 3);
    EXPECT_EQ(fields.tm_sec, 0);
}

TEST(MathUtils, ExtremeDrawsStayInRange) {
    SystemRandom::setSource([] { return std::numeric_limits<int32_t>::max(); });
    EXPECT_LT(MathUtils::random_0_1(), 1);
    for (const int n : {1, 3, 10, 4096, 100000}) EXPECT_EQ(MathUtils::randomInt(n), n - 1);
    EXPECT_EQ(MathUtils::randomAbs(10, 4), 9);
    EXPECT_EQ(randomInt(5, 10005), 9995);

    SystemRandom::setSource([] { return 0; });
    EXPECT_EQ(MathUtils::random_0_1(), 0);
    EXPECT_EQ(MathUtils::randomAbs(10, 4), -10);

    SystemRandom::setSource({});
}

TEST(MathUtils, TiesRoundDown) {
    EXPECT_EQ(MathUtils::floatToNearestInteger(2.5f), 2);
    EXPECT_EQ(MathUtils::floatToNearestInteger(-2.5f), -3);
    EXPECT_EQ(MathUtils::floatToNearestInteger(2.6f), 3);
}

TEST(RunningTestGuard, AddsUpForThirtySeconds) {
    RunningTestGuard::endTest("load", 100s, 101s, false);
    RunningTestGuard::endTest("load", 129s, 131s, false);
    EXPECT_EQ(RunningTestGuard::timings().at("load").totalMilliseconds, 3000);

    // This run ends 31 seconds after the first one did, and the table is emptied, its own second
    // included.
    RunningTestGuard::endTest("load", 131s, 132s, false);
    EXPECT_TRUE(RunningTestGuard::timings().empty());
}

}  // namespace
}  // namespace vh

#include "util/time_util.h"

#include <cstdio>

#include "util/clock.h"
#include "util/hstring.h"

namespace vh {
namespace {

constexpr int kTmBaseYear = 1900;

std::tm calendarTime(std::time_t instant) {
    std::tm fields{};
    localtime_r(&instant, &fields);
    fields.tm_year += kTmBaseYear;
    fields.tm_mon += 1;
    return fields;
}

std::string toText(const std::tm& calendar) {
    return HString::format("%04d-%02d-%02d %02d:%02d:%02d", calendar.tm_year, calendar.tm_mon,
                           calendar.tm_mday, calendar.tm_hour, calendar.tm_min, calendar.tm_sec);
}

}  // namespace

std::string getCurrentTime(std::tm* fields) {
    const std::tm now = calendarTime(getCurrentTimeInSec());
    if (fields) *fields = now;
    return toText(now);
}

bool parseTimeString(const std::string& text, std::tm* fields) {
    constexpr int kFieldCount = 6;

    *fields = {};
    return std::sscanf(text.c_str(), "%d-%2d-%2d %2d:%2d:%2d", &fields->tm_year, &fields->tm_mon,
                       &fields->tm_mday, &fields->tm_hour, &fields->tm_min,
                       &fields->tm_sec) == kFieldCount;
}

int getCurrentTimeInSec() {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(Clock::now()).count());
}

int32_t getRandomSeed() {
    return static_cast<int32_t>(Clock::now().count());
}

int getTimeInSec(std::tm local) {
    return static_cast<int>(std::mktime(&local));
}

int getSecondsFromGMT() {
    constexpr std::time_t kDecemberInstant = 1387785971;

    std::tm gmt{};
    gmtime_r(&kDecemberInstant, &gmt);
    return static_cast<int>(kDecemberInstant - getTimeInSec(gmt));
}

std::string getLocalTimeString(const std::string& gmtText) {
    std::tm fields{};
    parseTimeString(gmtText, &fields);
    fields.tm_year -= kTmBaseYear;
    fields.tm_mon -= 1;
    return toText(calendarTime(std::time_t{getTimeInSec(fields)} + getSecondsFromGMT()));
}

int getTodayLeft() {
    const std::tm now = calendarTime(getCurrentTimeInSec());
    return kSecondsPerDay - now.tm_hour * kSecondsPerHour - now.tm_min * kSecondsPerMinute -
           now.tm_sec;
}

}  // namespace vh

#pragma once

#include <cstdint>
#include <ctime>
#include <string>

// The device clock and the game's date-time text, "2014-03-07 09:05:00".

namespace vh {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

/// The local time as text. `fields` receives it with the calendar year and a month from 1 to 12.
std::string getCurrentTime(std::tm* fields = nullptr);

/// Reads the calendar year, a month from 1 to 12 and the rest as written. Returns false when the
/// text does not match; the fields that could not be read are then 0.
bool parseTimeString(const std::string& text, std::tm* fields);

int getCurrentTimeInSec();

/// The device clock in microseconds, wrapped to 32 bits.
int32_t getRandomSeed();

/// Seconds since the epoch of a local time in the C library's form (years since 1900, month 0-11).
int getTimeInSec(std::tm local);

/// The time zone's offset as it is in December, whatever the date.
int getSecondsFromGMT();

/// A GMT date-time text as local date-time text.
std::string getLocalTimeString(const std::string& gmtText);

/// Seconds until local midnight.
int getTodayLeft();

}  // namespace vh

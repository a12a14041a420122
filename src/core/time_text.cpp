/*
 * Words an age in the largest unit that fits, rounded down: 7300 seconds gives 2 hours.
 */
#include "core/time_text.h"

#include "assets/strings/localized_string.h"
#include "util/hstring.h"
#include "util/time_util.h"

namespace vh {

std::string getTimeString(int seconds) {
    // Longest first, because the loop stops at the first fit.
    constexpr std::pair<int, const char*> kUnits[] = {
        {kSecondsPerDay, "n_days_before"},
        {kSecondsPerHour, "n_hours_before"},
        {kSecondsPerMinute, "n_minute_before"},
    };

    for (const auto& [length, key] : kUnits) {
        if (seconds >= length) return HString::format(tr(key), seconds / length);
    }
    return tr("right_now");
}

}  // namespace vh

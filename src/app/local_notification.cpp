/*
 * Gathers the player's running waits and a set of fixed comeback delays, picks the one due
 * soonest, and hands its delay and translated text to the Java helper, which is also asked to
 * cancel.
 */
#include "app/local_notification.h"

#include <algorithm>
#include <vector>

#include "assets/strings/localized_string.h"
#include "platform/java/java_bridge.h"
#include "util/time_util.h"

namespace vh {
namespace {

constexpr int kNotificationId = 1;
constexpr int kShortestDelay = 10 * kSecondsPerMinute;

struct Reminder {
    int delay;
    const char* key;
};

}  // namespace

void pushAndroidNotification(const PendingWaits& waits) {
    std::vector<Reminder> reminders = {
        {waits.actionPoints, "pushNotification_power"},
        {waits.recruits, "pushNotification_amy"},
        {waits.adsBox, "pushNotification_adsbox_refresh"},
        {waits.unitUpgrade, "pushNotification_soldier_upgrade"},
        {4 * kSecondsPerHour, "pushNotification_nextday_1"},  // Hours, whatever its key says.
        {3 * kSecondsPerDay, "pushNotification_nextday_3"},
        {5 * kSecondsPerDay, "pushNotification_nextday_5"},
        {7 * kSecondsPerDay, "pushNotification_nextday_7"},
        {15 * kSecondsPerDay, "pushNotification_nextday_15"},
        {30 * kSecondsPerDay, "pushNotification_nextday_30"},
    };
    // Drops waits that are not running (0) and those under 600 seconds. The fixed entries start at
    // four hours, so the list is never empty and the dereference below is valid.
    std::erase_if(reminders, [](const Reminder& each) { return each.delay < kShortestDelay; });

    // Waits of 1200 and 900 seconds pick the 900; with no waits, the four-hour entry wins. On a
    // tie, the entry listed first is taken.
    const Reminder& first = *std::ranges::min_element(reminders, {}, &Reminder::delay);
    showNotify(kNotificationId, first.delay, tr("varnhollow"), tr(first.key));
}

void cancelAndroidNotification() {
    callJava(kJavaHelperClass, "cancelNotify");
}

void showNotify(int id, int seconds, const std::string& title, const std::string& text) {
    callJava(kJavaHelperClass, "showNotify", id, seconds, title, text);
}

}  // namespace vh

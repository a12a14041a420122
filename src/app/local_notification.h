#pragma once

#include <string>

namespace vh {

/// The seconds until each thing that is worth calling the player back for; 0 when none is running.
struct PendingWaits {
    int actionPoints = 0;
    int recruits = 0;
    int adsBox = 0;
    int unitUpgrade = 0;
};

/// Schedules the earliest of the waits and the standing reminders that is ten minutes off or more.
void pushAndroidNotification(const PendingWaits& waits);
void cancelAndroidNotification();

void showNotify(int id, int seconds, const std::string& title, const std::string& text);

}  // namespace vh

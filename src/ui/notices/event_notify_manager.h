#pragma once

#include <deque>
#include <string>

namespace vh {

/// Collects the notices of timers and managers, and shows one a second as a toast while the player
/// is in the camp, on the map or in a fight.
class EventNotifyManager {
public:
    enum class NotifyType {
        Identified = 0,
        Recycled = 1,
        UnitUnlocked = 2,
        UnitUpgraded = 3,
        Recruited = 4,
        SalaryFull = 5,
        GrowthTask = 6,
        DailyTask = 7,
        Achievement = 8,
    };

    /// The first five types name their subject in `text`; the last three use the numbers.
    struct EventNotifyStruct {
        NotifyType type = NotifyType::Identified;
        std::string text;
        int taskType = 0;
        int taskId = 0;
        int progress = 0;
        int goal = 0;
    };

    static EventNotifyManager* getInstance();

    void notifyEvent(NotifyType type, std::string text = "", int taskType = 0, int taskId = 0,
                     int progress = 0, int goal = 0);
    /// The player model calls this every frame.
    void update(float dt);
    void release() { queue_.clear(); }

private:
    std::deque<EventNotifyStruct> queue_;
    float elapsed_ = 0;
};

}  // namespace vh

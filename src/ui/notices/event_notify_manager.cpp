/*
 * Holds notices in a queue and turns the oldest into a localised toast. `notifyEvent` only
 * appends, and `update` takes from the front, so notices come up in the order of their arrival.
 * The text is built only then, from the strings and task names that hold at that moment.
 */
#include "ui/notices/event_notify_manager.h"

#include "assets/strings/localized_string.h"
#include "core/scene/scene_manager.h"
#include "ui/notices/toast.h"
#include "ui/ui_hooks.h"
#include "util/hstring.h"

namespace vh {
namespace {

using Notice = EventNotifyManager::EventNotifyStruct;
using NotifyType = EventNotifyManager::NotifyType;

// A notice toast lives 32 × 0.1 = 3.2 seconds, so at this pace at most four notices overlap, which
// is as many as `Toast` shows.
constexpr float kInterval = 1;

// At 3 of 5 the text gets the name and both numbers; at 5 of 5 or beyond it gets the name alone.
std::string progressText(const Notice& notice, const std::string& name,
                         std::string_view progressKey, std::string_view completeKey) {
    if (name.empty()) return "";

    const std::string quoted = HString::format("\"%s\"", name);
    if (notice.progress >= notice.goal) return HString::format(tr(completeKey), quoted);

    return HString::format(tr(progressKey), quoted, notice.progress, notice.goal);
}

/// Empty for the progress of a task that is not known.
std::string textOf(const Notice& notice) {
    const auto about = [&](std::string_view key) { return HString::format(tr(key), notice.text); };

    switch (notice.type) {
        case NotifyType::Identified: return about("event_notify_identify");
        case NotifyType::Recycled: return about("event_notify_recycle");
        case NotifyType::UnitUnlocked: return about("event_notify_unlock_unit");
        case NotifyType::UnitUpgraded: return about("event_notify_upgrade_unit");
        case NotifyType::Recruited: return about("event_notify_recruit_complete");
        case NotifyType::SalaryFull: return HString::format(tr("event_notify_salary_full"), "");
        case NotifyType::GrowthTask:
            return progressText(notice, uiHooks().growthTaskName(notice.taskId),
                                "event_notify_common_task_progress",
                                "event_notify_common_task_complete");
        case NotifyType::DailyTask:
            return progressText(notice, uiHooks().dailyTaskName(notice.taskType),
                                "event_notify_daily_task_progress",
                                "event_notify_daily_task_complete");
        case NotifyType::Achievement:
            return progressText(notice, uiHooks().achievementName(notice.taskType),
                                "event_notify_achievement_progress",
                                "event_notify_achievement_complete");
    }
    return "";
}

bool sceneShowsNotices() {
    const SceneType scene = SceneManager::sharedManager()->getCurrentSceneType();
    return scene == SceneType::Camp || scene == SceneType::Map || scene == SceneType::Fight;
}

}  // namespace

EventNotifyManager* EventNotifyManager::getInstance() {
    static EventNotifyManager manager;
    return &manager;
}

void EventNotifyManager::notifyEvent(NotifyType type, std::string text, int taskType, int taskId,
                                     int progress, int goal) {
    queue_.push_back({type, std::move(text), taskType, taskId, progress, goal});
}

void EventNotifyManager::update(float dt) {
    elapsed_ += dt;
    // The clock runs on in other scenes, so after a longer stay there a waiting notice shows in
    // the first frame of a fitting scene.
    if (elapsed_ <= kInterval || !sceneShowsNotices()) return;

    // Set to zero rather than reduced, so even a frame of 3 seconds shows one notice. An empty
    // queue restarts the clock too.
    elapsed_ = 0;
    if (queue_.empty()) return;

    const std::string text = textOf(queue_.front());
    // Removed even when it has no text, so an unknown task uses up its turn but cannot block those
    // behind it.
    queue_.pop_front();
    if (!text.empty()) Toast::showNotice(text);
}

}  // namespace vh

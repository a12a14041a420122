#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/shop/model/activities/activity_base.h"

namespace vh {

enum class OperateType : int32_t;

/// The list behind the activity button: built at the login, and counted down every frame.
class ActivitiesManager {
public:
    static ActivitiesManager* getInstance();

    /// The player model and the operations must be loaded.
    void init();
    void reset() {
        activities_.clear();
        runningWith_.clear();
    }

    /// Counts down the offers, and ends each activity that the login took from an event once the
    /// event's window has ended.
    void update(float dt);
    /// The first of the type that is active and has time left; so never one that does not tick.
    ActivityBase* getActivity(ActivityType type) const;
    /// In the order in which they are shown.
    std::vector<ActivityBase*> getActiveActivities() const;
    bool hasActiveActivity() const;
    /// The events button's dot: after a login, or while an activity that the dialog shows has one.
    bool hasNotify() const;
    bool isValid(const ActivityBase* activity) const;

    /// For an offer that starts during play. One that the list has had is not added again.
    void addActivity(ActivityType type, const std::string& subtype);
    void markAcitivityInactive(ActivityBase* activity);
    /// The pages look at their activity every frame, and need no telling.
    void notifyActiveChange(const ActivityBase* /*activity*/) {}

private:
    void push(ActivityType type, int priority, const std::string& subtype = {});
    void pushWhileRunning(ActivityType type, OperateType operation);
    void pushLimitedOffers();
    void pushDailyOffers();

    /// The activity pushed last lives while `running` says that its event still runs.
    void endWith(std::function<bool()> running);

    std::vector<std::unique_ptr<ActivityBase>> activities_;
    /// Those that live in an event's window, with the question whether it still runs.
    std::vector<std::pair<ActivityBase*, std::function<bool()>>> runningWith_;
};

}  // namespace vh

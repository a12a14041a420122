#pragma once

#include <vector>

#include "game/guide/model/tasks/daily_task_data.h"
#include "util/callback.h"

namespace vh {

class Reply;
enum class PlaceResult;

/// Today's tasks and their chests. A new list is announced with `Msg_RefreshDailyTask` and replaces
/// every record, so a screen keeps copies or types.
class DailyTaskManager : public Trackable {
public:
    static DailyTaskManager* getInstance();

    void fromJson(const Json::Value& document);
    void release();
    void refreshDailyTaskFromServer();
    bool isRefreshing() const { return requestInFlight_; }

    const std::vector<DailyTaskData>& getTasks() const { return tasks_; }
    const std::vector<DailyTaskAccReward>& getGradeRewards() const { return gradeRewards_; }
    /// Null when today has no such task.
    DailyTaskData* getDailyTaskData(DailyTaskType type);
    int getFinishedCount() const;
    bool hasUnFetchedReward() const;
    int getLimitLevel() const { return limitLevel_; }
    /// In zeus.
    int getRefreshCost() const { return refreshCost_; }

    /// Puts a finished task's rewards into the bag and tells the server. Any result but `Fits` says
    /// why nothing has changed.
    PlaceResult gainDailyTask(DailyTaskType type);
    /// Opens a chest; false when it is not due.
    bool gainAccReward(int index);

    /// Pays for another task in the place of this one. `onAnswered` runs whatever the reply.
    void postRefreshDailyTask(DailyTaskType type, Callback<void()> onAnswered = {});
    void replaceOldTask(DailyTaskType type, const DailyTaskData& task);

private:
    bool isDue(const DailyTaskAccReward& chest) const;
    void s2c_getDailyTasks(const Reply& reply);
    void s2c_refreshDailyTask(const Reply& reply);

    std::vector<DailyTaskData> tasks_;
    std::vector<DailyTaskAccReward> gradeRewards_;
    int limitLevel_ = 8;
    int refreshCost_ = 1;
    bool requestInFlight_ = false;
};

}  // namespace vh

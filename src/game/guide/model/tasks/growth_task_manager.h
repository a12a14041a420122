#pragma once

#include <optional>
#include <vector>

#include "game/guide/model/tasks/growth_task_data.h"
#include "util/weak_ptr.h"

namespace vh {

class Reply;

/// The growth tasks, which the protocol calls common tasks. A new list is announced with
/// `Msg_RefreshGrowthTask` and replaces every record, so a screen keeps copies or ids.
class GrowthTaskManager : public Trackable {
public:
    static GrowthTaskManager* getInstance();

    void fromJson(const Json::Value& document);
    void release();
    void refreshDailyTaskFromServer();
    bool isRefreshing() const { return requestInFlight_; }

    const std::vector<GrowthTaskData>& getTasks() const { return tasks_; }
    /// Null for an id that is not on the list.
    GrowthTaskData* getGrowthData(int id);
    /// Also true for a finished task that has left the list.
    bool isFinished(int id) const;
    bool hasUnFetchedReward() const;

    /// Pays a finished task's reward and tells the server, and answers the coins that the purse
    /// took; nothing when no reward is due.
    std::optional<int> gainGrowthTask(int id);
    /// Only marks it.
    void gainReward(int id);
    void replaceOldTask(GrowthTaskType type, const GrowthTaskData& task);

private:
    void s2c_getCommonTasks(const Reply& reply);

    std::vector<GrowthTaskData> tasks_;
    std::vector<int> finishedIds_;
    bool requestInFlight_ = false;
};

}  // namespace vh

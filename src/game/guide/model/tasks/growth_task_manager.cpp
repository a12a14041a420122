/*
 * Keeps the growth tasks and the ids of finished ones, fetches both from the server and pays
 * rewards. A reply replaces the records only when `isReadable` accepts it; either way the event is
 * posted, unless the reply carries an error code. `gainGrowthTask` marks a task first and then
 * hands its coins and zeus to `payTaskReward`. `isFinished` looks at both lists, and the task
 * campaign relies on it to open its fights.
 */
#include "game/guide/model/tasks/growth_task_manager.h"

#include <algorithm>

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "game/guide/model/tasks/task_payment.h"
#include "game/player/model/data_manager.h"
#include "util/log.h"

namespace vh {
namespace {

bool isReadable(const Json::Value& data) {
    const Json::Value& tasks = JsonUtil::member(data, "tasks");
    const Json::Value& finished = JsonUtil::member(data, "finished");
    const bool tasksRead = tasks.isArray() && std::ranges::all_of(tasks, [](const auto& task) {
                               return task.type() == Json::objectValue;
                           });
    // The finished ids may be null, but the tasks may not; an empty array of tasks is accepted and
    // clears the list.
    return tasksRead && (finished.isNull() || finished.isArray());
}

}  // namespace

GrowthTaskManager* GrowthTaskManager::getInstance() {
    static GrowthTaskManager instance;
    return &instance;
}

void GrowthTaskManager::fromJson(const Json::Value& document) {
    release();

    for (const Json::Value& task : JsonUtil::elements(document, "tasks")) {
        tasks_.emplace_back().fromJson(task);
    }
    // Replaces the whole list, including ids that `gainReward` has put there since the last reply.
    finishedIds_ = JsonUtil::AsVector<int>(JsonUtil::member(document, "finished"));
}

void GrowthTaskManager::release() {
    tasks_.clear();
    requestInFlight_ = false;
}

void GrowthTaskManager::refreshDailyTaskFromServer() {
    if (requestInFlight_ || player().getPlayerId() <= 0) return;

    requestInFlight_ = true;
    Request("GetCommonTasks")
        .tag("GetGrowthTask")
        .stamp()
        .commit({this, &GrowthTaskManager::s2c_getCommonTasks});
}

void GrowthTaskManager::s2c_getCommonTasks(const Reply& reply) {
    requestInFlight_ = false;
    if (reply.code() != 0) return;

    if (!isReadable(reply["data"])) {
        logInfo("GetCommonTasks: the reply has no list of tasks; the last one stays");
        EventUtil::postEvent(MyProtocal::Msg_RefreshGrowthTask);
        return;
    }

    fromJson(reply["data"]);
    EventUtil::postEvent(MyProtocal::Msg_RefreshGrowthTask);
}

GrowthTaskData* GrowthTaskManager::getGrowthData(int id) {
    // Searches from the back, so the later of two records with the same id answers.
    const auto found =
        std::ranges::find(tasks_.rbegin(), tasks_.rend(), id, &GrowthTaskData::getId);
    return found == tasks_.rend() ? nullptr : &*found;
}

bool GrowthTaskManager::isFinished(int id) const {
    const auto task = std::ranges::find(tasks_, id, &GrowthTaskData::getId);
    // A finished task counts even while its reward is still waiting, so what depends on it opens
    // before the player collects.
    if (task != tasks_.end() && task->isFinish()) return true;

    return std::ranges::find(finishedIds_, id) != finishedIds_.end();
}

bool GrowthTaskManager::hasUnFetchedReward() const {
    return std::ranges::any_of(tasks_, &GrowthTaskData::isRewardWaiting);
}

std::optional<int> GrowthTaskManager::gainGrowthTask(int id) {
    const GrowthTaskData* task = getGrowthData(id);
    if (!task || !task->isRewardWaiting()) return std::nullopt;

    // Marked before the payment posts its event, so listeners no longer see the reward waiting.
    // `task` stays valid, since marking changes a flag and the list of ids but never moves the
    // records.
    gainReward(id);
    return payTaskReward(Request("RewardCommonTask", {{"task_id", id}}), task->getReward(),
                         task->getRewardZeus());
}

void GrowthTaskManager::gainReward(int id) {
    if (GrowthTaskData* task = getGrowthData(id)) task->setRewarded(true);
    // The id is noted even if no task on the list has it, so `isFinished` holds for it from now
    // on.
    finishedIds_.insert(finishedIds_.begin(), id);
}

void GrowthTaskManager::replaceOldTask(GrowthTaskType type, const GrowthTaskData& task) {
    const auto old = std::ranges::find(tasks_, type, &GrowthTaskData::getType);
    if (old == tasks_.end()) return;

    *old = task;
    EventUtil::postEvent(MyProtocal::Msg_RefreshGrowthTask);
}

}  // namespace vh

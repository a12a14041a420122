/*
 * Holds the campaign's fights by category and answers which are on offer and which comes next.
 * `LoadConfig` drops the old fights and reads three lists in turn. The queries build on each
 * other: `getTasks` filters by the growth tasks, `getFirstUnlockedTaskId` takes the first
 * unfinished one from that, and `hasUnlockedTask` checks whether it found any.
 */
#include "game/guide/model/tasks/task_configs.h"

#include <algorithm>

#include "game/guide/model/tasks/growth_task_manager.h"
#include "util/json_util.h"

namespace vh {

TaskConfigs* TaskConfigs::Instance() {
    static TaskConfigs instance;
    return &instance;
}

void TaskConfigs::LoadConfig(const Json::Value& document) {
    reset();

    const Json::Value& tasks = JsonUtil::member(document, "task_conf");
    LoadTasks(TaskCategory::Tutorial, JsonUtil::elements(tasks, "tutorial_task"));
    LoadTasks(TaskCategory::Exercise, JsonUtil::elements(tasks, "exercise_task"));
    LoadTasks(TaskCategory::Restrict, JsonUtil::elements(tasks, "restrict_task"));
}

void TaskConfigs::LoadTasks(TaskCategory category, const Json::Value& entries) {
    std::vector<TaskConfig>& tasks = tasks_[category];
    for (const Json::Value& entry : entries) {
        // The size is read before the new element exists, so the first fight gets id 0 and each id
        // equals its index, which `getTask` relies on.
        tasks.emplace_back(category, static_cast<int>(tasks.size())).fromJson(entry);
    }
}

const TaskConfig* TaskConfigs::getTask(TaskCategory category, int id) const {
    const auto found = tasks_.find(category);
    if (found == tasks_.end() || id < 0 || id >= std::ssize(found->second)) return nullptr;
    return &found->second[id];
}

std::vector<const TaskConfig*> TaskConfigs::getTasks(TaskCategory category) const {
    std::vector<const TaskConfig*> offered;
    // Ids have no gaps, so the first null marks the end of the category.
    for (int id = 0; const TaskConfig* task = getTask(category, id); ++id) {
        if (task->getPreID() <= 0 ||
            GrowthTaskManager::getInstance()->isFinished(task->getPreID())) {
            offered.push_back(task);
        }
    }
    return offered;
}

bool TaskConfigs::hasUnlockedTask() const {
    return std::ranges::any_of(tasks_,
                               [this](const auto& entry) { return hasUnlockedTask(entry.first); });
}

bool TaskConfigs::hasUnlockedTask(TaskCategory category) const {
    // 0 is a valid id, so only -1 means none.
    return getFirstUnlockedTaskId(category) >= 0;
}

int TaskConfigs::getFirstUnlockedTaskId(TaskCategory category) const {
    for (const TaskConfig* task : getTasks(category)) {
        if (task->getStatus() == TaskStatus::Offered) return task->getID();
    }
    return -1;
}

const TaskConfig* TaskConfigs::getNextUnlockedTask(const TaskConfig* task) const {
    if (!task || task->getStatus() != TaskStatus::Finished) return task;

    // The last fight has no successor: with ids 0 to 2, a finished 2 looks up 3, gets null and is
    // returned itself.
    const TaskConfig* next = getTask(task->getCategory(), task->getID() + 1);
    return next ? next : task;
}

}  // namespace vh

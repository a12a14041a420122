#pragma once

#include "game/guide/model/tasks/task_config.h"

namespace vh {

/// The task campaign. Every login replaces it, so a task must not be kept beyond one.
class TaskConfigs {
public:
    using TaskCategory = vh::TaskCategory;

    static TaskConfigs* Instance();

    void LoadConfig(const Json::Value& document);
    void reset() { tasks_.clear(); }

    /// Null for an unknown one.
    const TaskConfig* getTask(TaskCategory category, int id) const;
    /// Those that no growth task holds back, finished or not.
    std::vector<const TaskConfig*> getTasks(TaskCategory category) const;

    // "Unlocked" is offered and not yet finished.
    bool hasUnlockedTask() const;
    bool hasUnlockedTask(TaskCategory category) const;
    /// -1 when there is none.
    int getFirstUnlockedTaskId(TaskCategory category) const;
    /// The one after a finished task, if there is one; else the task itself.
    const TaskConfig* getNextUnlockedTask(const TaskConfig* task) const;

private:
    void LoadTasks(TaskCategory category, const Json::Value& entries);

    std::map<TaskCategory, std::vector<TaskConfig>> tasks_;
};

}  // namespace vh

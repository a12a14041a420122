#pragma once

#include "core/scene/scene_types.h"

namespace vh {

class TaskConfig;

/// The way into a fight of the task campaign.
class PumpkinTaskTabItem {
public:
    /// The fight finds the task, as a `const TaskConfig*`, under `MyProtocal::kTasks`. Formations
    /// that the tables lack are left out, and a task with none left starts nothing.
    static void startTask(SceneType returnTo, const TaskConfig& task);
};

}  // namespace vh

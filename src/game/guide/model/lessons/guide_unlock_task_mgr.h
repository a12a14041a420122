#pragma once

#include "game/guide/model/tasks/task_config.h"

namespace engine {
class Node;
}

namespace vh {

/// The fight in which a newly unlocked class shows what it can do.
struct GuidUnlockConfig {
    void fromJson(const Json::Value& entry);

    int classId = -1;
    int enemyFormation = -1;
    TaskConfig::RestrictData self;
    /// The keys of the mascot's lines.
    std::vector<std::string> talk;
};

/// Sends the player into that fight, for the classes that have one.
class GuideUnlockTaskMgr {
public:
    static GuideUnlockTaskMgr* SharedManager();

    void initConfigs(const Json::Value& entries);
    /// A default entry for a class that has none.
    const GuidUnlockConfig& getUnlockConfig(int classId) const;

    /// Whether a fight has started.
    bool unlockUnit(int classId);
    void openGuide(int classId, engine::Node* warScene);
    void reset();

private:
    std::map<int, GuidUnlockConfig> configs_;
};

}  // namespace vh

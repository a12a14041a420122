#pragma once

#include "game/guide/model/tasks/task_config.h"
#include "util/weak_ptr.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

namespace vh {

class GuidLayer;
class GuidePumkinSpine;

/// The fight in which a newly unlocked class shows what it can do.
struct GuidUnlockConfig {
    void fromJson(const Json::Value& entry);

    int classId = -1;
    int enemyFormation = -1;
    TaskConfig::RestrictData self;
    /// The keys of the mascot's lines.
    std::vector<std::string> talk;
};

/// Sends the player into that fight, for the classes that have one, and has the mascot talk the
/// player through it.
class GuideUnlockTaskMgr : public Trackable {
public:
    static GuideUnlockTaskMgr* SharedManager();

    void initConfigs(const Json::Value& entries);
    /// A default entry for a class that has none.
    const GuidUnlockConfig& getUnlockConfig(int classId) const;

    /// Whether a fight has started. The map asks only while no other lesson runs, and takes the
    /// class off its board either way: a class unlocked during a lesson gets no fight of its own.
    bool unlockUnit(int classId);
    /// In the fight: the entry's lines, one a touch.
    void openGuide(int classId, engine::Node* warScene);
    void update(float dt);
    /// Ends the talk and takes its widgets away.
    void release();
    /// At a logout.
    void reset();

    bool isTalking() const { return active_; }

private:
    GuideUnlockTaskMgr();
    ~GuideUnlockTaskMgr() override;

    void onClick(const engine::Touch& touch);

    std::map<int, GuidUnlockConfig> configs_;
    std::vector<std::string> lines_;
    bool active_ = false;
    int line_ = 0;
    int classId_ = -1;
    WeakPtr<engine::Node> warScene_;
    WeakPtr<GuidLayer> mask_;
    WeakPtr<GuidePumkinSpine> mascot_;
};

}  // namespace vh

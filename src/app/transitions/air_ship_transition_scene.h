#pragma once

#include "assets/skeleton/skeleton_clip.h"
#include "core/scene/my_transition_scene.h"

namespace vh {

class SwitchProgress;

/// The way to another player's camp or to a mine: a sky with an airship slides down over the old
/// scene, the new one loads beneath it while the opponent is searched for, and the sky slides up
/// again once the server has answered.
class AirShipTransitionScene : public MyTransitionScene {
public:
    static void showSwitchScene(MyScene* newScene) { showOver<AirShipTransitionScene>(newScene); }

    ~AirShipTransitionScene() override;
    bool init(MyScene* newScene);
    void update(float dt) override;

private:
    static constexpr int kCloudCount = 12;

    void toHideOldState() override;
    void addClouds();
    void addProgress();
    std::string chooseTip() const;

    /// The new scene has loaded. A fight against a player first needs its opponent.
    void onSceneReady();
    void prepareDuel();
    void updateSearch(float dt);

    /// Runs once, after the search or instead of it.
    void enter();
    void toShowNewState() override;

    engine::Node* sky_ = nullptr;
    engine::Node* holder_ = nullptr;
    SkeletonClip airship_;
    SwitchProgress* bar_ = nullptr;
    float searchTime_ = 0;
    bool isSearching_ = false;
    bool waitsForScene_ = true;
    bool hasEntered_ = false;
    bool isSceneReady_ = false;
};

}  // namespace vh

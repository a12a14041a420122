#pragma once

#include "app/transitions/progress_transition_scene.h"
#include "assets/skeleton/skeleton_clip.h"

namespace vh {

/// Dives into a point of the world map, and comes out of the light in the new scene.
class FlashTransitionScene : public ProgressTransitionScene {
public:
    static void showSwitchScene(MyScene* newScene, engine::Vec2 point) {
        showOver<FlashTransitionScene>(newScene, point);
    }

    bool init(MyScene* newScene, engine::Vec2 point);
    void update(float dt) override;

private:
    void toHideOldState() override;
    void toSwitchState() override;
    void toShowNewState() override;

    void updateHiding(float dt) override;
    void updateLoading(float dt) override;
    void updateShowing(float dt) override;

    void diveIntoMap();
    void awaitNewScene(float dt);

    engine::Vec2 point_;
    SkeletonClip flash_;
    SkeletonClip closing_;
    SkeletonClip opening_;
    RefPtr<engine::Node> light_;
    bool isClosed_ = false;
};

}  // namespace vh

#pragma once

#include "app/transitions/progress_transition_scene.h"
#include "assets/skeleton/skeleton_clip.h"

namespace vh {

/// Clouds close over the old scene, and part again over the new one.
class CommonTransitionScene : public ProgressTransitionScene {
public:
    static void showSwitchScene(MyScene* newScene) { showOver<CommonTransitionScene>(newScene); }

private:
    void toHideOldState() override;
    void toSwitchState() override;
    void toShowNewState() override;

    void updateHiding(float dt) override;
    void updateLoading(float dt) override;
    void updateShowing(float dt) override;

    SkeletonClip clouds_;
};

}  // namespace vh

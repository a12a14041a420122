#pragma once

#include "assets/skeleton/skeleton_clip.h"
#include "core/scene/my_transition_scene.h"

namespace vh {

/// Announces the next round of a fight. Both scenes use the same assets, so nothing is loaded.
class BattleSwitchTransition : public MyTransitionScene {
public:
    /// `index` counts from 0.
    static void showSwitchScene(MyScene* newScene, int index, int count) {
        showOver<BattleSwitchTransition>(newScene, index, count);
    }

    bool init(MyScene* newScene, int index, int count);
    void update(float dt) override;

private:
    void toHideOldState() override;
    void toShowNewState() override;

    void letterBanner(Skeleton& banner) const;

    SkeletonClip banner_;
    int index_ = 0;
    int count_ = 0;
};

}  // namespace vh

#pragma once

#include "engine/scene/layer.h"
#include "util/weak_ptr.h"

namespace vh {

class AnimationPlayer;
class Skeleton;

/// What the guide needs of its talking figure.
class GuideMascot : public engine::Layer {
public:
    /// False once its leaving animation has ended.
    virtual bool updateAni(float dt) = 0;
    /// Starts to leave.
    virtual void gone() = 0;
};

/// The widgets that the running lesson has on stage. They belong to their scene, and one that has
/// died with it counts as none.
struct GuideProps {
    /// A looping animation that points something out.
    struct Pointer {
        WeakPtr<Skeleton> skeleton;
        WeakPtr<AnimationPlayer> player;
    };

    /// A finger without its arrow, pointing over and over, for a lesson that keeps its own. The
    /// caller places it and adds it to its scene.
    static Pointer createLessonFinger();

    // The caller places these and adds them to its scene.
    Skeleton* createFingerSpine();
    Skeleton* createArrTipSpine();

    void update(float dt);
    /// Removes everything but the mascot and the arrow tip.
    void release();
    void releasePumkin();

    WeakPtr<engine::Node> guideLayer;
    WeakPtr<engine::Node> dimLayer;
    WeakPtr<engine::Node> backlightSprite;
    WeakPtr<GuideMascot> guideMascot;
    Pointer finger;
    Pointer dragHintSkeleton;
    Pointer arrowTip;
    /// The camp's to-map button: the arrow tip hides while that is faded out.
    WeakPtr<engine::Node> arrowTipButton;
};

}  // namespace vh

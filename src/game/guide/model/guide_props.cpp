/*
 * Builds the guide's looping pointers, advances them every frame and takes the lesson's widgets
 * off the stage. The widgets are held weakly, so each use first checks that its target still
 * lives.
 */
#include "game/guide/model/guide_props.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "core/scene/scene_manager.h"

namespace vh {
namespace {

constexpr float kShownButtonScale = 0.9f;

// The pointer is cleared in either case, so removing twice or after the scene has died does
// nothing.
template <class Widget>
void remove(WeakPtr<Widget>& widget) {
    if (widget) widget->removeFromParent();
    widget.reset();
}

void remove(GuideProps::Pointer& pointer) {
    remove(pointer.skeleton);
    pointer.player.reset();
}

// A null skeleton yields an empty pointer, and a missing player leaves the skeleton without
// motion; advance skips both.
GuideProps::Pointer loop(Skeleton* skeleton, const char* animation) {
    AnimationPlayer* player = skeleton ? skeleton->createAnimationPlayer(animation) : nullptr;
    if (player) {
        player->setLoop(true);
        player->restart();
    }
    return {skeleton, player};
}

void advance(const GuideProps::Pointer& pointer, float dt) {
    if (pointer.player) pointer.player->update(dt);
}

}  // namespace

// The result is not stored in any GuideProps, so update does not advance it: the lesson that keeps
// it must update the player itself.
GuideProps::Pointer GuideProps::createLessonFinger() {
    Skeleton* skeleton = SkeletonFactory::sharedManager()->createSkeleton(spine_ui_guide_finger);
    if (Bone* arrow = skeleton ? skeleton->findBone("bone3") : nullptr) arrow->setEnable(false);
    return loop(skeleton, SkeletonFactory::kDefaultAni);
}

Skeleton* GuideProps::createFingerSpine() {
    Skeleton* skeleton = SkeletonFactory::sharedManager()->createSkeleton(spine_ui_guide_finger);
    finger = loop(skeleton, SkeletonFactory::kDefaultAni);
    return skeleton;
}

Skeleton* GuideProps::createArrTipSpine() {
    Skeleton* skeleton = SkeletonFactory::sharedManager()->createSkeleton(spine_map_arrow);
    // The bone is looked up only if the skeleton was created, and the attachment changes only if
    // the bone exists.
    if (Bone* arrow = skeleton ? skeleton->findBone("arrowup") : nullptr) {
        arrow->setAttachName("ui_unitarrowgreen");
    }
    arrowTip = loop(skeleton, SkeletonFactory::kStandAni);
    return skeleton;
}

void GuideProps::update(float dt) {
    advance(finger, dt);
    advance(dragHintSkeleton, dt);

    // Outside the camp the arrow tip is only forgotten, not removed from its parent. Doing this
    // first means that the two steps below skip it.
    if (SceneManager::sharedManager()->getCurrentSceneType() != SceneType::Camp) arrowTip = {};
    advance(arrowTip, dt);
    // At a button scale of 0.8 the arrow hides, at 1 it shows. Without a button its visibility
    // stays as it was.
    if (arrowTip.skeleton && arrowTipButton) {
        arrowTip.skeleton->setVisible(arrowTipButton->getScaleX() >= kShownButtonScale);
    }

    // The mascot is removed in the same frame in which its animation reports its end.
    if (guideMascot && !guideMascot->updateAni(dt)) releasePumkin();
}

void GuideProps::release() {
    remove(finger);
    remove(dragHintSkeleton);
    remove(dimLayer);
    remove(backlightSprite);
    remove(guideLayer);
}

void GuideProps::releasePumkin() {
    remove(guideMascot);
}

}  // namespace vh

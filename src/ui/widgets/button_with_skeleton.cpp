/*
 * Shows and hides a picture button by one animation, played forwards to fade in and backwards to
 * fade out. The toAnima_ methods set the state and start, stop or replace the playing; update then
 * moves the player on and, once it reports its end, goes from FadingIn to Enabled or from
 * FadingOut to Disabled. The picture's name is kept apart from the bone, so it can be attached
 * again whenever the pose is reset.
 */
#include "ui/widgets/button_with_skeleton.h"

#include "assets/records/image_data.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton_factory.h"

namespace vh {
namespace {

constexpr int32_t kPictureBone = 2;

}  // namespace

ButtonWithSkeleton* ButtonWithSkeleton::create(const ResourceData& record) {
    return engine::create<ButtonWithSkeleton>(record);
}

bool ButtonWithSkeleton::init(const ResourceData& record) {
    SkeletonData* data = SkeletonFactory::sharedManager()->getSkeletonData(record);
    if (!data || !Skeleton::init(*data, false)) return false;

    setVisible(false);
    setOwnDraw();
    activeAllBones(true);

    // The fades, update and isPlaying use player_ without a null check, so init has to fail when
    // there is none.
    player_ = createAnimationPlayer(SkeletonFactory::kDefaultAni);
    return player_ != nullptr;
}

void ButtonWithSkeleton::setImageData(const ImageData& image, bool refresh) {
    pictureName_ = image.name;

    Bone* bone = getBone(kPictureBone);
    // Passing through another name makes the attach in showPicture a change even when the
    // picture's name is the same as before.
    if (bone && refresh) bone->setAttachName("ui_button_pikeman_none");
    showPicture();
}

void ButtonWithSkeleton::showPicture() {
    Bone* bone = getBone(kPictureBone);
    if (bone && !pictureName_.empty()) bone->setAttachName(pictureName_);
}

void ButtonWithSkeleton::toAnima_FadeIn() {
    state_ = State::FadingIn;
    player_->setReversePlay(false);
    player_->restart();
    setVisible(true);
}

void ButtonWithSkeleton::toAnima_FadeOut() {
    state_ = State::FadingOut;
    player_->setReversePlay(true);
    player_->restart();
}

void ButtonWithSkeleton::toAnima_Enable() {
    state_ = State::Enabled;
    setToBindPose();
    // This comes after the bind pose so that the chosen picture, and not the pose, has the last
    // word on the bone.
    showPicture();
    setVisible(true);
}

void ButtonWithSkeleton::toAnima_Disable() {
    state_ = State::Disabled;
    player_->stop();
    setVisible(false);
}

void ButtonWithSkeleton::update(float dt) {
    if (state_ == State::FadingIn && !player_->update(dt)) toAnima_Enable();
    if (state_ == State::FadingOut && !player_->update(dt)) toAnima_Disable();
}

bool ButtonWithSkeleton::isPlaying() const {
    return player_->isPlaying();
}

void ButtonWithSkeleton::finishAnim() {
    if (!isPlaying()) return;

    // One whole duration reaches the end from wherever the animation stands. The result is dropped
    // here, so update(0) has to follow to make the change of state.
    player_->update(player_->getDuration());
    update(0);
}

bool ButtonWithSkeleton::hitTest(engine::Vec2 point) const {
    return state_ == State::Enabled && Skeleton::hitTest(point);
}

}  // namespace vh

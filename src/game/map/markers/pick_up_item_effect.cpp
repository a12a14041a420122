/*
 * Plays the animation of a gain once, after an optional delay, and then finishes. Both `init`
 * overloads go through `initAmount`, which loads the skeleton and stores where the amount stands;
 * `update` applies that place on each frame it plays. `setDouble` needs the loaded skeleton, so it
 * must follow `init`.
 */
#include "game/map/markers/pick_up_item_effect.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "ui/effects/fly_effect_helper.h"

namespace vh {

bool PickUpItemEffect::init(PickupRenderConfig::Effect kind, int number) {
    if (!initAmount(number, 23.16f, 1)) return false;

    showPicture("item", static_cast<int>(kind));
    return true;
}

bool PickUpItemEffect::init(const ImageData& image, int number, float speed) {
    speed_ = speed;
    if (!initAmount(number, 53.16f, 1.5f)) return false;

    if (Bone* item = skeleton_->findBone("item")) item->setAttachName(image.name);
    return true;
}

bool PickUpItemEffect::initAmount(int number, float x, float scale) {
    if (!initSkeletonData(spine_map_getitem)) return false;

    amountX_ = x;
    amountScale_ = scale;
    // The mark is off by default; a caller who wants it turns it on after `init`.
    setDouble(false);
    FlyEffectHelper::showAmount(*skeleton_, number);
    return true;
}

void PickUpItemEffect::setDelay(float seconds) {
    delay_ = seconds;
    setVisible(seconds <= 0);
}

void PickUpItemEffect::setDouble(bool on) {
    if (Bone* mark = skeleton_->findBone("double")) mark->setEnable(on);
}

void PickUpItemEffect::update(float dt) {
    delay_ -= dt;
    if (delay_ >= 0 || getIsFinished()) return;

    setVisible(true);
    // At speed 1 the animation runs at half its own pace, so one of 1 second lasts 2.
    if (!currentPlayer_->update(dt * speed_ / 2)) finish();

    // On the pose and not on the bone's data, which all gain effects share.
    if (Bone* amount = skeleton_->findBone("number")) {
        // Set after the player's update, so that the animation's pose for this frame does not
        // override it.
        amount->x = amountX_;
        amount->scaleX = amount->scaleY = amountScale_;
        skeleton_->updateTransform();
    }
}

}  // namespace vh

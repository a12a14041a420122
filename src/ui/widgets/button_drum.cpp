/*
 * Plays one of two animations on a drum skeleton: standing until `startHit`, then the roll.
 * `update` advances the current one and reports the end of the roll to the listener. `setLayout`
 * puts the drum back to standing.
 */
#include "ui/widgets/button_drum.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "ui/layout/ui_helper.h"

namespace vh {

ButtonDrum::ButtonDrum()
    : skeleton_(SkeletonFactory::sharedManager()->createSkeleton(spine_ui_drum)) {
    if (!skeleton_) return;

    stand_ = skeleton_->createAnimationPlayer(SkeletonFactory::kStandAni, true);
    roll_ = skeleton_->createAnimationPlayer("starfight");
}

void ButtonDrum::setLayout(engine::Node* layout) {
    rolling_ = false;
    if (stand_) stand_->restart();

    UIHelper::addNodeToCenter(layout, skeleton_);
}

void ButtonDrum::startHit() {
    rolling_ = true;
    if (roll_) roll_->restart();
}

float ButtonDrum::getHitTime() const {
    return roll_ ? roll_->getDuration() : 0;
}

void ButtonDrum::update(float dt) {
    AnimationPlayer* player = rolling_ ? roll_ : stand_;
    const bool playing = player && player->update(dt);

    // The listener is taken out before the call, so it is not called twice and may set a
    // successor. Without a roll animation it is called in the first update after `startHit`.
    if (rolling_ && !playing) std::exchange(listener_, nullptr)();
}

}  // namespace vh

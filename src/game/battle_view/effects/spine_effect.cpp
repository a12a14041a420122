/*
 * Places a figure, puts it into a layer through a virtual call that subclasses can redirect, plays
 * its animation and finishes the entity as soon as the figure reports its end.
 */
#include "game/battle_view/effects/spine_effect.h"

#include "game/battle_view/effects/war_effect_manager.h"

namespace vh {

void SpineEffect::show(engine::Vec2 point, bool flipX) {
    figure_->setPosition(point);
    if (figure_->getFlipX() != flipX) figure_->setFlipX(flipX);

    addSkeletonToLayer();
    figure_.play(animation_);
}

void SpineEffect::update(float dt) {
    if (!figure_.update(dt)) finish(false);
}

void SpineEffect::finish(bool /*notify*/) {
    Entity::finish(false);
    figure_.remove();
}

void SpineEffect::addSkeletonToLayer() {
    warEffects().addSkeletonNode(figure_.get());
}

}  // namespace vh

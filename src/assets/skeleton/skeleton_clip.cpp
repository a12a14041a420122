/*
 * Forwards each call to the figure or the player it holds, and does nothing where that one is
 * missing.
 */
#include "assets/skeleton/skeleton_clip.h"

namespace vh {

SkeletonClip::SkeletonClip(Skeleton* figure, std::string_view animation, bool loop)
    : figure_(figure), player_(figure ? figure->createAnimationPlayer(animation, loop) : nullptr) {}

// If the factory gives no figure, the null goes on to the other constructor, which then asks for
// no player.
SkeletonClip::SkeletonClip(const ResourceData& record, std::string_view animation, bool loop)
    : SkeletonClip(SkeletonFactory::sharedManager()->createSkeleton(record), animation, loop) {}

void SkeletonClip::addTo(engine::Node* parent, engine::Vec2 position, int z) const {
    if (!figure_) return;

    figure_->setPosition(position);
    parent->addChild(figure_, z);
}

void SkeletonClip::setVisible(bool visible) const {
    if (figure_) figure_->setVisible(visible);
}

void SkeletonClip::restart() const {
    if (player_) player_->restart();
}

void SkeletonClip::restartBackwards() const {
    if (player_) player_->setReversePlay(true);
    restart();
}

}  // namespace vh

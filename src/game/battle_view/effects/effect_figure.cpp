/*
 * Wraps a skeleton so that effects can play animations and change pictures without knowing what
 * its file holds. A record that yields no skeleton is replaced by a blank one, players are made by
 * name on first use and kept, and calls for unknown bones are ignored.
 */
#include "game/battle_view/effects/effect_figure.h"

#include <algorithm>

#include "assets/skeleton/skeleton_factory.h"

namespace vh {
namespace {

Skeleton* createOrBlank(const ResourceData& record) {
    SkeletonFactory& factory = *SkeletonFactory::sharedManager();
    if (Skeleton* skeleton = factory.createSkeleton(record, false, false, true)) return skeleton;

    static SkeletonData blank;
    // All blank figures share this data, and from the second call on the resize changes nothing.
    blank.bones.resize(1);
    return factory.createSkeleton(blank, false, false, true);
}

}  // namespace

EffectFigure::EffectFigure(const ResourceData& record, float scale)
    : skeleton_(createOrBlank(record)) {
    skeleton_->setScale(scale);
}

void EffectFigure::start(std::string_view animation, bool looping) {
    auto known = std::ranges::find(players_, animation, &decltype(players_)::value_type::first);
    if (known == players_.end()) {
        // A null player is stored as well, so a missing animation is looked up only once.
        known = players_.emplace(known, animation, skeleton_->createAnimationPlayer(animation));
    }

    player_ = known->second;
    // The previous animation is dropped even then, and `update` reports the end at once.
    if (!player_) return;

    // Set on each start, as `play` and `loop` share one player for a name.
    player_->setLoop(looping);
    player_->restart();
}

void EffectFigure::stopLooping() {
    if (player_) player_->setLoop(false);
}

void EffectFigure::moveTo(engine::Vec2 point) {
    skeleton_->setPosition(point);
    skeleton_->updateTransform();
}

void EffectFigure::showPicture(int bone, int picture) {
    if (Bone* found = skeleton_->getBone(bone)) found->setAttachIndex(picture);
}

void EffectFigure::showPicture(std::string_view bone, int picture) {
    showPicture(skeleton_->findBoneIndex(bone), picture);
}

void EffectFigure::showPicture(std::string_view bone, std::string_view picture) {
    if (Bone* found = skeleton_->findBone(bone)) found->setAttachName(picture);
}

void EffectFigure::showBone(std::string_view bone, bool shown) {
    if (Bone* found = skeleton_->findBone(bone)) found->setForceNodraw(!shown);
}

}  // namespace vh

/*
 * Drives a marker through its fade states: each frame goes to the handler of the current state,
 * and the end of an animation leads from fading in to normal, or from fading out to finished. The
 * handlers need a current player, set by initSkeletonData() or play().
 */
#include "game/map/markers/map_instant_item.h"

#include "assets/skeleton/skeleton.h"
#include "game/map/entities/map_item_trimmings.h"

namespace vh {

bool MapInstantItem::initSkeletonData(const ResourceData& record, std::string_view animation,
                                      float scale) {
    const AnimatedSkeleton figure = playMapSkeleton(record, animation);
    if (!figure.skeleton) return false;

    skeleton_ = figure.skeleton;
    currentPlayer_ = figure.player;
    skeleton_->setScale(scale);
    addChild(skeleton_);
    return true;
}

void MapInstantItem::play(AnimationPlayer* player, bool backwards) {
    currentPlayer_ = player;
    // Set on every call, so that a player once run backwards goes forwards again.
    player->setReversePlay(backwards);
    player->restart();
}

void MapInstantItem::showPicture(std::string_view boneName, int index) {
    if (Bone* bone = skeleton_->findBone(boneName)) bone->setAttachIndex(index);
}

void MapInstantItem::update(float dt) {
    if (getIsFinished()) return;

    switch (fadeState_) {
        case FadeState::FadingIn: return update_FadeIn(dt);
        case FadeState::FadingOut: return update_FadeOut(dt);
        case FadeState::Normal: return update_Normal(dt);
    }
}

void MapInstantItem::update_FadeIn(float dt) {
    if (!currentPlayer_->update(dt)) toNormal();
}

void MapInstantItem::update_FadeOut(float dt) {
    if (!currentPlayer_->update(dt)) finish();
}

// Ignores the end of the animation, so the marker stays until it is told to fade out.
void MapInstantItem::update_Normal(float dt) {
    currentPlayer_->update(dt);
}

}  // namespace vh

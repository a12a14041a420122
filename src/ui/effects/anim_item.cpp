/*
 * Runs a skeleton figure as a small state machine in which a state's name is also the name of its
 * animation. init() makes one player for each animation, changePlayer() picks one by name, and
 * update() moves it on until it stops, then tells the delegate and starts the next state. The
 * effect variant shares the stepping in advancePlayer() but ends there instead of going on to
 * another state.
 */
#include "ui/effects/anim_item.h"

#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "ui/layout/ui_helper.h"

namespace vh {

using namespace engine;

// AnimItem

AnimItem::~AnimItem() {
    if (skeleton_) skeleton_->removeFromParent();
}

bool AnimItem::init(const ResourceData& record) {
    return init(SkeletonFactory::sharedManager()->createSkeleton(record));
}

bool AnimItem::init(Skeleton* skeleton) {
    skeleton_ = skeleton;
    // Having no figure still counts as success; players_ then stays empty and the geometry getters
    // fall back to zero values.
    if (!skeleton_) return true;

    for (const auto& [name, animation] : skeleton_->getData().animations) {
        players_[name] = skeleton_->createAnimationPlayer(name);
    }
    return true;
}

void AnimItem::changePlayer(const std::string& name, bool reverse) {
    if (state_.empty() || state_ == name) {
        ++stateCount_;
    } else {
        stateCount_ = 0;
        stateTotalTime_ = 0;
    }

    stateTime_ = 0;
    stateTimeEnabled_ = true;
    state_ = name;
    // The state follows itself unless setToNextState() is called after this point; a next state
    // set earlier is overwritten here.
    nextState_ = state_;

    const auto found = players_.find(state_);
    player_ = found == players_.end() ? nullptr : found->second;
    if (!player_) return;

    // Looping is off so that the player can come to an end, which is what lets update() go on to
    // nextState_.
    player_->setLoop(false);
    player_->setReversePlay(reverse);
    player_->restart();
}

void AnimItem::update(float dt) {
    stateTotalTime_ += dt;
    if (advancePlayer(dt)) return;

    if (player_) reportOver();

    // Read only after reportOver(), so a state that the delegate has just asked for is respected.
    const std::string next = nextState_.empty() ? state_ : nextState_;
    if (!next.empty()) changePlayer(next);
}

bool AnimItem::advancePlayer(float dt) {
    if (stateTimeEnabled_) stateTime_ += dt;
    updateZOrder();
    if (!player_ || !player_->update(dt)) return false;

    // With a key point at 0.5 and steps of 0.2, the clock reads 0.2, 0.4, 0.6 and the third step
    // reports it.
    if (delegate_ && delegate_->getKeyPointEnabled() && stateTime_ > delegate_->getKeyPointTime()) {
        // The clock is reset and stopped before the call. If the handler starts a state,
        // changePlayer() turns the clock on again, and stopping it afterwards would undo that.
        stateTime_ = 0;
        stateTimeEnabled_ = false;
        delegate_->onKeyPoint(std::string(state_));
    }
    return true;
}

void AnimItem::reportOver() {
    // A copy, as the delegate may well change the state.
    if (delegate_) delegate_->onOver(std::string(state_));
}

Vec2 AnimItem::getPosition() const {
    return skeleton_ ? skeleton_->getPosition() : Vec2();
}

void AnimItem::setPostion(Vec2 position) {
    if (skeleton_) skeleton_->setPosition(position);
}

Size AnimItem::getSize() const {
    return skeleton_ ? skeleton_->getSize() : Size();
}

bool AnimItem::hitTest(Vec2 point) const {
    return skeleton_ && skeleton_->hitTest(point);
}

int AnimItem::getZOrder() const {
    return skeleton_ ? skeleton_->getZOrder() : 0;
}

void AnimItem::setZOrder(int zOrder) {
    if (skeleton_) skeleton_->setZOrder(zOrder);
}

void AnimItem::updateZOrder() {
    // With a visible height of 640, a figure at y 100 gets order 540 and one at y 300 gets 340, so
    // the lower one is in front.
    if (updatesZOrder_) setZOrder(static_cast<int>(UIHelper::getVisibleHeight() - getPosition().y));
}

void AnimItem::setUniqueTag(int tag) {
    static uint32_t serial = 0;
    // For the first item, tag 5 becomes 5 + 65536 = 65541, and getTag() masks it back to 5.
    uniqueTag_ = tag | static_cast<int>(++serial << 16);
}

// AnimEffectItem

bool AnimEffectItem::init(const ResourceData& record, bool loop) {
    loop_ = loop;
    return AnimItem::init(record);
}

void AnimEffectItem::changePlayer(const std::string& name, bool reverse) {
    AnimItem::changePlayer(name, reverse);
    // The base method has just switched looping off, so the effect's own choice must be set after
    // it.
    if (getCurrentPlayer()) getCurrentPlayer()->setLoop(loop_);
}

void AnimEffectItem::update(float dt) {
    if (finished_ || advancePlayer(dt)) return;

    // Set before the report, so the delegate already sees a finished item and its own reset() is
    // not overwritten.
    finished_ = true;
    reportOver();
}

void AnimEffectItem::reset() {
    finished_ = false;
    if (getCurrentPlayer()) getCurrentPlayer()->reset();
}

}  // namespace vh

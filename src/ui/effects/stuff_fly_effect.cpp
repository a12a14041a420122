/*
 * Launches copies of one picture at short intervals and sends each along its own random curve to
 * the target. A scheduled method makes one sprite per call and stops itself after the last; the
 * end of each flight comes back through onArrived() with that sprite's index. The first and last
 * arrivals call the handlers, and the last also removes the whole effect.
 */
#include "ui/effects/stuff_fly_effect.h"

#include <cmath>

#include "assets/records/image_data.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/sprites/sprite.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kZOrder = 1000;
constexpr float kLaunchInterval = 0.05f;
constexpr float kFlightSeconds = 1;
constexpr float kJitter = 5;
/// How far a flight may swing out sideways, in lengths of the straight way.
constexpr float kSwing = 1.2f;

Vec2 centreOf(const Node& node) {
    return node.getWorldBoundingBox().center();
}

}  // namespace

StuffFlyEffect* StuffFlyEffect::showStuffFlyEffect(Vec2 from, Vec2 to, const std::string& picture) {
    auto* effect = engine::create<StuffFlyEffect>();
    effect->from_ = from;
    effect->to_ = to;
    effect->picture_ = picture;
    effect->setContentSize(Director::get().getWinSize());

    Node* scene = Director::get().getRunningScene();
    // Without a running scene or a picture nothing is launched and no event comes, but the effect
    // is still returned, so a caller can set handlers on it.
    if (scene && !picture.empty()) {
        scene->addChild(effect, kZOrder, kTag);
        effect->schedule("launch", {effect, &StuffFlyEffect::scheduleShowParticle},
                         kLaunchInterval);
    }
    return effect;
}

StuffFlyEffect* StuffFlyEffect::showStuffFlyEffect(const Node* from, Vec2 to,
                                                   const std::string& picture) {
    return from ? showStuffFlyEffect(centreOf(*from), to, picture) : nullptr;
}

StuffFlyEffect* StuffFlyEffect::showStuffFlyEffect(const Node* from, const Node* to,
                                                   const std::string& picture) {
    return to ? showStuffFlyEffect(from, centreOf(*to), picture) : nullptr;
}

StuffFlyEffect* StuffFlyEffect::showStuffFlyEffect(const Node* from, const Node* to,
                                                   const ImageData& picture) {
    return showStuffFlyEffect(from, to, picture.name);
}

void StuffFlyEffect::setEventCallBack(FlyEvent event, Handler handler) {
    // try_emplace leaves an existing entry alone, so a later handler for the same event is
    // ignored.
    handlers_.try_emplace(event, std::move(handler));
}

void StuffFlyEffect::scheduleShowParticle() {
    // Indices run from 0 to 11. The timer is stopped on the twelfth call, so no thirteenth sprite
    // is made.
    const int index = launched_++;
    if (launched_ == kItemCount) unschedule("launch");

    // The shift is added to from_ itself, so it builds up and the starting point wanders from
    // launch to launch.
    from_ += Vec2{randomFloat(-kJitter, kJitter), randomFloat(-kJitter, kJitter)};
    const Vec2 way = to_ - from_;
    const float swing = kSwing * way.length();
    // For a way of (300, -400) the length is 500, so the bend is -600 to 600 sideways and 0 to 200
    // upwards.
    const Vec2 bend{randomFloat(-swing, swing), randomFloat(0, std::abs(way.y) / 2)};

    Sprite* item = Sprite::createWithFrameName(picture_);
    item->setPosition(from_);
    addChild(item);
    // The flights are equally long and start in index order, which is why index 0 can stand for
    // the first arrival and index 11 for the last.
    item->runAction(sequence(bezierTo(kFlightSeconds, from_, from_ + bend, to_), removeSelf(),
                             call({this, [this, index] { onArrived(index); }})));
}

void StuffFlyEffect::onArrived(int index) {
    if (index == 0) doEventCallBack(FlyEvent::FirstArrived);
    if (index < kItemCount - 1) return;

    // The handler runs before the removal, so it receives an effect that has not yet been taken
    // out by this method.
    doEventCallBack(FlyEvent::LastArrived);
    removeStuffEffect();
}

void StuffFlyEffect::doEventCallBack(FlyEvent event) {
    if (const auto found = handlers_.find(event); found != handlers_.end()) found->second(this);
}

}  // namespace vh

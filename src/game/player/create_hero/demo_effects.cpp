/*
 * Plays the short effects of the race demos: a single clip with optional delay and hold, a spell
 * that swaps a target for a pig, and a streak that flies in an arc. Each can be started again at
 * any time, and finish puts it back to rest. Visibility doubles as the running state of the plain
 * clip, while the pig keeps flags of its own.
 */
#include "game/player/create_hero/demo_effects.h"

#include <algorithm>
#include <cmath>

#include "assets/catalogue/catalogue.h"
#include "engine/actions/actions.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kSmokeCoverSeconds = 0.4f;
constexpr float kPigSeconds = 2;

constexpr float kStreakFadeSeconds = 0.5f;
constexpr float kStreakSpeed = 600;
constexpr float kStreakArc = 80;
constexpr float kChestHeight = 126;

}  // namespace

bool DemoEffect::init(const ResourceData& record, std::string_view animation) {
    clip_ = SkeletonClip(record, animation);
    clip_.addTo(this, {});
    setVisible(false);
    scheduleUpdate();
    return true;
}

void DemoEffect::start(float delay, Callback<void()> onEnded) {
    delay_ = delay;
    hold_ = 0;
    onEnded_ = std::move(onEnded);
    clip_.restart();
    setVisible(true);
}

void DemoEffect::startAndHold(float seconds, Callback<void()> onEnded) {
    start(0, std::move(onEnded));
    // Has to follow start, which sets the hold to 0.
    hold_ = seconds;
}

void DemoEffect::finish() {
    setVisible(false);
}

void DemoEffect::update(float dt) {
    if (!isVisible()) return;

    hold_ -= dt;
    if (delay_ > 0) {
        // During the delay the clip is already visible but stands on its first frame.
        delay_ -= dt;
    } else if (!clip_.advance(dt) && hold_ <= 0) {
        finish();
        // The callback is taken out before it is called, so it may start this effect again with a
        // new callback. A finish from outside doesn't call it.
        std::exchange(onEnded_, {})();
    }
}

bool PigEffect::init(Skeleton* target) {
    target_ = target;

    Skeleton* pig = SkeletonFactory::sharedManager()->createSkeleton(spine_war_effect_pig, true);
    born_ = SkeletonClip(pig, SkeletonFactory::kBornAni);
    // Both clips drive the same skeleton. That is why just the first is added to the node, and its
    // visibility covers the standing pig too.
    stand_ = SkeletonClip(pig, SkeletonFactory::kStandAni, true);
    born_.addTo(this, {});
    born_.setVisible(false);
    if (Bone* hair = pig ? pig->findBone("bone3") : nullptr) hair->setAttachName("sp_pighair2");
    if (Bone* spare = pig ? pig->findBone("bone4") : nullptr) spare->setForceNodraw(true);

    smoke_ = create<DemoEffect>(spine_war_effect_pigSmoke);
    addChild(smoke_);
    scheduleUpdate();
    return true;
}

void PigEffect::start(float seconds) {
    // Stops a run still in progress and brings the target back. With a start after 1 second, smoke
    // rises at 1, the pig appears at 1.4 and the target returns at 3.4.
    finish();
    runAction(sequence(delay(seconds), call({this, &PigEffect::toFadeIn}),
                       delay(kSmokeCoverSeconds), call({this, &PigEffect::toNormal}),
                       delay(kPigSeconds), call({this, &PigEffect::toFadeOut})));
}

void PigEffect::toFadeIn() {
    showTarget(false);
    smoke_->start();
}

void PigEffect::toNormal() {
    isPig_ = true;
    isStanding_ = false;
    born_.restart();
    born_.setVisible(true);
}

void PigEffect::toFadeOut() {
    // finish also hides the smoke, so the closing puff has to start after it.
    finish();
    smoke_->start();
}

void PigEffect::finish() {
    stopAllActions();
    smoke_->finish();
    isPig_ = false;
    born_.setVisible(false);
    showTarget(true);
}

void PigEffect::showTarget(bool shown) {
    if (target_) target_->setVisible(shown);
}

void PigEffect::update(float dt) {
    if (!isPig_) return;

    if (isStanding_) {
        stand_.advance(dt);
    } else if (!born_.advance(dt)) {
        isStanding_ = true;
        stand_.restart();
    }
}

bool BloodEffect::init() {
    MotionStreak::init(kStreakFadeSeconds, 0.2f, 40, {255, 255, 255},
                       "image/battle_hpballtail.png");
    setVisible(false);
    return true;
}

void BloodEffect::start(Vec2 target, Vec2 origin) {
    origin_ = origin;
    offset_ = target - origin;

    finish();
    flyTo(0);
    setVisible(true);

    // At 600 a second, a distance of 300 takes 0.5 seconds. Very short flights still last 0.2, and
    // very long ones at most 3.
    const float seconds = std::clamp(offset_.length() / kStreakSpeed, 0.2f, 3.0f);
    // The extra delay lets the tail fade out before the streak is hidden.
    runAction(sequence(tween(seconds, 0, 1, {this, &BloodEffect::flyTo}), delay(kStreakFadeSeconds),
                       hide()));
}

void BloodEffect::finish() {
    stopAllActions();
    reset();
    setVisible(false);
}

// A parabola, which flattens as the flight gets steeper.
void BloodEffect::flyTo(float share) {
    // A level flight rises by 80, an offset of (300, 400) by 80 * 300 / 500 = 48, and a vertical
    // one not at all. The lower bound of 1 avoids dividing by zero when both points coincide.
    const float peak = kStreakArc * std::abs(offset_.x) / std::max(offset_.length(), 1.0f);
    // The factor is 0 at both ends and 1 halfway, so the arc begins and ends exactly at chest
    // height.
    const float rise = 4 * share * (1 - share) * peak;
    setPosition(origin_ + offset_ * share + Vec2(0, rise + kChestHeight));
}

}  // namespace vh

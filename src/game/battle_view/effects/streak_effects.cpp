/*
 * Flies a ribbon along an arc, lets a subclass act when it gets there, and keeps the entity alive
 * while the tail fades. The fly method resets the clock and the ribbon, update moves the head, and
 * the first frame past the flight time calls onArrival. Without a streak object the clock and the
 * arrival still run, so blood heals even when nothing is drawn.
 */
#include "game/battle_view/effects/streak_effects.h"

#include <algorithm>
#include <cmath>

#include "battle/heroes/hero.h"
#include "engine/render/texture_cache.h"
#include "engine/sprites/motion_streak.h"
#include "game/battle_view/effects/effect_places.h"
#include "game/battle_view/effects/war_effect_manager.h"

namespace vh {
namespace {

using engine::Vec2;

constexpr const char* kSoulTexture = "image/battle_soultail.png";
constexpr const char* kBloodTexture = "image/battle_hpballtail.png";

// Twelve grid cells a second.
constexpr float kSpeed = BattleGrid::kGridSize * 12;
constexpr float kShortestFlight = 0.2f;
constexpr float kLongestFlight = 3;
constexpr float kArcHeight = BattleGrid::kGridSize * 1.7f;

constexpr float kFadeTime = 0.5f;
constexpr float kFadeHaste = 2.5f;
constexpr float kMinSegment = 0.2f;
constexpr float kStrokeWidth = 40;

/// Many streaks may arrive together, and one glow a second is enough.
constexpr float kAbsorbInterval = 1;

}  // namespace

StreakArc::StreakArc(Vec2 from, Vec2 to) : from_(from), to_(to) {
    const float distance = from.distanceTo(to);
    // Six cells take 0.5 seconds, one cell is held up to 0.2, and 36 cells or more take 3.
    flightTime_ = std::clamp(distance / kSpeed, kShortestFlight, kLongestFlight);
    // The level share of the distance sets the height: 3 across and 4 up give 0.6 of kArcHeight,
    // and a vertical flight gets no arc. The test avoids dividing zero by zero when both points
    // are equal.
    height_ = distance > 0 ? std::fabs(to.x - from.x) / distance * kArcHeight : 0;
}

Vec2 StreakArc::at(float seconds) const {
    const float progress = std::min(seconds / flightTime_, 1.0f);
    // The factor 4p(1 - p) is 0 at both ends and 1 half way, so height_ is the rise at the middle.
    // After the flight time the point rests on to_.
    return from_ + (to_ - from_) * progress + Vec2(0, height_ * 4 * progress * (1 - progress));
}

StreakEffect::StreakEffect()
    : streak_(engine::create<engine::MotionStreak>(kFadeTime, kMinSegment, kStrokeWidth,
                                                   engine::Color3{255, 255, 255}, kSoulTexture)) {}

StreakEffect::~StreakEffect() = default;

void StreakEffect::fly(Vec2 from, Vec2 to, bool soul) {
    arc_ = {from, to};
    elapsed_ = 0;
    if (!streak_) return;

    streak_->setTexture(
        engine::TextureCache::instance().addImage(soul ? kSoulTexture : kBloodTexture));
    streak_->reset();
    streak_->setPosition(from);
    warEffects().addChild(streak_, WarEffectManager::kStreakDepth + (soul ? 0 : 1));
}

void StreakEffect::update(float dt) {
    // Read before the clock moves, so that only the frame of the arrival sees the change.
    const bool wasFlying = !hasArrived();
    elapsed_ += dt;

    const Vec2 point = arc_.at(elapsed_);
    if (streak_) streak_->setPosition(point);
    if (!hasArrived()) return;

    if (wasFlying) onArrival(point);
    if (streak_) streak_->update(kFadeHaste * dt);
    if (elapsed_ >= arc_.getFlightTime() + kFadeTime) finish(false);
}

void StreakEffect::finish(bool /*notify*/) {
    Entity::finish(false);
    if (streak_) streak_->removeFromParent();
}

void UndeadBloodEffect::show(Unit& receiver, Unit& source, float amount, bool soul) {
    receiver_ = &receiver;
    amount_ = amount;
    soul_ = soul;
    fly(centerOf(source), centerOf(receiver), soul);
}

void UndeadBloodEffect::update(float dt) {
    if (!receiver_) return finish(false);
    // Blood for a receiver that dies on the way is dropped, but a soul flies on, and a ribbon that
    // has arrived still fades out.
    if (!soul_ && !hasArrived() && !receiver_->isAlive()) return finish(false);

    StreakEffect::update(dt);
}

void UndeadBloodEffect::onArrival(Vec2 /*point*/) {
    if (soul_) return warEffects().startPVPEnemyHeroGetSoul(*receiver_);

    receiver_->deltaHp(amount_);

    // Only a hero's glow is held back by the timer. The health was added above, so a skipped glow
    // costs no healing.
    if (Hero* hero = receiver_->asHero()) {
        if (hero->getBloodEffectTimer() > 0) return;
        hero->setBloodEffectTimer(kAbsorbInterval);
    }
    warEffects().startUndeadBloodGetEffect(*receiver_);
}

void SetlayoutSoulEffect::onArrival(Vec2 point) {
    warEffects().startPVPEnemyHeroGetSoulByPoint(point);
}

}  // namespace vh

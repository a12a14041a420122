/*
 * Moves two particle trails on opposite ends of a turning arm. `time_` stands for the arm's
 * length: it climbs while spreading, rests while holding and runs back while shrinking, and the
 * effect ends when it drops below zero. `startSpread` switches the per-frame updates on, and the
 * end switches them off.
 */
#include "game/map/fog/scope_effect.h"

#include "assets/catalogue/catalogue.h"
#include "engine/sprites/particle_system.h"

namespace vh {

using namespace engine;

bool ScopeEffect::init() {
    for (ParticleSystem*& trail : trails_) {
        trail = create<ParticleSystem>(plist_particle_scope.filePath());
        if (!trail) return false;

        // Kept silent until `startSpread` resets it.
        trail->stopSystem();
        addChild(trail);
    }
    setVisible(false);
    return true;
}

void ScopeEffect::startSpread(Vec2 point, float spreadTime, int radius) {
    phase_ = Phase::Spreading;
    center_ = point;
    spreadTime_ = spreadTime;
    // Radius 255 in 0.25 seconds gives 1020 per second. The time must not be zero.
    speed_ = static_cast<float>(radius) / spreadTime;
    time_ = 0;

    for (ParticleSystem* trail : trails_) {
        trail->setPosition(point);
        trail->resetSystem();
    }
    setVisible(true);
    scheduleUpdate();
}

void ScopeEffect::update(float dt) {
    constexpr float kRadiansPerSecond = 5;

    // Counting down from wherever `time_` stands lets the closing begin at the current rim,
    // without a jump.
    if (phase_ == Phase::Shrinking) time_ -= dt;
    if (phase_ == Phase::Spreading) {
        time_ += dt;
        if (time_ > spreadTime_) phase_ = Phase::Holding;
    }

    angle_ += kRadiansPerSecond * dt;
    const Vec2 arm = Vec2(std::cos(angle_), std::sin(angle_)) * (time_ * speed_);
    trails_[0]->setPosition(center_ + arm);
    trails_[1]->setPosition(center_ - arm);
    // Only shrinking gets below zero, so a spreading or holding effect always leaves here.
    if (time_ >= 0) return;

    phase_ = Phase::Ended;
    for (ParticleSystem* trail : trails_) trail->stopSystem();
    setVisible(false);
    unscheduleUpdate();
}

}  // namespace vh

/*
 * Keeps a fixed set of hidden firework skeletons and replays them for each show. show() scatters
 * and rewinds them; update() launches them in turn and returns to Idle when all have burnt out.
 * The owner has to call update() every frame.
 */
#include "game/map/effects/fire_works_effect.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "game/map/entities/map_item_trimmings.h"
#include "util/math_utils.h"

namespace vh {
namespace {

constexpr int kRockets = 16;
constexpr int kOrder = 100000;
constexpr float kLaunchInterval = 0.15f;
// 16 * 0.3 makes 4.8 s, the least time a show stays in Playing, even with no rockets at all.
constexpr float kShortestShow = kRockets * 0.3f;

}  // namespace

FireWorksEffect::FireWorksEffect(engine::Node& owner) {
    for (int i = 0; i < kRockets; ++i) {
        const AnimatedSkeleton rocket = playMapSkeleton(spine_map_fireworks);
        // Leaves the set short or empty, which the loops below accept.
        if (!rocket.skeleton) return;

        rocket.skeleton->setVisible(false);
        owner.addChild(rocket.skeleton, kOrder);
        rockets_.push_back(rocket);
    }
}

void FireWorksEffect::show(engine::Vec2 point, float range) {
    state_ = State::Playing;
    elapsed_ = 0;

    // Drops the fraction, so a range of 50.9 scatters by 50 at most.
    const int reach = static_cast<int>(range);
    for (const AnimatedSkeleton& rocket : rockets_) {
        const engine::Vec2 offset{randomInt(-reach, reach), randomInt(-reach, reach)};
        rocket.skeleton->setPosition(point + offset);
        rocket.skeleton->setVisible(false);
        rocket.player->restart();
    }
}

void FireWorksEffect::update(float dt) {
    if (state_ == State::Idle) return;

    elapsed_ += dt;
    float launchTime = 0;
    bool anyLeft = false;
    for (const AnimatedSkeleton& rocket : rockets_) {
        // Rocket i starts at i * 0.15 s, the last of 16 at 2.25 s. The player's answer hides a
        // rocket that has finished.
        if (elapsed_ >= launchTime) rocket.skeleton->setVisible(rocket.player->update(dt));
        anyLeft |= rocket.player->isPlaying();
        launchTime += kLaunchInterval;
    }
    if (!anyLeft && elapsed_ > kShortestShow) state_ = State::Idle;
}

}  // namespace vh

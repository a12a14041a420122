/*
 * Sends a skeleton past a center node on random curves. A flight is one action sequence whose last
 * step calls the start method again, so a single call keeps the flights coming until the center is
 * gone. The fades set the opacity, the opacity sets the visibility, and the animation advances
 * while the node is visible.
 */
#include "game/map/scenery/map_fire_fly.h"

#include <cmath>
#include <numbers>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "engine/actions/actions.h"
#include "game/map/entities/map_item_trimmings.h"
#include "game/map/model/map_helper.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

// Kinds of ground.
constexpr int kMeadow = 1;
constexpr int kGraveyard = 2;

constexpr double kRange = 800;
constexpr double kSwerve = 400;
constexpr float kFadeSeconds = 0.5f;

// Truncates towards zero to whole units: 180 degrees at 800 gives (-800, 0).
Vec2 offsetAt(int degrees, double distance) {
    const double angle = degrees * std::numbers::pi / 180;
    return {static_cast<float>(std::trunc(distance * std::cos(angle))),
            static_cast<float>(std::trunc(distance * std::sin(angle)))};
}

int wobble() {
    return randomInt(-20, 20);
}

Action* rest(int shortest, int limit) {
    return delay(static_cast<float>(randomInt(shortest, limit)));
}

}  // namespace

int MapFireFly::countForMap() {
    const int kind = MapHelper::getFightItemData().kind;
    if (kind == kMeadow) return 2;
    return kind == kGraveyard ? 10 : 0;
}

bool MapFireFly::init(Node* center) {
    center_ = center;
    isFirefly_ = MapHelper::getFightItemData().kind == kMeadow;
    flier_ = playMapSkeleton(isFirefly_ ? spine_map_fireFly : spine_map_bat,
                             SkeletonFactory::kDefaultAni, true);
    if (!flier_.skeleton) return false;

    addChild(flier_.skeleton);
    // Must follow the assignment of `flier_`, because the override passes the opacity on to the
    // skeleton.
    setOpacity(0);
    return true;
}

void MapFireFly::startForCenter() {
    if (!center_) return;

    // Read again for each flight, so a flight passes where the center stood when it was planned.
    const Vec2 center = center_->getPosition();
    const int from = randomInt(0, 360);
    // The end lies roughly opposite the start: from 90 with a wobble of 10, it is at 280 degrees.
    const int onwards = from + wobble();
    const Vec2 end = center + offsetAt(onwards + 180, kRange);

    Vec2 firstBend = center + offsetAt(from + wobble() + 90, kSwerve);
    Vec2 secondBend = center + offsetAt(onwards + wobble() + 270, kSwerve);
    // The bends lie on opposite sides of the path; swapping them mirrors the swerve.
    if (MathUtils::random_0_1() >= 0.5f) std::swap(firstBend, secondBend);

    flier_.player->restart();
    setPosition(center + offsetAt(from, kRange));
    runAction(sequence({rest(2, 4), fadeIn(kFadeSeconds),
                        bezierTo(isFirefly_ ? 5 : 2.5f, firstBend, secondBend, end),
                        fadeOut(kFadeSeconds), isFirefly_ ? rest(6, 15) : rest(30, 31),
                        call({this, &MapFireFly::startForCenter})}));
}

void MapFireFly::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    flier_.skeleton->setOpacity(opacity);
    // Most of its time is spent waiting, which then costs nothing to draw.
    setVisible(opacity > 0);
}

void MapFireFly::update(float dt) {
    if (isVisible()) flier_.player->update(dt);
}

}  // namespace vh

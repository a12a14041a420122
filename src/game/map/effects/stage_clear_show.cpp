/*
 * Runs the celebration as a timeline driven by update(): the banner from the start, the overview's
 * animation at 1.3 s, then the road points at fixed intervals. showWinAnimation() resets
 * everything through clear() and starts the clock. The show ends when the banner has finished and
 * both roads have run out of points.
 */
#include "game/map/effects/stage_clear_show.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "game/map/entities/map_item_trimmings.h"
#include "util/hstring.h"

namespace vh {
namespace {

constexpr float kBannerDrop = 83;
constexpr int kBannerOrder = 10;

constexpr float kWinAnimationTime = 1.3f;
constexpr float kLightingTime = 2.3f;
constexpr float kLightInterval = 0.3f;

}  // namespace

StageClearShow::StageClearShow(engine::Node& screen, Overview& overview)
    : overview_(overview), banner_(playMapSkeleton(spine_mapstageclear)) {
    if (!banner_.skeleton) return;

    banner_.skeleton->setPosition(screen.getWidth() / 2, screen.getHeight() - kBannerDrop);
    screen.addChild(banner_.skeleton, kBannerOrder);
    clear();
}

void StageClearShow::clear() {
    playing_ = false;
    elapsed_ = 0;
    // The first points are due at 2.3 + 0.3 = 2.6 s.
    nextLightTime_ = kLightingTime + kLightInterval;
    roads_ = {};
    if (banner_.skeleton) banner_.skeleton->setVisible(false);
}

void StageClearShow::showWinAnimation(std::string mapName) {
    clear();
    mapName_ = std::move(mapName);
    playing_ = true;
    // playing_ is already set, so without a banner the overview's animation and the roads still
    // run.
    if (!banner_.skeleton) return;

    banner_.skeleton->setVisible(true);
    banner_.player->restart();
}

void StageClearShow::update(float dt) {
    if (!playing_) return;

    const bool bannerGoesOn = banner_.player && banner_.player->update(dt);
    const float before = std::exchange(elapsed_, elapsed_ + dt);
    // True only in the frame that crosses 1.3 s, so the animation starts once per show.
    if (before <= kWinAnimationTime && elapsed_ > kWinAnimationTime) overview_.playWinAnimation();

    if (!areRoadsLit() && elapsed_ >= nextLightTime_) {
        // Counts from the planned time, not from now: after a long frame the lights catch up, one
        // step a frame.
        nextLightTime_ += kLightInterval;
        updatePointChanged();
    }
    playing_ = bannerGoesOn || !areRoadsLit();
}

void StageClearShow::updatePointChanged() {
    for (int side = 0; side < std::ssize(roads_); ++side) {
        Road& road = roads_[side];
        if (road.done) continue;

        // For a map "a" the first keys are "a_0_1" and "a_1_1". A road is done at the first key
        // the overview lacks: with three points it lights them at 2.6, 2.9 and 3.2 s and is done
        // at 3.5 s.
        road.done =
            !overview_.lightPoint(HString::format("%s_%d_%d", mapName_, side, road.nextPoint++));
    }
    // Reached once per show, since update() stops calling this when both roads are done.
    if (areRoadsLit()) overview_.winForThisMap();
}

}  // namespace vh

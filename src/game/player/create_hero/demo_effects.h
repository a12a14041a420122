#pragma once

#include "assets/skeleton/skeleton_clip.h"
#include "engine/scene/layer.h"
#include "engine/sprites/motion_streak.h"

// The effects with which the heroes show off their spells. Each advances by itself.

namespace vh {

/// A skeleton that is seen only while it plays.
class DemoEffect : public engine::Node {
public:
    bool init(const ResourceData& record,
              std::string_view animation = SkeletonFactory::kDefaultAni);

    Skeleton* getSkeleton() const { return clip_.figure(); }

    /// Shows the first pose at once, and plays after the delay.
    void start(float delay = 0, Callback<void()> onEnded = {});
    /// Plays at once, and keeps the last pose until that long after the start.
    void startAndHold(float seconds, Callback<void()> onEnded);
    void finish();

    void update(float dt) override;

private:
    SkeletonClip clip_;
    Callback<void()> onEnded_;
    float delay_ = 0;
    float hold_ = 0;
};

/// Turns a figure into a pig for two seconds, in a puff of smoke each way.
class PigEffect : public engine::Node {
public:
    bool init(Skeleton* target);

    void start(float delay);
    /// Gives the figure back at once.
    void finish();

    void update(float dt) override;

private:
    void toFadeIn();
    void toNormal();
    void toFadeOut();
    void showTarget(bool shown);

    WeakPtr<Skeleton> target_;
    SkeletonClip born_;
    SkeletonClip stand_;
    RefPtr<DemoEffect> smoke_;
    bool isPig_ = false;
    bool isStanding_ = false;
};

/// A streak of stolen life that arcs from one hero to another.
class BloodEffect : public engine::MotionStreak {
public:
    bool init();

    void start(engine::Vec2 target, engine::Vec2 origin);
    void finish();

private:
    void flyTo(float share);

    engine::Vec2 origin_;
    engine::Vec2 offset_;
};

}  // namespace vh

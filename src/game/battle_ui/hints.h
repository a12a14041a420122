#pragma once

#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"

namespace vh {

/// Up to this level, fingers and arrows show the player what to touch.
inline constexpr int kLastHintedLevel = 5;

/// Makes a rectangle of a layout grow and shrink about its centre.
void pivotOnCentre(engine::Node& node);

/// A looping figure that draws the eye to something. Its owner ticks it. One that was never given
/// a figure does nothing.
class Hint {
public:
    Hint() = default;
    explicit Hint(const ResourceData& record);
    /// The tapping finger, in the centre of `target`.
    static Hint fingerOn(engine::Node* target);

    explicit operator bool() const { return figure_.skeleton != nullptr; }
    Skeleton* getSkeleton() const { return figure_.skeleton.get(); }
    AnimationPlayer* getPlayer() const { return figure_.player; }

    void setVisible(bool visible);
    /// Leaves the finger without the arrow that asks for a drag.
    void hideDragArrow();
    /// Of the arrow: red for what is aimed at the enemy, else green.
    void setHostile(bool hostile);

    void update(float dt);
    void remove();

private:
    AnimatedSkeleton figure_;
};

/// Darkens the whole screen behind one control, for the tutorial.
class Spotlight {
public:
    /// Raises `target` to `zOrder` among its siblings. The light starts off.
    void attach(engine::Node& target, int zOrder);
    void show(bool on);

private:
    RefPtr<engine::Node> shade_;
    RefPtr<engine::Node> glow_;
};

}  // namespace vh

#pragma once

#include "engine/base/ref.h"

namespace vh {

class AnimationPlayer;
class RenderUnit;
class Skeleton;

/// What the formation editor shows in the place of a defender that fell. Once collected it fades
/// out, and the fighter fades back in.
class UnitGrave {
public:
    explicit UnitGrave(RenderUnit& view);
    ~UnitGrave();

    void collect();
    void update(float dt);

    Skeleton* getSkeleton() const { return skeleton_.get(); }
    bool isCollected() const { return current_ == click_; }
    /// In coins.
    int getValue() const { return value_; }
    /// How much of the fighter shows, from 0 to 1.
    float getUnitAlpha() const { return unitAlpha_; }

private:
    RenderUnit& view_;
    RefPtr<Skeleton> skeleton_;
    AnimationPlayer* current_ = nullptr;
    AnimationPlayer* click_ = nullptr;
    float graveAlpha_ = 1;
    float unitAlpha_ = 0;
    int value_ = 0;
};

}  // namespace vh

#pragma once

#include "battle/battle_codes.h"
#include "battle/entity/entity.h"
#include "engine/base/ref.h"
#include "game/battle_view/field_effects.h"

namespace vh {

class RenderUnit;
class Skeleton;
class Unit;

/// An overlay that takes the place of a held fighter's own animation: ice, a pig, lightning. The
/// view knows the newest one, until that fades out.
class UnitSuspendEffect : public Entity, public SuspendOverlay {
public:
    ~UnitSuspendEffect() override;

    void update(float dt) override;
    void finish(bool notify) override;

protected:
    enum class State { FadeIn, Normal, Interactive, FadeOut };

    explicit UnitSuspendEffect(SuspendKind kind);

    /// Becomes the view's overlay, and starts fading in.
    void cover(RenderUnit& view);
    /// Whether the fighter is still in the fight, and held by this overlay's kind.
    bool isHolding() const;
    void toFadeOut();
    void showFighter(bool visible);

    virtual void onFadeOut() = 0;
    virtual void update_FadeIn(float /*dt*/) {}
    virtual void update_Normal(float dt) = 0;
    virtual void update_Interactive(float /*dt*/) {}
    virtual void update_FadeOut(float dt) = 0;

    State state_ = State::FadeIn;
    WeakPtr<Unit> unit_;

private:
    void uncover();

    SuspendKind kind_;
    WeakPtr<RenderUnit> view_;
    RefPtr<Skeleton> fighter_;
};

}  // namespace vh

#pragma once

#include "game/battle_view/effects/spine_effect.h"
#include "game/battle_view/effects/unit_suspend_effect.h"
#include "game/battle_view/units/render_unit_color.h"

// What shows on a fighter that is held.

namespace vh {

/// Stars around the head. The fighter goes on with its own animation, so the view is not told.
class UnitStunEffect : public SpineEffect {
public:
    UnitStunEffect();

    /// `kind` is one of the two stuns.
    void show(RenderUnit& view, SuspendKind kind);
    void update(float dt) override;
    void finish(bool notify) override;

private:
    WeakPtr<Unit> unit_;
    SuspendKind kind_ = SuspendKind::Stun;
};

/// A block of ice. Over the player's own fighters a finger invites the taps that break it.
class UnitFrozenEffect : public UnitSuspendEffect {
public:
    UnitFrozenEffect();

    void show(RenderUnit& view);
    void update(float dt) override;
    void finish(bool notify) override;
    void toInteract() override;

private:
    void onFadeOut() override;
    void update_FadeIn(float dt) override;
    void update_Normal(float dt) override;
    void update_Interactive(float dt) override;
    void update_FadeOut(float dt) override;

    EffectFigure ice_;
    EffectFigure finger_;
    UnitColorAttacher tint_;
};

/// A pig in the fighter's place, which comes and goes in a puff of smoke.
class UnitPigEffect : public UnitSuspendEffect {
public:
    UnitPigEffect();

    void show(RenderUnit& view);
    void finish(bool notify) override;
    void toInteract() override;

private:
    void dress(const Unit& unit);
    void puff();
    void onFadeOut() override;
    void update_FadeIn(float dt) override;
    void update_Normal(float dt) override;
    void update_Interactive(float dt) override { update_Normal(dt); }
    void update_FadeOut(float dt) override;

    EffectFigure pig_;
    EffectFigure smoke_;
    float elapsed_ = 0;
};

/// Lightning in the fighter's place.
class UnitFlashHitEffect : public UnitSuspendEffect {
public:
    UnitFlashHitEffect();

    void show(RenderUnit& view);

private:
    void onFadeOut() override;
    void update_Normal(float dt) override;
    void update_FadeOut(float /*dt*/) override { finish(false); }

    EffectFigure lightning_;
    float elapsed_ = 0;
};

}  // namespace vh

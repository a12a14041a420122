#pragma once

#include "battle/seam/battle_listener.h"

namespace vh {

class RenderHero;
class RenderUnit;

/// Turns what happens to a fighter into its animations and effects.
class RenderUnitListener : public UnitListener {
public:
    explicit RenderUnitListener(RenderUnit& view) : view_(view) {}

    RenderUnit& getRenderUnit() const { return view_; }

    void onStateChange(UnitState newState, UnitState oldState) override;
    void onDoAttack() override;
    void onDamage(Unit* attacker, bool critical) override;
    void onWeakenSuspend() override;
    void onAddEffect(FrontEffect effect, Entity& source) override;

private:
    void showSuspend();
    void showDeath();

    RenderUnit& view_;
};

/// Also readies a hero's spell animations, and announces the fall of the player's hero.
class RenderHeroListener : public RenderUnitListener {
public:
    explicit RenderHeroListener(RenderHero& view);

    void onStartFight() override;
    void onStateChange(UnitState newState, UnitState oldState) override;

private:
    RenderHero& hero_;
};

}  // namespace vh

#pragma once

#include "battle/battle_constants.h"

namespace vh {

class ElfAddHPAction;
class Hero;
class Unit;

/// The two lengths that pace the chain lightning, in seconds.
struct FlashLengths {
    /// The default animation of "spine/map_creepLighted.spine".
    float hit = 0;
    /// Half the default animation of "spine/war_effect_elf_flash.spine".
    float light = 0;
};

/// The questions whose answers lie in the animations, and which do change the course of a fight.
/// The view also acts back in two other places: see `UnitListener::onStateChange` and
/// `BattleEffects::startUndeadBoold`.
class ViewFeedback {
public:
    virtual ~ViewFeedback() = default;

    /// The length of the hero's "threestrike", 0 without one.
    virtual float getUndeadSpellSwordAttackTime(const Hero&) const = 0;
    /// Whether "threestrike" is the hero's current animation. Nothing can hold the hero meanwhile.
    virtual bool isDisplayUndeadSpellSwordAttack(const Hero&) const = 0;

    /// Whether the hero's current animation still plays. Asked in the state `SpellSpecial`.
    virtual bool isSpecialSpellPlaying(const Hero&) const = 0;
    /// Whether the hero's cast animation of the transformation has played for `seconds`, or is no
    /// longer its current animation.
    virtual bool hasTransformCastReached(const Hero&, float seconds) const = 0;

    /// Whether a dead conjured unit's view has finished. True when it has no view.
    virtual bool isDeathOver(const Unit&) const = 0;

    virtual FlashLengths getFlashLengths() const = 0;
    /// Whether a mark of this healing aura still plays. Asked once its healing has ended.
    virtual bool isElfHealShowing(const ElfAddHPAction&) const = 0;

    /// `WarHelper::battleEngineXToScreenX` and `battleEngineYToScreenY`. The boomerang flies, and
    /// hits, in pixels.
    virtual ScreenPoint toScreen(BattlePoint) const = 0;
};

}  // namespace vh

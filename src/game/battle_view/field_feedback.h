/*
 * Declares the simulation's read-only window on the views; it has no fields, so one instance can
 * serve any number of battles.
 */
#pragma once

#include "battle/seam/view_feedback.h"

namespace vh {

/// Answers the simulation from the fighters' views.
class FieldFeedback : public ViewFeedback {
public:
    float getUndeadSpellSwordAttackTime(const Hero& hero) const override;
    bool isDisplayUndeadSpellSwordAttack(const Hero& hero) const override;
    bool isSpecialSpellPlaying(const Hero& hero) const override;
    // True also when no such cast is playing, so it doesn't prove that one took place.
    bool hasTransformCastReached(const Hero& hero, float seconds) const override;
    bool isDeathOver(const Unit& unit) const override;
    FlashLengths getFlashLengths() const override;
    bool isElfHealShowing(const ElfAddHPAction& action) const override;
    ScreenPoint toScreen(BattlePoint point) const override;
};

}  // namespace vh

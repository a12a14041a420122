/*
 * Sizes poison and burn from the target's health, with a cap per tick, and starts them and the
 * freeze through the source's skill manager.
 */
#include "battle/actions/ailments.h"

#include "battle/actions/skill_action_manager.h"
#include "battle/units/unit.h"

namespace vh::ailments {

void poison(Unit& source, Unit& target, float mostPerTick) {
    // Each tick is 1% of full health: 60000 health gives 600, and the default cap of 3000 is
    // reached at 300000.
    const float perTick = std::min(target.getHp_Orginal() * 0.06f / 6, mostPerTick);
    source.getSkillManager().startDamageRepeatAction(&source, target, perTick, kPoisonSeconds,
                                                     FrontEffect::Poison);
}

void burn(Unit& source, Unit& target) {
    constexpr float kMostPerTick = 4500;

    // 1.5% per tick, so this cap too is reached at 300000 health.
    const float perTick = std::min(target.getHp_Orginal() * 0.045f / 3, kMostPerTick);
    source.getSkillManager().startDamageRepeatAction(&source, target, perTick, kBurnSeconds,
                                                     FrontEffect::Burn);
}

void freeze(Unit& source, Unit& target) {
    constexpr float kSeconds = 2.5f;
    source.getSkillManager().startSuspendAction(source, target, SuspendKind::Freeze, kSeconds);
}

}  // namespace vh::ailments

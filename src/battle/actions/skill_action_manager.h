#pragma once

#include "battle/battle_codes.h"
#include "battle/entity/battle_entity.h"

namespace vh {

class DamageOnceAction;
class Unit;

/// Whether a change of attack or defence is a number of points or a share of the class's value.
enum class Amount { Absolute, OfBase };

/// Runs the skill actions of a fight. The common ones start here; those of a single spell are
/// started with `spawn`. While 256 are running, a further one is lost.
class SkillActionManager : public BattleEntityManager {
public:
    explicit SkillActionManager(BattleManager& battle) : BattleEntityManager(battle, 256, 128) {}

    /// A blow of `ratio` times the caster's normal damage. Null when it was lost.
    DamageOnceAction* startDamageSingleAction(Unit& caster, Unit& target, float ratio = 1,
                                              BlowKind kind = BlowKind::Ordinary, float delay = 0,
                                              FrontEffect effect = FrontEffect::None);
    /// A blow of a fixed damage.
    DamageOnceAction* startDamageSingleActionByHeroSpell(Unit& caster, Unit& target, int spellId,
                                                         float damage,
                                                         BlowKind kind = BlowKind::Ordinary,
                                                         float delay = 0,
                                                         FrontEffect effect = FrontEffect::None);
    /// The same of the kind `Spell`, which nothing stops.
    void startSpellBlow(Unit& caster, Unit& target, int spellId, float damage, float delay = 0,
                        FrontEffect effect = FrontEffect::None);
    void startDamageRepeatAction(Unit* caster, Unit& target, float damagePerTick, float duration,
                                 FrontEffect effect);

    void startHealthSingleAction(Unit& target, bool isHp, float amount, float delay,
                                 FrontEffect effect);
    void startHealthRepeatAction(Unit& target, bool isHp, float amountPerTick, float duration,
                                 FrontEffect effect);

    void startSuspendAction(Unit& caster, Unit& target, SuspendKind kind, float duration,
                            float delay = 0);

    void startAttackAction(Unit& target, float amount, Amount unit, float duration,
                           FrontEffect effect = FrontEffect::None);
    void startDefenceAction(Unit& target, float amount, Amount unit, float duration,
                            FrontEffect effect = FrontEffect::None);
    /// These two add to a scale that starts at 1.
    void startAttackSpeedAction(Unit& target, float amount, float duration, float delay = 0);
    void startMoveSpeedAction(Unit& target, float amount, float duration, float delay = 0);

    /// Books the coins to the thief's side, and shows the victim losing them.
    void startStealMoneyAction(Unit& thief, Unit& target, int coins);
};

}  // namespace vh

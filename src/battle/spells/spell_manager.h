#pragma once

#include "battle/battle_constants.h"
#include "battle/entity/battle_entity.h"

namespace vh {

class Hero;
class SpellConfig;
class SpellEntity;

/// Runs the spells that have been cast. While eight are on their way, a ninth is lost.
class SpellManager : public BattleEntityManager {
public:
    explicit SpellManager(BattleManager& battle) : BattleEntityManager(battle, 8, 0) {}

    /// Null for a passive spell, and for one that was lost.
    SpellEntity* createHeroSpell(Hero& caster, const SpellConfig& config, int level,
                                 BattlePoint point);
};

}  // namespace vh

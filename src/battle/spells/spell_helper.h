#pragma once

#include <vector>

#include "battle/units/unit.h"

namespace vh {

/// An army, as seen by a caster.
enum class Side { Own, Enemy };

/// Whom spells reach. Every list holds living fighters only, never a wall or a pet, and unless it
/// is drawn it is in the order of the army's rows.
class SpellHelper {
public:
    /// By the rule that the spell's id asks for.
    static UnitList getSpellTargets(const Unit& caster, int spellId, int level, BattlePoint point);
    /// One drawn target, or null.
    static Unit* getSpellTargetForEnemyAI(const Unit& caster, int spellId, int level);

    /// Enemies in the caster's rows, on either side of it.
    static UnitList getFrontTargets(const Unit& caster, float range);
    /// Friends around the caster, without itself.
    static UnitList getRoundTargets(const Unit& caster, float range);
    static UnitList getRoundEnemyTargets(const Unit& caster, float range);
    /// Those with their centre or a corner inside the square around the point.
    static UnitList getRangeTargets(const Unit& caster, BattlePoint point, float range, Side side);
    /// Those with their centre in it.
    static UnitList getWarPetRangeTargets(const Unit& unit, BattlePoint point, float range,
                                          Side side);

    /// A cross of points a cell apart, with arms of the whole parts of these lengths.
    static std::vector<BattlePoint> getGraveGrid(BattlePoint centre, float armX, float armY);
    static UnitList getUndeadCrossTargets(const Unit& caster,
                                          const std::vector<BattlePoint>& points);

    /// `count` drawn enemies, all different until only one is left, who then takes the rest.
    static UnitList getFlashTargets(const Unit& caster, int count, bool excludeHero);
    static Unit* getWarPetRandTarget(const Unit& unit, Side side);
};

}  // namespace vh

#pragma once

#include <optional>
#include <vector>

#include "battle/units/unit.h"

namespace vh {

/// An army, as seen by a caster.
enum class Side { Own, Enemy };

/// Whom spells reach. Every list holds living fighters only, never a wall or a pet, and unless it
/// is drawn it is in the order of the army's rows.
class SpellHelper {
public:
    /// How near a point of the grave's cross a fighter must come.
    static constexpr float kGraveRange = 0.6f;

    /// Whether a spell can reach the fighter at all: living, and neither a wall nor a pet.
    static bool canReach(const Unit& unit) { return unit.isAlive() && unit.isOnGrid(); }

    /// By the rule that the spell's id asks for.
    static UnitList getSpellTargets(const Unit& caster, int spellId, int level, BattlePoint point);
    /// The side that the spell reaches around the point that it is cast at, by `getRangeTargets`,
    /// or nothing for a spell that reaches around its caster.
    static std::optional<Side> getSideAroundPoint(int spellId);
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
    /// The cells that those arms reach to either side, and up and down.
    struct GraveArms {
        int columns = 0;
        int rows = 0;
    };
    static GraveArms getGraveArms(float armX, float armY);
    static UnitList getUndeadCrossTargets(const Unit& caster,
                                          const std::vector<BattlePoint>& points);

    /// `count` drawn enemies, all different until only one is left, who then takes the rest.
    static UnitList getFlashTargets(const Unit& caster, int count, bool excludeHero);
    static Unit* getWarPetRandTarget(const Unit& unit, Side side);
};

}  // namespace vh

#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "battle/units/unit.h"

namespace vh {

class SpellLauncher;
class UnitRows;

/// The geometry, the damage formula and the choices of target that all fighters share. The choices
/// are in unit_targeting.cpp.
class UnitHelper {
public:
    /// Boxes that overlap by less than this only touch.
    static constexpr float kMinOffset = 0.1f;
    /// A target this little out of reach still counts, or a fighter could stop just short of it.
    static constexpr float kReachTolerance = 0.05f;

    // Coordinates. A fighter's column is its outermost one, and it extends toward the centre.

    static float leftGridToBattleLeft(float column, int width, bool isLeft);
    static float leftGridToBattleX(float column, int width, bool isLeft);
    static int32_t floatToIntBits(float value);
    static float intBitsToFloat(int32_t bits);

    // Distances, from edge to edge. They are negative for an overlap.

    static float GetDistanceX(const Unit& a, const Unit& b) {
        return snapGap(std::fabs(b.getX() - a.getX()) - (a.getHalfWidth() + b.getHalfWidth()));
    }
    static float GetDistanceY(const Unit& a, const Unit& b) {
        return snapGap(std::fabs(b.getY() - a.getY()) - (a.getHalfHeight() + b.getHalfHeight()));
    }
    static float length(float dx, float dy) { return std::sqrt(dx * dx + dy * dy); }
    static float GetDistance(const Unit& unit, BattlePoint point);
    static bool isXIntersect(const Unit& a, const Unit& b) { return GetDistanceX(a, b) < 0; }
    static bool isYIntersect(const Unit& a, const Unit& b) { return GetDistanceY(a, b) < 0; }

    // Ranges.

    static bool isTargetValid(const Unit* attacker, const Unit& target) {
        return &target != attacker && target.isAlive() && !target.isWarPet();
    }
    /// The test that starts and continues an attack.
    static bool isTargetInAttackRange(const Unit& attacker, const Unit& target) {
        return isTargetInAttackRange(attacker, target, attacker.getRangeX());
    }
    static bool isTargetInAttackRange(const Unit& attacker, const Unit& target, float rangeX);
    /// From the attacker's front edge to the target's near one, before any snapping.
    static float getAttackGap(const Unit& attacker, const Unit& target) {
        return attacker.isLeft() ? target.getBox().left - attacker.getBox().right
                                 : attacker.getBox().left - target.getBox().right;
    }
    /// The looser test by boxes, for further victims and for thrown bombs.
    static bool isInAttackRange(const Unit& attacker, const Unit& target);
    static bool isTargetInRange(const Unit& unit, const Unit& target, float range);
    /// Whether the centre or a corner lies strictly inside the square around the point.
    static bool isTargetInRange(const Unit& unit, BattlePoint point, float range);
    /// Whether the centre lies in the square, edge included.
    static bool isTargetInWarPetRange(const Unit& unit, BattlePoint point, float range);

    // Starting places.

    /// Whether the fighter covers one of the `columns` by `rows` cells anchored at this place.
    static bool isUnitInGridRange(int column, int row, int columns, int rows, const Unit& unit,
                                  bool isLeft);
    static bool isInFrontSource(const Unit& unit, const Unit& other);
    static Unit* getUnitByLeftBottom(const UnitArmy& army, int column, int row);

    // Neighbours.

    /// What is left of `speed` behind `front`.
    static float getMoveSpeed(const Unit& unit, const Unit& front, float speed);
    static Unit* getNearestFrontUnit(const Unit& unit);
    /// These two give the nearest fighter in front only if it is of that side.
    static Unit* getNearestFrontEnemy(const Unit& unit);
    static Unit* getNearestFrontFriend(const Unit& unit);
    /// A fighter right behind `unit` and, if one is given, in the rows of `inLineWith`.
    static Unit* getNearestBackFriend(const Unit& unit, const Unit* inLineWith);

    // Damage.

    static float getDefenceFactor(float defence);
    static float getDamage(const AttackType* attackType, float attack,
                           const DefenceType* defenceType, float defence);
    static float getDamage(const Unit& attacker, const Unit& target);

    // Sorts of fighter.

    static bool isLongAttack(const Unit& unit) { return unit.getClassConfig().rangeX > 1; }
    static bool isShooter(const Unit& unit);
    static bool isBoomer(const Unit& unit);
    static bool isUnitHurtAble(const Unit& unit) { return unit.isAlive() && !unit.isSpellState(); }
    static bool isUnitControl(const Unit& unit) { return unit.getControl(); }
    static bool isUnitCountToDead(const Unit& unit) { return unit.isHero() || unit.isUnit(); }

    static bool canHeroLaunchSpell(const Hero& hero, const SpellLauncher& launcher);
    /// The same, but not minding that the hero is held.
    static bool canHeroLaunchSpellCost(const Hero& hero, const SpellLauncher& launcher);

    // Results.

    /// The stars for having done this much harm to `army`.
    static int getBattleRateScore(const UnitArmy& army);
    /// [class id, count, ...] of the dead from one `UnitSource`, by class id.
    static std::vector<int> getDeadDatasInUnitArmy(const UnitArmy& army, int source);

    // Choices of target. Each searches the rows that it is given.

    /// A wall only when nothing else is within reach.
    static Unit* getNearestTarget(const Unit& attacker, const UnitRows& rows) {
        return getNearestTarget(attacker, rows, attacker.getRangeX());
    }
    static Unit* getNearestTarget(const Unit& attacker, const UnitRows& rows, float rangeX);
    /// Of those equally far, one in the attacker's own rows.
    static Unit* getFarestTarget(const Unit& attacker, const UnitRows& rows);
    static Unit* getRandomTarget(const Unit& attacker, const UnitRows& rows);
    /// All around `unit`, without itself and without walls.
    static UnitList getRoundTargets(const Unit& unit, const UnitRows& rows, float range);
    /// All within reach in the attacker's lowest row and the `extraRows` above it.
    static UnitList getNightmareTargets(const Unit& attacker, const UnitRows& rows, int extraRows);
    /// The nearest in each of about `rowCount` rows, from the one below the attacker upward.
    static UnitList getArrowTargets(const Unit& attacker, const UnitRows& rows, int rowCount);

    enum class RowFilter { SameRows = 1, None = 2, AnyRow = 3 };
    /// Breaks ties with draws.
    static UnitList getNearestTargets(const Unit& attacker, const UnitRows& rows, int count,
                                      RowFilter filter);

private:
    static float snapGap(float gap) { return gap > -kMinOffset && gap <= 0 ? 0 : gap; }
};

}  // namespace vh

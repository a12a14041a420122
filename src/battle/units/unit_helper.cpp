/*
 * Answers questions of geometry, targeting, movement, damage and scoring from the units passed in,
 * without changing them. Grid columns count outward from the centre on both sides, and
 * leftGridToBattleLeft turns them into battle x. Range tests use battle positions, while
 * isUnitInGridRange, isInFrontSource and getUnitByLeftBottom read the columns in the record. The
 * queries for front and back neighbours rely on links such as those UnitArmy makes when the fight
 * starts.
 */
#include "battle/units/unit_helper.h"

#include <bit>
#include <limits>

#include "battle/heroes/hero.h"
#include "battle/units/unit_army.h"
#include "config/battle_configs.h"

namespace vh {
namespace {

bool isFacing(const Unit& attacker, const Unit& target) {
    // The sign of the facing turns the gap into a distance ahead. Equal x counts as facing.
    return (target.getX() - attacker.getX()) * attacker.getFacing() >= 0;
}

// Both comparisons are strict, so boxes that only share an edge do not meet.
bool reachesRowsOf(const Unit& attacker, const Unit& target) {
    const UnitBox& reach = attacker.getReach();
    return reach.top > target.getBox().bottom && reach.bottom < target.getBox().top;
}

}  // namespace

// The column is the unit's rearmost one, and the result is its left edge. At column 3 with width
// 2, a left unit starts at kGridColums - 4 and a right one at 2 past the start of its half; both
// cover columns 2 and 3.
float UnitHelper::leftGridToBattleLeft(float column, int width, bool isLeft) {
    if (isLeft) return BattleGrid::kGridColums - (column + 1);

    constexpr float kRightHalfStart = BattleGrid::kGridColums + BattleGrid::kCenterGap;
    return (column - static_cast<float>(width) + 1) + kRightHalfStart;
}

float UnitHelper::leftGridToBattleX(float column, int width, bool isLeft) {
    return leftGridToBattleLeft(column, width, isLeft) + static_cast<float>(width) * 0.5f;
}

// NaN has many bit patterns. Folding them into one gives the same bits for each NaN, while other
// values keep their exact bits.
int32_t UnitHelper::floatToIntBits(float value) {
    constexpr int32_t kQuietNaN = 0x7fc00000;
    return std::isnan(value) ? kQuietNaN : std::bit_cast<int32_t>(value);
}

float UnitHelper::intBitsToFloat(int32_t bits) {
    const float value = std::bit_cast<float>(bits);
    return std::isnan(value) ? std::numeric_limits<float>::quiet_NaN() : value;
}

float UnitHelper::GetDistance(const Unit& unit, BattlePoint point) {
    // Measures to the edge of the box and not to its centre: a point 3 away from the centre of a
    // unit with half width 1 has a gap of 2. Inside the box the gap is negative, and the clamp
    // below makes it 0.
    const float gapX = std::fabs(point.x - unit.getX()) - unit.getHalfWidth();
    const float gapY = std::fabs(point.y - unit.getY()) - unit.getHalfHeight();
    return length(std::max(gapX, 0.0f), std::max(gapY, 0.0f));
}

bool UnitHelper::isTargetInAttackRange(const Unit& attacker, const Unit& target, float rangeX) {
    if (!reachesRowsOf(attacker, target)) return false;
    if (!isTargetValid(&attacker, target) || !isFacing(attacker, target)) return false;

    float gap = getAttackGap(attacker, target);
    // A slight overlap counts as touching. With half widths 0.5 and 1, a gap of -0.8 becomes 0,
    // but -1.2 stays negative and fails the last test.
    if (gap < 0 && (gap > -attacker.getHalfWidth() || gap > -target.getHalfWidth())) gap = 0;
    // Forgives a gap that is beyond the range by less than kReachTolerance, as rounding can cause.
    if (gap >= rangeX && gap - rangeX < kReachTolerance) gap = rangeX;

    return gap >= 0 && gap <= rangeX;
}

// Unlike isTargetInAttackRange, this takes the x range from the attacker's own reach box, and
// edges that just touch along x count.
bool UnitHelper::isInAttackRange(const Unit& attacker, const Unit& target) {
    const UnitBox& reach = attacker.getReach();
    return isTargetValid(&attacker, target) && isFacing(attacker, target) &&
           reachesRowsOf(attacker, target) && reach.left <= target.getBox().right &&
           target.getBox().left <= reach.right;
}

bool UnitHelper::isTargetInRange(const Unit& unit, const Unit& target, float range) {
    return isTargetValid(&unit, target) && GetDistanceX(unit, target) <= range &&
           GetDistanceY(unit, target) <= range;
}

// The area is a square around the point. The unit's centre may lie in it, or else one of its side
// edges and its top or bottom edge must both be near.
bool UnitHelper::isTargetInRange(const Unit& unit, BattlePoint point, float range) {
    const auto nearX = [&](float x) { return range > std::fabs(x - point.x); };
    const auto nearY = [&](float y) { return range > std::fabs(y - point.y); };
    if (nearX(unit.getX()) && nearY(unit.getY())) return true;

    const UnitBox& box = unit.getBox();
    return (nearX(box.left) || nearX(box.right)) && (nearY(box.bottom) || nearY(box.top));
}

bool UnitHelper::isTargetInWarPetRange(const Unit& unit, BattlePoint point, float range) {
    return range >= std::fabs(unit.getX() - point.x) && range >= std::fabs(unit.getY() - point.y);
}

bool UnitHelper::isUnitInGridRange(int column, int row, int columns, int rows, const Unit& unit,
                                   bool isLeft) {
    const UnitInfo& info = unit.getInfo();
    // The area covers the given column and those before it, and the given row and those above.
    // Column 5 with 3 columns means 3 to 5, so a unit on columns 1 to 2 is outside, since 2 > 5 -
    // 3 fails.
    return unit.isLeft() == isLeft && info.front <= column && info.left > column - columns &&
           info.top >= row && info.bottom < row + rows;
}

bool UnitHelper::isInFrontSource(const Unit& unit, const Unit& other) {
    // A smaller column is closer to the centre and so to the enemy. It comes from the record and
    // not from the present x.
    return other.getInfo().left < unit.getInfo().left;
}

Unit* UnitHelper::getUnitByLeftBottom(const UnitArmy& army, int column, int row) {
    for (Unit* unit : army.getRows().row(row)) {
        // A pet's record has the default place, which a troop may really stand on.
        if (unit->getInfo().left == column && !unit->isWarPet()) return unit;
    }
    return nullptr;
}

// Speeds carry a sign for their direction, so the tests multiply by speed to work alike for both
// sides. A result of 0 makes the unit stop.
float UnitHelper::getMoveSpeed(const Unit& unit, const Unit& front, float speed) {
    const float baseSpeed = unit.getBaseData().speed;
    if (baseSpeed == 0) return 0;
    if (GetDistanceX(unit, front) > 0) return speed;

    // An enemy blocks, and so does whatever cannot walk.
    if (baseSpeed * front.getBaseData().speed <= 0) return 0;

    // A right unit at x 10 with speed -2 has passed a friend at 12, as -2 times -2 is positive,
    // and need not slow down for it.
    const bool hasOvertaken = (unit.getX() - front.getX()) * unit.getCurrentData().speed > 0;
    if (hasOvertaken) return speed;

    const float frontSpeed = front.getCurrentData().speed;
    // Takes the slower of the two. On the right that is the larger number: of -3 and -2 it is -2.
    return baseSpeed > 0 ? std::min(speed, frontSpeed) : std::max(speed, frontSpeed);
}

Unit* UnitHelper::getNearestFrontUnit(const Unit& unit) {
    Unit* nearest = nullptr;
    for (Unit* front : unit.getFrontUnits()) {
        if (!isTargetValid(&unit, *front)) continue;
        // On equal distance the earlier link is kept.
        if (!nearest || GetDistanceX(unit, *front) < GetDistanceX(unit, *nearest)) nearest = front;
    }
    return nearest;
}

// Only the nearest valid unit in front is looked at, so a friend standing closer hides the enemy
// and the answer is null.
Unit* UnitHelper::getNearestFrontEnemy(const Unit& unit) {
    Unit* front = getNearestFrontUnit(unit);
    return front && front->isLeft() != unit.isLeft() ? front : nullptr;
}

Unit* UnitHelper::getNearestFrontFriend(const Unit& unit) {
    Unit* front = getNearestFrontUnit(unit);
    return front && front->isLeft() == unit.isLeft() ? front : nullptr;
}

Unit* UnitHelper::getNearestBackFriend(const Unit& unit, const Unit* inLineWith) {
    for (Unit* back : unit.getBackUnits()) {
        if (!isTargetValid(&unit, *back) || GetDistanceX(unit, *back) > 3 * kMinOffset) continue;
        if (!inLineWith || isYIntersect(*inLineWith, *back)) return back;
    }
    return nullptr;
}

// The share of an attack that gets through. Defence 0 gives 1, 200 gives 0.5 and 600 gives 0.25,
// so more defence helps less and less and never stops a hit entirely.
float UnitHelper::getDefenceFactor(float defence) {
    const float scaled = 0.005f * defence;
    return 1 - scaled / (scaled + 1);
}

float UnitHelper::getDamage(const AttackType* attackType, float attack,
                            const DefenceType* defenceType, float defence) {
    return attack * getDefenceFactor(defence) *
           BattleConfigs::sharedConfigs().getAttackToDefenceData(attackType, defenceType);
}

float UnitHelper::getDamage(const Unit& attacker, const Unit& target) {
    const float attack = attacker.getAttack_Real();
    const float defence = target.getDefence_Real();
    // Walls subtract their defence and skip the type table and the bonuses. The result can be
    // negative; Unit::damage raises it to at least 1 before it is applied.
    if (target.isWall()) return attack - defence;

    return getDamage(attacker.getCurrentData().attackType, attack,
                     target.getCurrentData().defenceType, defence) *
           attacker.getDamageAdd(target) * target.getDamageReduce(attacker);
}

bool UnitHelper::isShooter(const Unit& unit) {
    const ClassType* type = unit.getClassType();
    return type == ClassType::shooter_none || type == ClassType::shooter_sting;
}

bool UnitHelper::isBoomer(const Unit& unit) {
    return unit.getUnitType() == GlobalType::goblin;
}

bool UnitHelper::canHeroLaunchSpell(const Hero& hero, const SpellLauncher& launcher) {
    const bool isHeld = hero.getState() == UnitState::Suspend;
    if (isHeld && !launcher.getSpellConfig().usableWhenSuspended) return false;

    return canHeroLaunchSpellCost(hero, launcher);
}

bool UnitHelper::canHeroLaunchSpellCost(const Hero& hero, const SpellLauncher& launcher) {
    if (!launcher.isReady() || !hero.isAlive()) return false;
    if (hero.isSpellState() || hero.isSpellStill()) return false;

    // A true getNextSpellNeedMp waives the cost here, just as a scroll does.
    const bool isFree = launcher.getIsScrollSpell() || hero.getNextSpellNeedMp();
    return isFree || hero.getCurrentData().mp >= launcher.getSpellMP();
}

int UnitHelper::getBattleRateScore(const UnitArmy& army) {
    const UnitList& dead = army.getDeadUnits();
    // Few losses score 1 even if a hero is among them. With a row count of 5 the limit would be 2,
    // so the third death gives 2, or 3 if a hero has fallen.
    if (std::ssize(dead) <= UnitRows::kRowCount / 2) return 1;

    return std::ranges::any_of(dead, &Unit::isHero) ? 3 : 2;
}

std::vector<int> UnitHelper::getDeadDatasInUnitArmy(const UnitArmy& army, int source) {
    std::map<int, int> counts;
    for (const Unit* unit : army.getDeadUnits()) {
        if (source == UnitSource::kAny || unit->getInfo().levelOrType == source) {
            ++counts[unit->getClassType()->id()];
        }
    }

    std::vector<int> pairs;
    // Writes class id and count in turn, ordered by id because the map is sorted. Two dead of
    // class 7 and one of class 3 give 3, 1, 7, 2, and no matching dead give an empty list.
    for (const auto& [classId, count] : counts) pairs.insert(pairs.end(), {classId, count});
    return pairs;
}

}  // namespace vh

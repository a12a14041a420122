/*
 * Answers whom a spell reaches. `getSpellTargets` chooses a shape by spell id: in front of the
 * caster, around it, or around a point on one side's army. Most shapes go through `collect`, which
 * walks an army's rows and keeps the units that pass both `canReach` and the test of the shape.
 * Random picks draw from the battle's own generator through the caster.
 */
#include "battle/spells/spell_helper.h"

#include "battle/battle_random.h"
#include "battle/units/unit_army.h"
#include "battle/units/unit_helper.h"
#include "config/battle_configs.h"

namespace vh {
namespace {

using namespace spell_id;

constexpr float kRoarRange = 0.75f;

const UnitArmy& armyOf(const Unit& unit, Side side) {
    return side == Side::Enemy ? unit.getEnemyArmy() : unit.getArmy();
}

template <class Test>
UnitList collect(const UnitArmy& army, Test isReached) {
    UnitList targets;
    for (Unit* unit : army.getRows()) {
        if (SpellHelper::canReach(*unit) && isReached(*unit)) targets.push_back(unit);
    }
    return targets;
}

// Null when there is nobody to draw, and then no random number is used either.
Unit* drawOne(const Unit& caster, const UnitList& units) {
    return units.empty() ? nullptr : units[caster.getBattleRandom().randomIndex(units.size())];
}

}  // namespace

UnitList SpellHelper::getSpellTargets(const Unit& caster, int spellId, int level,
                                      BattlePoint point) {
    const SpellConfig* config = BattleConfigs::sharedConfigs().getSpellConfig(spellId);
    // A spell without a config gets range 0 instead of failing.
    const float range = config ? config->getRange(level) : 0;

    switch (spellId) {
        case kUndeadFireSmash:
        case kUndeadBlade:
        case kOrcEarthShock:
        case kBossBlackSmith0:
        case kBossBlackSmith1:
        case kBossOneeye2: return getFrontTargets(caster, range);
        case kOrcWarroar:
        case kElfNaturePower: return getRoundTargets(caster, kRoarRange);
        // The dereference relies on `getSideAroundPoint` returning a side for each id not listed
        // above. An id added to the cases of one switch must be added to the other, as reading an
        // empty optional is undefined behaviour.
        default: return getRangeTargets(caster, point, range, *getSideAroundPoint(spellId));
    }
}

// An empty result means that the spell is not aimed at a point, but works from where the caster
// stands.
std::optional<Side> SpellHelper::getSideAroundPoint(int spellId) {
    switch (spellId) {
        case kUndeadFireSmash:
        case kUndeadBlade:
        case kOrcEarthShock:
        case kBossBlackSmith0:
        case kBossBlackSmith1:
        case kBossOneeye2:
        case kOrcWarroar:
        case kElfNaturePower: return std::nullopt;
        case kElfAddHP:
        case kCommonPurge: return Side::Own;
        default: return Side::Enemy;
    }
}

// For the spells around the caster the draw is among those in reach, so null means that casting
// now would reach nobody. For the others any living enemy will do, at whatever distance.
Unit* SpellHelper::getSpellTargetForEnemyAI(const Unit& caster, int spellId, int level) {
    const bool isAroundCaster = spellId == kUndeadFireSmash || spellId == kUndeadBlade ||
                                spellId == kOrcEarthShock || spellId == kOrcWarroar;
    if (isAroundCaster) return drawOne(caster, getSpellTargets(caster, spellId, level, {}));

    return drawOne(caster, caster.getEnemyArmy().getAliveUnits());
}

// An enemy must overlap the caster in y and be nearer than `range` in x; one at exactly `range` is
// not reached.
UnitList SpellHelper::getFrontTargets(const Unit& caster, float range) {
    return collect(caster.getEnemyArmy(), [&](const Unit& unit) {
        return UnitHelper::isYIntersect(caster, unit) &&
               UnitHelper::GetDistanceX(caster, unit) < range;
    });
}

UnitList SpellHelper::getRoundTargets(const Unit& caster, float range) {
    return UnitHelper::getRoundTargets(caster, caster.getArmy().getRows(), range);
}

UnitList SpellHelper::getRoundEnemyTargets(const Unit& caster, float range) {
    return UnitHelper::getRoundTargets(caster, caster.getEnemyArmy().getRows(), range);
}

UnitList SpellHelper::getRangeTargets(const Unit& caster, BattlePoint point, float range,
                                      Side side) {
    return collect(armyOf(caster, side), [&](const Unit& unit) {
        return UnitHelper::isTargetInRange(unit, point, range);
    });
}

UnitList SpellHelper::getWarPetRangeTargets(const Unit& unit, BattlePoint point, float range,
                                            Side side) {
    return collect(armyOf(unit, side), [&](const Unit& other) {
        return UnitHelper::isTargetInWarPetRange(other, point, range);
    });
}

// Keeps each arm between 0 and the grid's width, so a negative value gives no arm and a huge one
// cannot flood the list with points.
SpellHelper::GraveArms SpellHelper::getGraveArms(float armX, float armY) {
    return {std::clamp(toWhole(armX), 0, BattleGrid::kWidth),
            std::clamp(toWhole(armY), 0, BattleGrid::kWidth)};
}

// The points run from the highest y to the lowest, with the centre included once. Arms of 2 and 1
// give (0,1), then (-2,0) to (2,0), then (0,-1) around the centre, 7 in all. Arms of 0 leave just
// the centre.
std::vector<BattlePoint> SpellHelper::getGraveGrid(BattlePoint centre, float armX, float armY) {
    const auto [columns, rows] = getGraveArms(armX, armY);

    std::vector<BattlePoint> points;
    const auto add = [&](int dx, int dy) {
        points.push_back({centre.x + static_cast<float>(dx), centre.y + static_cast<float>(dy)});
    };

    for (int dy = rows; dy >= 1; --dy) add(0, dy);
    for (int dx = -columns; dx <= columns; ++dx) add(dx, 0);
    for (int dy = 1; dy <= rows; ++dy) add(0, -dy);
    return points;
}

// The search goes through units, not points, so nobody is listed twice when graves overlap.
UnitList SpellHelper::getUndeadCrossTargets(const Unit& caster,
                                            const std::vector<BattlePoint>& points) {
    return collect(caster.getEnemyArmy(), [&points](const Unit& unit) {
        return std::ranges::any_of(points, [&unit](BattlePoint point) {
            return UnitHelper::isTargetInRange(unit, point, kGraveRange);
        });
    });
}

UnitList SpellHelper::getFlashTargets(const Unit& caster, int count, bool excludeHero) {
    // This is a copy, so the erasing below does not touch the army's own list.
    UnitList candidates = caster.getEnemyArmy().getAliveUnits();
    const auto hero = std::ranges::find_if(candidates, &Unit::isHero);
    if (excludeHero && hero != candidates.end()) candidates.erase(hero);

    UnitList targets;
    while (std::ssize(targets) < count && !candidates.empty()) {
        targets.push_back(drawOne(caster, candidates));
        // The last candidate is never removed, so it fills the remaining places. With a count of 5
        // and enemies A and B, the result may be B, A, A, A, A. The list is thus `count` long
        // unless there was no candidate at all.
        if (candidates.size() > 1) std::erase(candidates, targets.back());
    }
    return targets;
}

Unit* SpellHelper::getWarPetRandTarget(const Unit& unit, Side side) {
    return drawOne(unit, armyOf(unit, side).getAliveUnits());
}

}  // namespace vh

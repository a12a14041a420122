/*
 * Decides whom the goblin classes bomb and what their bombs do on landing. An attack picks a
 * target and passes it to the thrown manager; the blow hooks run later, when the bomb arrives,
 * with the thrower and the fighter hit. The plain throw prefers the priority target to the
 * farthest enemy, while the extra and crazy bombs draw a random one. Stacks between hits are kept
 * by the target, since the action objects are shared by all fights.
 */
#include "battle/classes/goblin_actions.h"

#include "battle/actions/ailments.h"
#include "battle/seam/battle_effects.h"
#include "battle/spells/spell_helper.h"
#include "battle/thrown/thrown_manager.h"
#include "battle/units/unit_army.h"
#include "battle/units/unit_helper.h"
#include "util/json_util.h"

namespace vh {
namespace {

Unit* findBombTarget(const Unit& unit) {
    Unit* target = unit.getPriorityTarget();
    if (!target) target = UnitHelper::getFarestTarget(unit, unit.getEnemyArmy().getRows());
    return target && target->isAlive() ? target : nullptr;
}

Unit* drawAnyEnemy(const Unit& unit) {
    return UnitHelper::getRandomTarget(unit, unit.getEnemyArmy().getRows());
}

}  // namespace

void GoblinNoneAction::onUnitDoAttack(Unit& unit) const {
    Unit* target = findBombTarget(unit);
    if (target) unit.getThrownManager().startGoblin(unit, *target, false);
}

void GoblinNippleAction::init(const Json::Value& entry) {
    layers_ = JsonUtil::getInt(entry, "layer", 3);
    damage_ = JsonUtil::getFloat(entry, "hurt", 100);
}

void GoblinNippleAction::onGoblinNippleAttack(Unit& thrower, Unit& target) const {
    const int classId = thrower.getClassType()->id();
    UnitSufferTriger& memory = target.getTriggers();

    const int layers = memory.getUnitActionAttr(classId);
    // With `layers_` at 3, the first three hits raise the count from 0 to 3, and the fourth
    // explodes and sets it back to 0. The count is kept by class id, so bombs of several throwers
    // of this class add up.
    if (layers < layers_) return memory.setUnitActionAttr(classId, layers + 1);

    dealExplosion(thrower, target, damage_);
    showExplosion(target);
    memory.setUnitActionAttr(classId, 0);
}

void GoblinCrazyAction::init(const Json::Value& entry) {
    odd_.load(entry);
    ratio_ = JsonUtil::getFloat(entry, "v");
}

void GoblinCrazyAction::onUnitDoAttack(Unit& unit) const {
    // The crazy bomb replaces the ordinary one; when no enemy can be drawn, nothing is thrown.
    if (odd_.roll(unit)) return throwCrazyBomb(unit);

    GoblinNoneAction::onUnitDoAttack(unit);
}

void GoblinCrazyAction::throwCrazyBomb(Unit& unit) const {
    Unit* target = drawAnyEnemy(unit);
    if (target) unit.getThrownManager().startGoblinCrazySp(unit, *target, ratio_);
}

void GoblinIncisorAction::init(const Json::Value& entry) {
    odd_.load(entry);
    damage_ = JsonUtil::getFloat(entry, "hurt", 100);
}

void GoblinIncisorAction::onUnitDoAttack(Unit& unit) const {
    GoblinNoneAction::onUnitDoAttack(unit);
    // The extra bomb comes on top of the ordinary one. The roll is made even if the ordinary throw
    // found no target, so the number of draws here does not depend on that.
    if (!odd_.roll(unit)) return;

    Unit* target = drawAnyEnemy(unit);
    if (target) unit.getThrownManager().startGoblin(unit, *target, true);
}

void GoblinIncisorAction::onGoblinBombAttack(Unit& thrower, Unit& target) const {
    constexpr float kBlastRange = 0.9f;

    showExplosion(target);
    thrower.effects().shakeHard();
    for (Unit* victim :
         SpellHelper::getRangeTargets(target, target.getPosition(), kBlastRange, Side::Own)) {
        dealExplosion(thrower, *victim, damage_);
    }
}

void GoblinMultiAction::onUnitDoAttack(Unit& unit) const {
    constexpr float kSplitRange = 1;

    Unit* target = findBombTarget(unit);
    if (!target) return;

    UnitList targets = {target};
    for (Unit* neighbour : {UnitHelper::getNearestFrontFriend(*target),
                            UnitHelper::getNearestBackFriend(*target, nullptr)}) {
        // Either neighbour may be missing. One at a distance of exactly 1 is included, one at 1.2
        // is not, so the bomb splits over one to three targets with the main one first.
        if (neighbour && UnitHelper::GetDistanceX(*target, *neighbour) <= kSplitRange) {
            targets.push_back(neighbour);
        }
    }
    unit.getThrownManager().startGoblinMulti(unit, targets);
}

void GoblinMissileAction::onGoblinFireAttack(Unit& thrower, Unit& target) const {
    // The order matters: the chance is drawn only for a first blow. Rolling first would use up a
    // draw on later blows too and shift the draws that follow in the fight.
    if (isFirstBlowOfClass(thrower, target) && odd_.roll(thrower)) ailments::burn(thrower, target);
}

}  // namespace vh

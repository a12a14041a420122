/*
 * Keeps a timed list of the troops near the hero for each ring, applies the ring's change once
 * when a unit enters and takes the same amount back when its time runs out. An update first runs
 * down the members' time and then, while the hero lives, admits or renews whoever is in range.
 * Strikes take a separate path, which hands ice and poison to EquipAttackAction and leaves the
 * member lists alone.
 */
#include "battle/heroes/equip_ring_action.h"

#include "battle/heroes/equip_attr.h"
#include "battle/heroes/hero.h"
#include "battle/units/unit_army.h"
#include "battle/units/unit_helper.h"

namespace vh {
namespace {

using namespace equip_attr;

constexpr float kFriendlyRange = 0.75f;
constexpr float kHostileRange = 1.75f;
constexpr float kLingerSeconds = 0.5f;

}  // namespace

void EquipRingAction::init(const std::map<int, float>& attrs) {
    for (const auto& [id, value] : attrs) {
        if (isRing(id)) rings_.push_back({id, value, {}});
    }
}

void EquipRingAction::update(float dt) {
    // Expiry comes first, so a unit whose time has just run out loses the change and, if still in
    // range, enters afresh in the same call. A dead hero admits nobody, and the remaining members
    // run out.
    for (Ring& ring : rings_) {
        expireMembers(ring, dt);
        if (hero_.isAlive()) admitMembers(ring);
    }
}

void EquipRingAction::expireMembers(Ring& ring, float dt) {
    for (Member& member : ring.members) {
        member.remaining -= dt;
        if (member.remaining <= 0) applyChange(ring, *member.unit, false);
    }
    // The test matches the loop above, so a member that is removed has had its change undone
    // exactly once.
    std::erase_if(ring.members, [](const Member& member) { return member.remaining <= 0; });
}

void EquipRingAction::admitMembers(Ring& ring) {
    const bool isHostile = isHostileRing(ring.id);
    const UnitArmy& army = isHostile ? hero_.getEnemyArmy() : hero_.getArmy();
    const float range = isHostile ? kHostileRange : kFriendlyRange;

    for (Unit* unit : UnitHelper::getRoundTargets(hero_, army.getRows(), range)) {
        if (unit->isHero()) continue;

        const auto member = std::ranges::find(ring.members, unit, &Member::unit);
        if (member != ring.members.end()) {
            // Renewing only the time keeps the change from stacking on every update.
            member->remaining = kLingerSeconds;
        } else {
            ring.members.push_back({unit, kLingerSeconds});
            applyChange(ring, *unit, true);
        }
    }
}

void EquipRingAction::applyChange(const Ring& ring, Unit& unit, bool entering) {
    if (ring.id != kRingIce && ring.id != kRingPoison) {
        unit.setRingState(ring.id, entering, ring.value);
    }

    // With a value of 30, kRingSlow gives -0.3 on entry and +0.3 on leaving.
    const float change = entering ? ring.value : -ring.value;
    switch (ring.id) {
        case kRingRecovery: return unit.deltaHPRecovery(change);
        case kRingLifeSteal: return unit.deltaBloodFacotr(change);
        case kRingAttackSpeed: return unit.deltaAttackSpeed(change / 100);
        case kRingMoveSpeed: return unit.deltaMoveSpeed(change / 100);
        case kRingIce: return unit.deltaAttack(-change);
        case kRingPoison: return unit.deltaDefence(-change);
        case kRingSlow: return unit.deltaAttackSpeed(-change / 100);
        default: return;
    }
}

void EquipRingAction::doAttack(Unit& target, EquipAttackAction& attack) {
    const Ring* ice = find(kRingIce);
    const Ring* poison = find(kRingPoison);
    if (!ice && !poison) return;

    UnitList touched = UnitHelper::getRoundTargets(target, target.getArmy().getRows(),
                                                   EquipAttackAction::kSplashRange);
    touched.push_back(&target);

    for (Unit* unit : touched) {
        // A frozen unit is spared the ice but still takes the poison.
        const bool isFrozen = unit->getSuspend().getCurrentSuspendState() == SuspendKind::Freeze;
        if (ice && !isFrozen) attack.doIce(*unit, ice->value);
        if (poison) attack.doPoison(*unit, poison->value);
    }
}

const EquipRingAction::Ring* EquipRingAction::find(int id) const {
    const auto found = std::ranges::find(rings_, id, &Ring::id);
    return found == rings_.end() ? nullptr : &*found;
}

}  // namespace vh

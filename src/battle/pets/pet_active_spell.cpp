/*
 * Casts the five active pet skills: doAction unpacks the numbers in the order each skill expects
 * and passes them to one cast function, which picks its targets and starts actions through the
 * pet's skill manager. Nothing is kept between casts. The numbers are indexed directly, so the
 * vector must hold at least 2, 4, 2, 4 and 5 of them for the five skills in turn.
 */
#include "battle/pets/pet_active_spell.h"

#include "battle/actions/boss_skill_actions.h"
#include "battle/actions/hero_skill_actions.h"
#include "battle/actions/skill_action_manager.h"
#include "battle/battle_manager.h"
#include "battle/seam/battle_effects.h"
#include "battle/spells/spell_helper.h"

namespace vh::pet_active_spell {
namespace {

/// The friends around a drawn one, itself included.
UnitList drawGroupOfFriends(const Unit& pet, float range) {
    const Unit* centre = SpellHelper::getWarPetRandTarget(pet, Side::Own);
    if (!centre) return {};

    // The range is taken around the drawn friend's position, not around the pet's.
    return SpellHelper::getWarPetRangeTargets(*centre, centre->getPosition(), range, Side::Own);
}

// The bounty is paid on the expectation of a kill, before the lightning lands.
void castLightning(Unit& pet, float damage, int bounty) {
    const UnitList targets = SpellHelper::getFlashTargets(pet, 1, false);
    if (targets.empty()) return;

    pet.getSkillManager().spawn<ElfFlashAction>(pet, targets, damage);
    // Only the first target is compared. With damage 100, a target at 100 health pays the bounty
    // and one at 101 does not.
    if (targets.front()->getHp_Real() > damage) return;

    pet.effects().startAddMoneyEffect(*targets.front(), bounty);
    // The money effect plays for either side, but the sum is booked only for a left pet.
    if (pet.isLeft()) pet.getBattleManager().stealOrStolenMoney(bounty, true);
}

void castPoisonCloud(Unit& pet, float range, float damage, float seconds, float damagePerTick) {
    const Unit* target = SpellHelper::getWarPetRandTarget(pet, Side::Enemy);
    if (!target) return;

    // The extra tenth of a second lets the last tick fall inside the duration.
    auto* cloud = pet.getSkillManager().spawn<BossOrge0SpellAction>(
        pet, seconds + 0.1f, damagePerTick, target->getPosition());
    // The reach and the direct damage are handed over after the spawn, and only if it gave an
    // action.
    if (cloud) cloud->setPet(range, damage);
}

void castRockBarrage(Unit& pet, float range, float damage) {
    constexpr int kRocks = 4;

    auto* barrage = pet.getSkillManager().spawn<BossOneeye0SpellAction>(pet, 0.0f, damage, kRocks);
    if (barrage) barrage->setWarPet(range);
}

void castMend(Unit& pet, float range, float heal, float seconds, float defenceShare) {
    SkillActionManager& skills = pet.getSkillManager();
    // Each friend in the group gets the heal once and the defence bonus for the given seconds.
    for (Unit* unit : drawGroupOfFriends(pet, range)) {
        skills.startHealthSingleAction(*unit, true, heal, 0, FrontEffect::PetHeal);
        skills.startDefenceAction(*unit, defenceShare, Amount::OfBase, seconds,
                                  FrontEffect::WarRoar);
    }
}

void castRally(Unit& pet, float range, float seconds, float attack, float attackSpeed,
               float moveSpeed) {
    SkillActionManager& skills = pet.getSkillManager();
    for (Unit* unit : drawGroupOfFriends(pet, range)) {
        skills.startAttackAction(*unit, attack, Amount::Absolute, seconds, FrontEffect::WarRoar);
        skills.startAttackSpeedAction(*unit, attackSpeed, seconds);
        skills.startMoveSpeedAction(*unit, moveSpeed, seconds);
    }
}

}  // namespace

void doAction(PetSkillId id, const std::vector<float>& effect, Unit& pet) {
    switch (id) {
        case PetSkillId::Lightning:
            // The fraction is dropped before the cast, so 120.7 strikes as 120 and the kill test
            // uses the same 120.
            return castLightning(pet, std::trunc(effect[0]), toWhole(effect[1]));
        case PetSkillId::PoisonCloud:
            return castPoisonCloud(pet, effect[0], effect[1], effect[2], effect[3]);
        case PetSkillId::RockBarrage: return castRockBarrage(pet, effect[0], effect[1]);
        case PetSkillId::Mend: return castMend(pet, effect[0], effect[1], effect[2], effect[3]);
        case PetSkillId::Rally:
            // The two speed bonuses are percentages in the table, so 30 becomes 0.3; the attack
            // bonus before them is an absolute amount and passes unchanged.
            return castRally(pet, effect[0], effect[1], effect[2], effect[3] / 100,
                             effect[4] / 100);
        default: return;
    }
}

}  // namespace vh::pet_active_spell

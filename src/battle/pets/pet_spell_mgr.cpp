/*
 * Turns a pet's skill list into effects: the wall skill goes to the army's wall, the passives go
 * to the hero or into factors kept here, and update casts the active skill each time its cool-down
 * has passed. initSpell has to run before update can cast, since it sets the active skill and its
 * cool-down.
 */
#include "battle/pets/pet_spell_mgr.h"

#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "battle/pets/pet_active_spell.h"
#include "battle/seam/battle_effects.h"
#include "battle/units/unit_army.h"

namespace vh {
namespace {

constexpr float kLowestCdFactor = 0.1f;
constexpr float kRebornFactorOfUnknownLevel = 0.1f;

/// The last (id, level) of a sort, or (-1, 0).
std::pair<int, int> findLast(const WarPetInfo::Skills& skills, bool (*isOfSort)(PetSkillId)) {
    // Searches from the back: in (1, 3), (4, 1), (6, 2) the last active skill is (4, 1).
    const auto found = std::find_if(skills.rbegin(), skills.rend(), [isOfSort](const auto& skill) {
        return isOfSort(static_cast<PetSkillId>(skill.first));
    });
    return found == skills.rend() ? std::pair(static_cast<int>(PetSkillId::None), 0) : *found;
}

void blessHero(Hero& hero, PetSkillId id, const std::vector<float>& percents) {
    switch (id) {
        case PetSkillId::Ferocity:
            hero.setCriticalDamageFactorAdd(percents[0] / 100);
            // This bonus is added to what the hero already has, while the other blessings set
            // their value outright.
            return hero.getTriggers().setAddTriger(hero.getTriggers().getAddTriger() +
                                                   percents[1] / 100);
        case PetSkillId::SpellWard: return hero.setSpellDamageReduceFactor(1 - percents[0] / 100);
        case PetSkillId::Reborn: return hero.setPetReborn(true);
        case PetSkillId::Nourish: return hero.setHPMPAddFactor(percents[0] / 100);
        default: return;
    }
}

}  // namespace

void PetSpellMgr::initWallSpell(const WarPetInfo::Skills& skills) {
    const auto [id, level] = findLast(skills, isWallSkill);
    if (Unit* wall = pet_.getArmy().getWall()) wall->creatWallSpell(id, level);
}

void PetSpellMgr::initSpell(const WarPetInfo::Skills& skills) {
    const auto [activeId, activeLevel] = findLast(skills, isActiveSkill);
    activeId_ = static_cast<PetSkillId>(activeId);
    active_ = findPetSkill(pet_.getBattleManager().host(), activeId_, activeLevel);
    // Must be set before the passives are applied, because Haste scales it in place.
    activeCD_ = active_ ? active_->coolDown : 0;

    for (const auto& [id, level] : skills) {
        if (isPassiveSkill(static_cast<PetSkillId>(id)))
            applyPassive(static_cast<PetSkillId>(id), level);
    }
}

void PetSpellMgr::applyPassive(PetSkillId id, int level) {
    const auto skill = findPetSkill(pet_.getBattleManager().host(), id, level);
    // The first Reborn entry fixes the share: 30 gives 0.3, and a level that the table lacks gives
    // 0.1. Without any such entry the getter's own default holds.
    if (id == PetSkillId::Reborn && !rebornFactor_) {
        rebornFactor_ = skill ? skill->effect[0] / 100 : kRebornFactorOfUnknownLevel;
    }
    if (!skill) return;

    if (id == PetSkillId::Haste) deltaActiveCD(-skill->effect[0] / 100);
    // Haste above works without a hero; the rest of the passives need one to bless.
    if (Hero* hero = pet_.getArmy().getHero()) blessHero(*hero, id, skill->effect);
}

// The running factor is applied again each time, so two reductions give more than their sum.
void PetSpellMgr::deltaActiveCD(float delta) {
    // Two cuts of 20 percent make the factor 0.8, then 0.6, so a cool-down of 10 falls to 8 and
    // then to 4.8. The floor keeps the factor above zero.
    cdFactor_ = std::max(cdFactor_ + delta, kLowestCdFactor);
    activeCD_ *= cdFactor_;
}

void PetSpellMgr::update(float dt) {
    if (!active_) return;

    activeTimer_ += dt;
    if (activeTimer_ < activeCD_) return;

    pet_active_spell::doAction(activeId_, active_->effect, pet_);
    pet_.effects().starPetLaunchEffect(pet_);
    // Any time beyond the cool-down is dropped, so a long step still casts only once.
    activeTimer_ = 0;
}

float PetSpellMgr::activeCDPercent() const {
    return activeCD_ > 0 ? activeTimer_ / activeCD_ : 1;
}

}  // namespace vh

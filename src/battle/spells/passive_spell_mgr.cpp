/*
 * Passes the moments of a hero's fight on to its passive spells, in the order of their insertion.
 * Two questions go another way: one spell is found by its id and its chance is rolled.
 */
#include "battle/spells/passive_spell_mgr.h"

#include "battle/units/unit.h"
#include "config/spell_config.h"

namespace vh {

// An id that is no known passive gives null and is dropped here, so the loops below need no null
// check.
void PassiveSpellMgr::insertPassiveSpell(const SpellConfig& config, int level) {
    auto passive = PassiveBaseSpell::createPassiveSpell(hero_, config, level);
    if (passive) spells_.push_back(std::move(passive));
}

void PassiveSpellMgr::increaseSelf(float dt) {
    for (const auto& passive : spells_) passive->increaseSelf(dt);
}

void PassiveSpellMgr::doAttack(Unit& target) {
    if (!target.isAlive() || target.isWall()) return;

    for (const auto& passive : spells_) passive->attack(target);
}

void PassiveSpellMgr::damage() {
    for (const auto& passive : spells_) passive->damage();
}

void PassiveSpellMgr::spell() {
    for (const auto& passive : spells_) passive->spell();
}

// The spell is looked up before the roll, so a hero without it uses no random draw.
float PassiveSpellMgr::getOrcBrute() const {
    const PassiveBaseSpell* brute = find(spell_id::kOrcBrute);
    return brute && brute->rollOdd() ? brute->values().ap : 0;
}

bool PassiveSpellMgr::getElfHeartPhantom() const {
    const PassiveBaseSpell* phantom = find(spell_id::kElfHeartPhantom);
    return phantom && phantom->rollOdd();
}

const PassiveBaseSpell* PassiveSpellMgr::find(int spellId) const {
    const auto found = std::ranges::find(spells_, spellId, &PassiveBaseSpell::getSpellId);
    return found == spells_.end() ? nullptr : found->get();
}

}  // namespace vh

/*
 * Copies spell book entries and answers whether one conjures or can still rise.
 */
#include "game/player/model/packs/spell_info.h"

#include "config/spell_ids.h"
#include "game/player/model/packs/spell_pack_data.h"

namespace vh {

void SpellInfo::copyData(const SpellInfo& other) {
    id = other.id;
    level = other.level;
    slot = other.slot;
    formationSlot = other.formationSlot;
    isScrollSpell = other.isScrollSpell;
}

bool SpellInfo::isConjureSpell() const {
    return spell_id::isConjure(id);
}

// Level 0 is unlearnt; the ceiling is what the player's level has unlocked, not the table's
// length.
bool SpellInfo::canLevelUp() const {
    return level != 0 && level < SpellPackData::getSpellTopLvlByHeroLv(id);
}

}  // namespace vh

/*
 * Looks through the race spells for the first one that is not positive and unlocks at level 3. If
 * that spell is still at level 0, two operation lists are committed in turn, one for learning it
 * and one for putting it into the first passive slot.
 */
#include "game/heroes/model/level_gift_spell.h"

#include "config/battle_configs.h"
#include "config/spell_config.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/spell_pack_data.h"

namespace vh {
namespace {

constexpr int kGiftLevel = 3;

bool isGift(const SpellInfo* spell) {
    const SpellConfig* config = BattleConfigs::sharedConfigs().getSpellConfig(spell->id);
    return config && !config->isPositive() && config->getLevelConfig(1).unlockLevel == kGiftLevel;
}

}  // namespace

void level3AutoSendAdvaceSpellMsg() {
    if (player().getLevel() != kGiftLevel) return;

    SpellPackData& book = *player().getSpellData();
    const auto found = std::ranges::find_if(book.getRaceSpells(), isGift);
    if (found == book.getRaceSpells().end() || (*found)->level != 0) return;

    const SpellInfo& spell = **found;
    OpList learning;
    // A failed advance ends the call before anything is committed, so a spell that was not learnt
    // is never worn.
    if (!book.advaceSpell(spell.id, false, learning)) return;
    Request(NetParams::kCommitSpellOps).addOperations(learning).commit();

    OpList wearing;
    book.activeSpell(spell, SpellPackData::kPassiveSlots.front(), wearing);
    Request(NetParams::kCommitSpellOps).addOperations(wearing).commit();
}

}  // namespace vh

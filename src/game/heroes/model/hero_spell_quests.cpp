#include "game/heroes/model/hero_spell_quests.h"

#include "config/table_util.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/spell_pack_data.h"

namespace vh {

bool postSpellQuest(SpellQuest kind, const SpellInfo* spell, int slot) {
    SpellPackData& pack = *player().getSpellData();
    OpList operations;

    bool changed = false;
    switch (kind) {
        case SpellQuest::Wear: changed = spell && pack.activeSpell(*spell, slot, operations); break;
        case SpellQuest::Learn:
        case SpellQuest::LearnToTop:
            changed =
                spell && pack.advaceSpell(spell->id, kind == SpellQuest::LearnToTop, operations);
            break;
        case SpellQuest::UnlockSlot: changed = pack.unlockSpellGrid(slot, operations); break;
    }
    if (!changed) return false;

    Request(NetParams::kCommitSpellOps).addOperations(operations).commit();
    return true;
}

int spellSlotUnlockPrice(int slot) {
    return entryOr(ItemConfigs::sharedConfigs().spellGridPrices, slot);
}

}  // namespace vh

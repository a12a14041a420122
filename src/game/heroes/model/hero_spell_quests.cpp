/*
 * Carries out the player's spell changes and scroll sales on the local spell pack and queues a
 * request for each one that succeeds. In postSpellQuest the pack both decides whether a change is
 * allowed and fills in the operations to report. A sale is checked by whyNotSellScrolls, priced by
 * scrollSalePrice, booked in the purse and only then taken out of the pack.
 */
#include "game/heroes/model/hero_spell_quests.h"

#include <algorithm>

#include "config/battle_configs.h"
#include "config/price.h"
#include "config/table_util.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "game/shop/model/operations/operate_bonuses.h"
#include "game/shop/model/operations/operation_config.h"

namespace vh {

bool postSpellQuest(SpellQuest kind, const SpellInfo* spell, int slot) {
    SpellPackData& pack = *player().getSpellData();
    OpList operations;

    bool changed = false;
    switch (kind) {
        // A null `spell` counts as a refusal here and for learning; unlocking a slot does not look
        // at it.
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

int scrollSalePrice(int spellId) {
    const SpellConfig* config = BattleConfigs::sharedConfigs().getSpellConfig(spellId);
    if (!config) return 0;

    // The shop's price grows with the player's level, so the same scroll fetches more later on.
    int price = config->scrollPrice * player().getLevel();
    if (const auto* sale = OperationConfig::current<OperateFreshShop>()) {
        price = roundUpPriceToAtLeastOne(raisedByPercent(static_cast<float>(price), sale->price));
    }
    // The division comes last and drops the remainder: a scroll price of 7 at level 13 makes 91,
    // which sells for 9. A shop price below 10 sells for 0.
    return price / 10;
}

std::optional<ScrollSaleRefusal> whyNotSellScrolls(int spellId) {
    SpellPackData& pack = *player().getSpellData();
    // Asked first, so a spell that is worn but has no scrolls is reported as NotHeld.
    if (pack.getScrollCountById(spellId) <= 0) return ScrollSaleRefusal::NotHeld;
    if (pack.findSpellInActiveSpellsByID(spellId, true)) return ScrollSaleRefusal::Worn;
    return std::nullopt;
}

bool sellSpellScrolls(int spellId, int count) {
    SpellPackData& pack = *player().getSpellData();
    if (whyNotSellScrolls(spellId)) return false;
    // Asking for more than is held sells what there is; a count of zero or less is refused below.
    count = std::min(count, pack.getScrollCountById(spellId));
    if (count <= 0) return false;

    // The server hears the whole takings, even when the coin capacity cuts them.
    const int64_t takings = static_cast<int64_t>(scrollSalePrice(spellId)) * count;
    // The purse is stored before the request is put together, so that addTotals reports the coins
    // after the sale.
    Purse().gainCoin(takings).store();
    Request(NetParams::kSellSpellScroll)
        .set("spell_id", spellId)
        .set("num", count)
        .set("add_money", takings)
        .with(addTotals)
        .commit();
    pack.sellScrollSpell(spellId, count);
    return true;
}

}  // namespace vh

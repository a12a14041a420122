/*
 * Turns an item, a spell or a troop class into the strings of a detail panel. For an item, the
 * dynamic type picks one helper that completes or replaces the item's own description; spells go
 * through the same helper as skill items. Fragments also read the player's pack, so their text
 * holds only for the moment of the call.
 */
#include "game/hud/item_texts.h"

#include <algorithm>
#include <cmath>

#include "assets/strings/localized_string.h"
#include "config/battle_configs.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/item_base.h"
#include "game/items/kinds/item_gem.h"
#include "game/items/kinds/item_legend_fragment.h"
#include "game/items/kinds/usable_items.h"
#include "game/items/spell_texts.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/player/model/packs/spell_info.h"
#include "util/hstring.h"

namespace vh {

namespace {

std::string levelText(int level) {
    return HString::format(tr("item_level"), level);
}

void describeEquipment(ItemTexts& texts, const ItemEquip& equip) {
    // A piece for which isLengend holds keeps an empty level line.
    if (!equip.isLengend()) texts.level = levelText(equip.level);
    texts.attributes = equip.getAttackDefenceStr();
    texts.description = equip.getPropertiesStr(" ");
    if (equip.hasBorrowedLook()) texts.description += tr("Template") + equip.lookName;
}

void describeGem(ItemTexts& texts, const ItemGem& gem) {
    const bool isForTroops = ItemBase::isGemUnitItem(gem.typeId);

    texts.level = levelText(gem.level);
    // Adds to the description that ofItem has already copied from the item, where the other
    // helpers replace it, so this has to run after that copy.
    texts.description += "\n" + tr(isForTroops ? "charm_before_dis1" : "charm_before_dis2");
}

void describeSpell(ItemTexts& texts, int spellId, int level, bool isScroll) {
    const SpellTexts spell(spellId);

    texts.level = spell.getCommonDescribe(level, isScroll);
    texts.description = spell.getDetailDescribe(level, isScroll);
}

void describeFragment(ItemTexts& texts, const ItemLegendFragment& fragment) {
    const LengendPackData& pack = *player().getLengendpackData();
    const std::shared_ptr<ItemLengendEquip> piece =
        pack.getLengendItem(fragment.suitId, fragment.partId);
    // For a piece that the pack does not know, the item's own description stays.
    if (!piece) return;

    const int owned = pack.getLengendItemFragment(fragment.suitId, fragment.partId);
    // The type id makes the key: 7 looks up "7_dis". The string found is itself a format, so each
    // translation must take the piece's name, the number owned and the piece's getFragment value,
    // in that order.
    const std::string pattern = tr(HString::format("%d_dis", fragment.typeId));
    texts.description = HString::format(pattern, piece->name, owned, piece->getFragment());
}

std::string statText(const std::string& name, float value) {
    // A whole value drops its decimals: 120 gives "name:120" and 12.5 gives "name:12.5". The test
    // is on the exact value, so 12.04 becomes "name:12.0".
    return HString::format(value == std::trunc(value) ? "%s:%.0f" : "%s:%.1f", name, value);
}

template <class Type>
std::string nameOf(const Type* type) {
    // Without a type the name is empty, and the stat then reads ":30", for example.
    return type ? tr(type->name()) : "";
}

}  // namespace

ItemTexts ItemTexts::ofItem(const ItemBase* item) {
    if (!item) return {};

    ItemTexts texts{.name = item->name, .description = item->desc};
    if (const auto* equip = dynamic_cast<const ItemEquip*>(item)) {
        describeEquipment(texts, *equip);
    } else if (const auto* gem = dynamic_cast<const ItemGem*>(item)) {
        describeGem(texts, *gem);
    } else if (const auto* skill = dynamic_cast<const ItemSkill*>(item)) {
        // A skill item has its type id used as the spell's id, and is described at level 1.
        describeSpell(texts, skill->typeId, 1, skill->getIsScrollSkill());
    } else if (const auto* fragment = dynamic_cast<const ItemLegendFragment*>(item)) {
        describeFragment(texts, *fragment);
    }
    // An item that matches no branch keeps just its own name and description.
    return texts;
}

ItemTexts ItemTexts::ofSpell(const SpellInfo* spell) {
    if (!spell) return {};

    const bool isScroll = spell->getIsScrollSpell();
    ItemTexts texts{.name = SpellTexts(spell->id).getName()};
    // A scroll is described at level 1 whatever its own level is. Other spells have 0 raised to 1,
    // while 3 stays 3.
    describeSpell(texts, spell->id, isScroll ? 1 : std::max(spell->level, 1), isScroll);
    return texts;
}

ItemTexts ItemTexts::ofUnit(const ClassType* unitClass, int unitLevel) {
    if (!unitClass) return {};

    ItemTexts texts{.name = tr(unitClass->name()),
                    .description = tr(HString::format("%s_spell", unitClass->name()))};
    // Without a config for this class and level the line of numbers stays empty, but the name and
    // description are still given.
    if (const auto* config = BattleConfigs::sharedConfigs().getClassConfig(unitClass, unitLevel)) {
        texts.level = statText(tr("hp_value"), config->hp) + " " +
                      statText(nameOf(config->attackType), config->ap) + " " +
                      statText(nameOf(config->defenceType), config->dp);
    }
    return texts;
}

}  // namespace vh

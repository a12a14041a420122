// What a set of equipment adds up to.

#include <algorithm>

#include "config/battle_configs.h"
#include "config/table_util.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/item_host.h"
#include "game/items/tables/item_lengend_config.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"

namespace vh {
namespace {

/// Of the weapon and the four pieces of armour.
using Codes = std::array<EquipADType, EquipPackData::kLookCount>;

// Only the first kLookCount slots count. An empty slot becomes None, so a single bare armour slot
// keeps defenceOf from finding a matching set.
Codes codesOf(const EquipPackData::Slots& slots) {
    Codes codes;
    for (size_t slot = 0; slot < codes.size(); ++slot) {
        codes[slot] = slots[slot] ? slots[slot]->adType : EquipADType::None;
    }
    return codes;
}

// Gives the same codes from look ids alone, for when there are no item objects to ask. The result
// starts out as all None, so a list shorter than kLookCount leaves its last slots bare, and
// entries beyond kLookCount are ignored.
Codes codesOf(const std::vector<int>& looks, const ClassType* heroClass) {
    const GlobalType* race = ItemHost::heroClassOr(heroClass)->toUnitType();

    Codes codes;
    codes.fill(EquipADType::None);
    for (int slot = 0; slot < std::min(std::ssize(codes), std::ssize(looks)); ++slot) {
        // The item type is found by adding the slot to kWeapon, so the ids of the weapon and the
        // armour must stay consecutive and in slot order.
        codes[slot] = ItemTable::queryEquipADType(race, item_id::kWeapon + slot, looks[slot]);
    }
    return codes;
}

const ClassConfig* configOf(const ClassType* heroClass) {
    return BattleConfigs::sharedConfigs().getClassConfig(ItemHost::heroClassOr(heroClass), 1);
}

// The weapon alone decides. With no weapon, or one of another kind, the hero class's own attack
// type applies, and sword if the class has no config.
const AttackType* attackOf(const Codes& codes, const ClassType* heroClass) {
    const EquipADType weapon = codes[EquipPackData::kWeaponSlot];
    if (weapon == EquipADType::Sword) return AttackType::at_sword;
    if (weapon == EquipADType::Explode) return AttackType::at_explode;
    if (weapon == EquipADType::Energy) return AttackType::at_energy;

    const ClassConfig* config = configOf(heroClass);
    return config ? config->attackType : AttackType::at_sword;
}

// The armour decides only when all four pieces agree; index 0 is the weapon and is skipped. Fur,
// Fur, Fur, Metal matches no kind, so the class's own defence type is used, or fur without a
// config.
const DefenceType* defenceOf(const Codes& codes, const ClassType* heroClass) {
    const auto isAll = [&codes](EquipADType kind) {
        return std::all_of(codes.begin() + 1, codes.end(),
                           [kind](EquipADType code) { return code == kind; });
    };
    if (isAll(EquipADType::Fur)) return DefenceType::dt_fur;
    if (isAll(EquipADType::Metal)) return DefenceType::dt_metal;
    if (isAll(EquipADType::Element)) return DefenceType::dt_element;

    const ClassConfig* config = configOf(heroClass);
    return config ? config->defenceType : DefenceType::dt_fur;
}

// Goes through every slot, not just those with a look. The cast gives null for an empty slot as
// well as for a plain piece, so neither is counted.
std::map<int, int> countPiecesBySuit(const EquipPackData::Slots& slots) {
    std::map<int, int> counts;
    for (const auto& worn : slots) {
        if (const auto* piece = dynamic_cast<const ItemLengendEquip*>(worn.get())) {
            ++counts[piece->suitId];
        }
    }
    return counts;
}

}  // namespace

const AttackType* EquipPackData::getAttackType(const Slots& slots, const ClassType* heroClass) {
    return attackOf(codesOf(slots), heroClass);
}

const DefenceType* EquipPackData::getDefenceType(const Slots& slots, const ClassType* heroClass) {
    return defenceOf(codesOf(slots), heroClass);
}

const AttackType* EquipPackData::getAttackType(const std::vector<int>& looks,
                                               const ClassType* heroClass) {
    return attackOf(codesOf(looks, heroClass), heroClass);
}

const DefenceType* EquipPackData::getDefenceType(const std::vector<int>& looks,
                                                 const ClassType* heroClass) {
    return defenceOf(codesOf(looks, heroClass), heroClass);
}

std::vector<int> EquipPackData::summaryEquipLook(const Slots& slots) {
    std::vector<int> looks;
    looks.reserve(kLookCount);
    for (int slot = 0; slot < kLookCount; ++slot) {
        looks.push_back(slots[slot] ? slots[slot]->lookId : kBareLook);
    }
    return looks;
}

// The map runs in ascending suit id, so if several suits were complete the highest id would win.
// With five pieces of suit 3 and two of suit 1, suit 1 falls short of its seven parts and suit 3
// reaches its five, so the result is 3.
int EquipPackData::summaryLengend(const Slots& slots) {
    int complete = kNoSuit;
    for (const auto& [suitId, count] : countPiecesBySuit(slots)) {
        if (count >= LengendPackData::partsOfSuit(suitId)) complete = suitId;
    }
    return complete;
}

// Adds up what each piece gives by itself, then the bonuses of the suits. The bonuses need a pass
// of their own because they depend on how many pieces of a suit are worn together; an incomplete
// suit is still asked for what its count earns.
AttrMap EquipPackData::summaryEquipAttr(const Slots& slots, const ClassType* heroClass) {
    AttrMap total;
    for (const EquipPtr& worn : slots) {
        if (worn) worn->equipData.pushEffect(total);
    }

    for (const auto& [suitId, count] : countPiecesBySuit(slots)) {
        const auto& suit = ItemLengendConfig::Instance().getLengendOutfigConfig(heroClass, suitId);
        addAttrs(total, suit.getAllExtraAttrUnderCount(count));
    }
    return total;
}

int EquipPackData::getLeaderPower() const {
    // The cast drops any fraction instead of rounding.
    return static_cast<int>(entryOr(summaryEquipAttr(), attr_id::kLeadPower));
}

}  // namespace vh

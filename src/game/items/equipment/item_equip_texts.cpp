/*
 * Turns the numbers that describe a piece of equipment (type, look, main attribute, colour, hero
 * class) into string keys and icon names, and looks the keys up as texts. The static functions
 * serve callers that have just the numbers, while the methods work on a piece's own fields.
 * `initTxtresource` has to run before `freshDesc`, because the epithet is put before the
 * `baseName` that it stores. The property lines are built on demand from `equipData` and change no
 * field.
 */
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/item_host.h"
#include "util/hstring.h"

namespace vh {
namespace {

// By `EquipADType`. The icon files are spelt like this.
constexpr const char* kIconWords[] = {"blade", "impact", "enetgy", "fur", "mantel", "ele", ""};
// One entry shorter than `kIconWords`: `None` has no key here, so it must be ruled out before
// indexing, as `getAttackDefenceStr` does.
constexpr const char* kTypeKeys[] = {"at_sword", "at_explode", "at_energy",
                                     "dt_fur",   "dt_metal",   "dt_element"};

// Indexed by `raceNumber`, so the order of both has to change together.
constexpr const char* kRaceWords[] = {"undead", "orc", "elf"};

// Any class but the two tested, null included, counts as 0.
int raceNumber(const ClassType* heroClass) {
    if (heroClass == ClassType::hero_orc_none) return 1;
    return heroClass == ClassType::hero_elf_none ? 2 : 0;
}

// A ring's key has no race number, so all classes share its name. For an orc, look 7 of type 103
// gives "1_103_007_name".
std::string lookNameOf(int typeId, int lookId, const ClassType* heroClass) {
    if (typeId == item_id::kRing) return tr(HString::format("%d_%03d_name", typeId, lookId));

    return tr(HString::format("%d_%03d_%03d_name", raceNumber(heroClass), typeId, lookId));
}

std::string epithetOf(int attrId, int color) {
    return tr(HString::format("attr_%d_%d", attrId, color));
}

bool hasEpithet(int color) {
    return color != item_color::kWhite && color != item_color::kLegend;
}

}  // namespace

std::string ItemEquip::getIconPath(int typeId, int lookId, const ClassType* heroClass) {
    if (typeId == item_id::kRing) return std::to_string(lookId);

    // Replaces a null class before it is dereferenced below. Rings have returned by then, as their
    // icon depends on the look alone.
    heroClass = ItemHost::heroClassOr(heroClass);
    const EquipADType type = ItemTable::queryEquipADType(heroClass->toUnitType(), typeId, lookId);
    return HString::format("%s_%03d_%d_%s", kRaceWords[raceNumber(heroClass)], lookId,
                           typeId - item_id::kWeapon, kIconWords[static_cast<int>(type)]);
}

std::string ItemEquip::getFullName(int typeId, int lookId, int attrId, int color,
                                   const ClassType* heroClass) {
    const std::string plain = lookNameOf(typeId, lookId, heroClass);
    // An attribute of 0 means there is none to take a word from, so the name stays plain whatever
    // the colour.
    return hasEpithet(color) && attrId != 0 ? epithetOf(attrId, color) + " " + plain : plain;
}

void ItemEquip::initTxtresource() {
    if (!isEquip()) return;

    baseName = lookNameOf(typeId, lookId, ItemHost::heroClassOr());
    name = baseName;
    // The qualified call bypasses overrides of `freshDesc`. A piece that is not plain keeps the
    // bare name set above.
    if (hasEpithet(color)) ItemEquip::freshDesc();
}

void ItemEquip::freshDesc() {
    if (color == item_color::kWhite || state != EQUIP_STATE::Plain) return;

    desc = epithetOf(mainAttr, color);
    // Built from `baseName` and not from `name`, so that repeated calls don't pile up epithets.
    name = desc + " " + baseName;
}

std::string ItemEquip::getPropertiesStr(const std::string& lineEnd) const {
    std::string text = getEquipEffectDescribe(attr_id::kAttack, lineEnd) +
                       getEquipEffectDescribe(attr_id::kDefence, lineEnd);

    // Only a shop tells anything about a piece that is not identified.
    if (!isIdentified()) return (inShop && !text.empty() ? text + "\n" : "") + tr("not_identified");

    // Attack and defence are skipped in this loop because `text` already begins with them.
    for (const auto& [id, value] : equipData.equipEffects) {
        if (id != attr_id::kAttack && id != attr_id::kDefence) {
            text += getEquipEffectDescribe(id, lineEnd);
        }
    }
    for (const auto& [id, value] : equipData.gemAttrs) text += getGemEffectDescribe(id, lineEnd);
    return text;
}

std::string ItemEquip::getEquipEffectDescribe(int id, const std::string& lineEnd) const {
    return EquipData::describe(equipData.equipEffects, id, lineEnd);
}

std::string ItemEquip::getGemEffectDescribe(int id, const std::string& lineEnd) const {
    const std::string line = EquipData::describe(equipData.gemAttrs, id, lineEnd);
    // An empty line stays empty, so the prefix never stands without an attribute.
    return line.empty() ? line : tr("gem_added") + line;
}

std::string ItemEquip::getAttackDefenceStr() const {
    return adType == EquipADType::None ? std::string() : tr(kTypeKeys[static_cast<int>(adType)]);
}

}  // namespace vh

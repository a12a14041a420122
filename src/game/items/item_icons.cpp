/*
 * Finds the icon of an item type and keeps the image records made for it. ItemBase::getImageData
 * tries the table of special icons, then the legend fragments, and only then asks getItemIconPath
 * for a name, which ItemIcons turns into a record. The records sit in static maps keyed by name;
 * std::map does not move its nodes, so pointers handed out stay valid while more are added.
 */
#include "game/items/item_icons.h"

#include <map>

#include "assets/catalogue/catalogue.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/kinds/item_legend_fragment.h"
#include "util/hstring.h"

namespace vh {
namespace {

using Records = std::map<std::string, ImageData>;

constexpr int kIconWidth = 76;
constexpr int kIconHeight = 73;

struct SpecialIcon {
    int id;
    const ImageData* large;
    const ImageData* small;
};

// 9991, 9993 and 9996 are no items, and 9994 and 9999 here are not the items of those ids.
constexpr SpecialIcon kSpecialIcons[] = {
    {9991, &image_ui_pet_exp, &image_ui_pet_exp},
    {9993, &image_ui_item_soul_big, &image_ui_item_soul},
    {9994, &image_ui_item_mc_medal_big, &image_ui_item_mc_medal},
    {9995, &image_npc_goldbag, &image_npc_goldbag},
    {9996, &image_ui_item_medal_big, &image_ui_item_medal},
    {item_id::kZeus, &image_ui_item_zeus_big, &image_ui_item_zeus},
    {item_id::kCoin, &image_ui_item_coin_big, &image_ui_item_coin},
    {9999, &image_ui_item_exp_big, &image_ui_expstar},
    {item_id::kSoldierSoul, &image_ui_item_soul_big, &image_ui_item_soul_big},
    {item_id::kMaterialNormal, &image_material_big, &image_material_big},
    {item_id::kMaterialCore, &image_material_adv_big, &image_material_adv_big},
    {item_id::kSlotCoin, &image_ui_item_slots_coin_icon, &image_ui_item_slots_coin_icon},
    {item_id::kSkillSoul, &image_ui_item_skill_soul_big, &image_ui_item_skill_soul_big},
    {item_id::kPetSkillSoul, &image_ui_pet_food_big, &image_ui_pet_food_big},
};

}  // namespace

const ImageData* ItemIcons::frame(const std::string& name, const ImageData& sheet) {
    static Records records;
    // The sheet counts only on the first call for a name; later calls return the record made then.
    return &records.try_emplace(name, name, &sheet).first->second;
}

const ImageData* ItemIcons::equipment(const std::string& name) {
    static Records records;
    const std::string path = HString::format("image/equip/%s.png", name);
    return &records.try_emplace(name, path, "image", name, nullptr, 0, 0, kIconWidth, kIconHeight)
                .first->second;
}

const ImageData* ItemIcons::fragment(const std::string& name) {
    static Records records;
    // A copy in a separate map, so that the cover set below does not show on the plain equipment
    // icon of the same name.
    ImageData& record = records.try_emplace(name, *equipment(name)).first->second;
    record.overlay = &image_ui_item_legend_fragment_cover;
    return &record;
}

std::string ItemBase::getItemIconPath(int typeId, int lookId, const ClassType* heroClass) {
    // All grades of a gem show the fifth, and a whole run of chests looks alike.
    constexpr int kShownGemGrade = 5;
    constexpr int kFirstLikeChest = 1520;
    constexpr int kLastLikeChest = 1629;

    const auto within = [typeId](int first, int last) { return typeId >= first && typeId <= last; };

    if (isEquip(typeId)) return ItemEquip::getIconPath(typeId, lookId, heroClass);
    if (within(201, 226) || within(1801, 1898)) return HString::format("item_%d", typeId);
    // Type 303 gives 303 / 100 * 100 + 5 = 305, hence "gem_item_305"; 2101 gives 2105.
    if (isGemItem(typeId))
        return HString::format("gem_item_%d", typeId / 100 * 100 + kShownGemGrade);
    if (within(1501, 1699)) {
        // Types 1520 to 1629 all become "treasure_item_1520", while 1630 keeps its own number.
        const bool alike = within(kFirstLikeChest, kLastLikeChest);
        return HString::format("treasure_item_%d", alike ? kFirstLikeChest : typeId);
    }
    if (within(1701, 1798)) return "level_box";
    // This id and the next lie within 1901 to 1948, so they have to be tested before that range.
    if (typeId == item_id::kPetSkillSoul) return image_ui_pet_food_big.name;
    if (typeId == item_id::kLeagueCoin) return image_union_beer.name;
    if (within(1901, 1948)) return HString::format("special_used_%d", typeId);
    return {};
}

const ImageData* ItemBase::getImageData(int typeId, int lookId, const ClassType* heroClass,
                                        bool large) {
    for (const SpecialIcon& icon : kSpecialIcons) {
        if (icon.id == typeId) return large ? icon.large : icon.small;
    }
    // Undoes suit x 100 + part: a look id of 302 is suit 3, part 2.
    if (isLegendFragment(typeId))
        return ItemLegendFragment::getImageData(lookId / 100, lookId % 100);

    // Only the table above tells large icons from small ones; `large` has no effect from here on.
    const std::string icon = getItemIconPath(typeId, lookId, heroClass);
    if (icon.empty()) return nullptr;

    // The gems from family 900 on have files of their own, like equipment.
    const bool hasFile = isEquip(typeId) || (typeId >= 900 && typeId <= 1499);
    // Type 905 passes the test for a file, but the unit gems from 2100 on do not and are frames of
    // image_hero_equip.
    return hasFile ? ItemIcons::equipment(icon) : ItemIcons::frame(icon, image_hero_equip);
}

}  // namespace vh

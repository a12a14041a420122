/*
 * Makes placeholder items for equipment that is still to be composed, either as templates to
 * choose from or from the data of a running compose. Each factory goes through
 * `createUnknownEquipByType`, which fills the fields and then builds the icon and texts from them.
 * Names depend on type and colour, since there is no look yet. The compose data is added
 * afterwards, which is possible because neither icon nor texts depend on it.
 */
#include "game/items/equipment/item_unknown_equip.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "game/items/item_host.h"
#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {
namespace {

/// `slot` is the type id less the weapon's.
const ImageData* outlineOf(int slot) {
    // `slot` indexes this array directly and must lie between 0 and 5. Slots 3 and 4 are replaced
    // for elves and orcs; the others are shared by all classes.
    std::array outlines = {&image_et_weapon, &image_et_helmet, &image_et_cloth,
                           &image_et_shoe,   &image_et_pants,  &image_et_decorate};

    const ClassType* heroClass = ItemHost::current().getHeroType();
    if (heroClass == ClassType::hero_elf_none) {
        outlines[3] = &image_elf_pants;
        outlines[4] = &image_elf_shoe;
    } else if (heroClass == ClassType::hero_orc_none) {
        outlines[3] = &image_orc_pants;
        outlines[4] = &image_orc_shoe;
    }
    return outlines[slot];
}

}  // namespace

std::shared_ptr<ItemUnknownEquip> ItemUnknownEquip::createUnknownEquipByType(int typeId, int level,
                                                                             int color,
                                                                             int templateIndex) {
    auto item = std::make_shared<ItemUnknownEquip>(typeId);
    item->posIndex = 0;
    item->level = level;
    item->color = color;
    item->templateIndex = templateIndex;
    item->isTemplate = templateIndex != kNoTemplate;
    // A white piece needs no identifying. Other colours keep the default state, `Unidentified`.
    if (color == item_color::kWhite) item->state = EQUIP_STATE::Plain;

    // The overrides read the type, colour and template fields, so those must be set by now.
    item->initIconAndTexts();
    return item;
}

std::shared_ptr<ItemUnknownEquip> ItemUnknownEquip::createTemplateUnknownEquip(int index) {
    // With five templates per type, index 7 gives the type after the weapon (7 / 5 = 1) and colour
    // 2 (7 % 5). The whole index is kept as `templateIndex`.
    return createUnknownEquipByType(item_id::kWeapon + index / kTemplatesPerType,
                                    ItemHost::current().getLevel(), index % kTemplatesPerType,
                                    index);
}

std::shared_ptr<ItemUnknownEquip> ItemUnknownEquip::createUnknownEquipFromJson(
    const Json::Value& object) {
    const Json::Value& produce = JsonUtil::at(object, "info", "produce");
    auto item = createUnknownEquipByType(JsonUtil::getInt(produce, "item_type"),
                                         JsonUtil::getInt(produce, "level"),
                                         JsonUtil::getInt(produce, "color"));
    // Replaces the 0 that the shared factory has set.
    item->posIndex = -1;

    const Json::Value& consume = JsonUtil::at(object, "info", "consume");
    item->costCoin = JsonUtil::getInt(consume, "money");
    item->costMaterial = JsonUtil::getInt(consume, "material");
    item->costAdvMaterial = JsonUtil::getInt(consume, "adv_material");

    const Json::Value& operate = JsonUtil::at(object, "info", "operate");
    // Overrides the state chosen by the factory, even the `Plain` of a white piece.
    item->state = static_cast<EQUIP_STATE>(JsonUtil::getInt(operate, "state"));
    item->remainTime = JsonUtil::getFloat(operate, "remain_time");
    item->readAssistors(JsonUtil::member(operate, "assist"));
    return item;
}

void ItemUnknownEquip::initTxtresource() {
    if (!isEquip()) return;

    // Type 103 in colour 2 gives "compose_103_2_name".
    baseName = tr(HString::format("compose_%d_%d_name", typeId, color));
    name = baseName;
    desc = tr(HString::format("compose_%d_%d_des", typeId, color));
}

void ItemUnknownEquip::initIconImage(const ClassType*, bool) {
    if (!isEquip()) return;

    // The remainder is the template's colour, so the first template of each type shows the outline
    // of its slot. The others, and a running compose, share one icon for weapons, one for rings
    // and one for all armour.
    if (isTemplate && templateIndex % kTemplatesPerType == 0) {
        iconImage = outlineOf(typeId - item_id::kWeapon);
    } else if (typeId == item_id::kWeapon) {
        iconImage = &image_ui_tab_heroweapon;
    } else {
        iconImage = typeId == item_id::kRing ? &image_ui_tab_heroring : &image_ui_tab_heroarmor;
    }
}

}  // namespace vh

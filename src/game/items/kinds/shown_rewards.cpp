/*
 * Builds the reward items that the screens show, each from plain numbers or, for troops, from a
 * reward object. Every factory fills the fields first and initialises the icon last, since the pet
 * and troop icons are looked up from those fields. The other kinds have one fixed frame each.
 */
#include "game/items/kinds/shown_rewards.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "game/items/item_host.h"
#include "game/items/item_icons.h"
#include "util/json_util.h"

namespace vh {

std::shared_ptr<ItemExp> ItemExp::create(int amount) {
    auto item = std::make_shared<ItemExp>();
    item->typeId = item_id::kExp;
    item->amount = amount;
    item->initIconPath();
    return item;
}

void ItemExp::initIconImage(const ClassType*, bool) {
    iconImage = ItemIcons::frame("ui_expstar.png", image_hero_equip);
}

std::shared_ptr<ItemHealerPoint> ItemHealerPoint::create(int amount) {
    auto item = std::make_shared<ItemHealerPoint>();
    item->typeId = item_id::kHealerPoint;
    item->amount = amount;
    // The count repeats the amount, so code that knows only the base class reads the same number.
    item->count = amount;
    item->initIconPath();
    return item;
}

void ItemHealerPoint::initIconImage(const ClassType*, bool) {
    iconImage = ItemIcons::frame("healer_icon.png", image_ui_atlas0);
}

std::shared_ptr<ItemPetExp> ItemPetExp::create(int amount, int petKind) {
    auto item = std::make_shared<ItemPetExp>();
    item->typeId = item_id::kPetExp;
    item->amount = amount;
    item->count = amount;
    item->petKind = petKind;
    item->initIconPath();
    return item;
}

void ItemPetExp::initIconImage(const ClassType*, bool) {
    iconImage = ItemIcons::frame("ui_petexp.png", image_hero_equip);
}

std::shared_ptr<ItemPet> ItemPet::create(int petType, int petId) {
    auto item = std::make_shared<ItemPet>();
    item->typeId = item_id::kPet;
    item->petType = petType;
    item->petId = petId;
    // initIconImage looks the icon up by petType, so the field has to be set before this call.
    // petId plays no part in the icon.
    item->initIconPath();
    return item;
}

void ItemPet::initIconImage(const ClassType*, bool) {
    const std::string icon = ItemHost::current().getPetIconFileName(petType);
    // A pet type without an icon file name gets a null icon, so users of iconImage must expect
    // null.
    iconImage = icon.empty() ? nullptr : ItemIcons::frame(icon, image_hero_equip);
}

std::shared_ptr<ItemSoldier> ItemSoldier::create(int classId) {
    auto item = std::make_shared<ItemSoldier>();
    item->typeId = item_id::kSoldier;
    item->classId = classId;
    // The class alone says nothing about how many troops there are, so a caller of create sets the
    // count itself.
    item->count = 0;
    item->initIconAndTexts();
    return item;
}

std::shared_ptr<ItemSoldier> ItemSoldier::createItemSoldierFromJson(const Json::Value& item) {
    auto soldiers = create(JsonUtil::getInt(item, "id"));
    // An object without "num" stands for one soldier, not for the 0 that create leaves.
    soldiers->count = JsonUtil::getInt(item, "num", 1);
    return soldiers;
}

void ItemSoldier::initTxtresource() {
    const ClassType* unitClass = ClassType::Get(classId);
    // An unknown class id gives an empty name here and a null icon below.
    name = unitClass ? tr(unitClass->name()) : std::string();
}

void ItemSoldier::initIconImage(const ClassType*, bool) {
    const ClassType* unitClass = ClassType::Get(classId);
    iconImage = unitClass ? ResourceDataHelper::getUnitClassImageData(unitClass) : nullptr;
}

}  // namespace vh

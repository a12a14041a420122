/*
 * Fills an equipment item from a troop class, so that its name, description and icon are the
 * class's own. `changeDataByClasstype` takes the level and the unlocking from the host, while
 * `parseJson` takes the gem and the running work from the player's data. Both set `unitClass`
 * before they rebuild the icon and texts, which are derived from it.
 */
#include "game/items/equipment/item_unit_attach.h"

#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "game/items/item_host.h"
#include "util/json_util.h"

namespace vh {

std::shared_ptr<ItemUnitAttach> ItemUnitAttach::createItemUnitAttachByType(
    const ClassType* unitClass) {
    auto item = std::make_shared<ItemUnitAttach>();
    // A null class becomes id 0, which is then looked up like any other id.
    item->typeId = unitClass ? unitClass->id() : 0;
    item->state = EQUIP_STATE::Plain;
    item->changeDataByClasstype(item->typeId);
    return item;
}

// `typeId`, the gem and the work stay as they were.
void ItemUnitAttach::changeDataByClasstype(int classId) {
    unitClass = ClassType::Get(classId);
    level = ItemHost::current().getUnitLevel(classId);
    unlocked = ItemHost::current().isUnitUnlocked(classId);
    initIconAndTexts();
}

void ItemUnitAttach::parseJson(const Json::Value& object, int classId) {
    const Json::Value& info = JsonUtil::member(object, "info");
    const Json::Value& operate = JsonUtil::member(info, "operate");

    unitClass = ClassType::Get(classId);
    gem = JsonUtil::getInt(info, "gem", -1);
    state = static_cast<EQUIP_STATE>(JsonUtil::getInt(operate, "state"));
    posIndex = JsonUtil::getInt(operate, "grid", kNoSlot);
    remainTime = static_cast<float>(JsonUtil::getInt(operate, "remain_time", -1));
    readAssistors(JsonUtil::member(operate, "assist"));
    initIconAndTexts();

    // A missing "grid" reads as `kNoSlot`, which keeps the item out of the pack. Otherwise a
    // `shared_ptr` must already own it.
    if (posIndex != kNoSlot) ItemHost::current().addToIdentifyPack(shared_from_this(), posIndex);
}

bool ItemUnitAttach::isDisabled() const {
    constexpr int kGoldFromLevel = 5;
    constexpr int kAnyFromLevel = 25;

    const int playerLevel = ItemHost::current().getLevel();
    if (playerLevel >= kAnyFromLevel) return false;

    // Colours are compared by rank. Below level 5 those up to blue are allowed, from 5 to 24 those
    // up to gold; at level 10 a colour above gold is disabled.
    return color > (playerLevel >= kGoldFromLevel ? item_color::kGold : item_color::kBlue);
}

void ItemUnitAttach::initTxtresource() {
    name = unitClass ? tr(unitClass->name()) : std::string();
    desc = unitClass ? tr(unitClass->name() + "_descr") : std::string();
}

void ItemUnitAttach::initIconImage(const ClassType*, bool) {
    // A null image also leaves `iconName` empty, as `initIconPath` derives it from this.
    iconImage = unitClass ? ResourceDataHelper::getUnitClassImageData(unitClass) : nullptr;
}

}  // namespace vh

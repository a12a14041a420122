/*
 * Loads and releases the four packs together. The equipment pack is read before the legend pack,
 * because reading the legends puts the worn pieces into it.
 */
#include "game/player/model/packs/items_data.h"

#include "game/player/model/data_manager.h"

namespace vh {

void ItemsData::fromJson(const Json::Value& items) {
    if (!items.isObject()) return;

    equipPack_.fromJson(items["equip"]);
    identifyPack_.fromJson(items["identify"]);
    backPack_.fromJson(items["bag"]);
    identifyPack_.fromJsonComposeEquip(items["equip_compose"]);
    backPack_.loadLevelBonusItem(items);
    lengendPack_.fromJson(items["suit"], equipPack_, player().getHeroType());
}

void ItemsData::release() {
    backPack_.release();
    equipPack_.release();
    identifyPack_.release();
    lengendPack_.release();
}

}  // namespace vh

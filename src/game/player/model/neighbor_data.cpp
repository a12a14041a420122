/*
 * Fills a player's public profile from JSON and rebuilds the equipment packs that go with it, so
 * one object can be loaded repeatedly.
 */
#include "game/player/model/neighbor_data.h"

#include "core/net_params.h"
#include "game/player/model/hero_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"

namespace vh {

NeighborData::NeighborData() : equipPackData_(std::make_unique<EquipPackData>()) {}

// Defined here because the header only forward-declares the pack classes, and unique_ptr needs the
// complete types to delete them.
NeighborData::~NeighborData() = default;

void NeighborData::fromJson(const Json::Value& value) {
    if (!value.isObject()) return;

    heroId_ = JsonUtil::getInt(value, NetParams::kHeroID, heroId_);
    // Derived before the packs are read, since both take the hero's class.
    heroType_ = heroClassOfId(heroId_);
    playerId_ = JsonUtil::getInt(value, NetParams::kPlayerId);
    level_ = JsonUtil::getInt(value, NetParams::kHeroLevel, 10);
    userName_ = JsonUtil::getString(value, NetParams::kName);
    userCountry_ = JsonUtil::getString(value, NetParams::kCountry);
    signature_ = JsonUtil::getString(value, NetParams::kSignature);

    equipPackData_->clear();
    equipPackData_->fromJson(value[NetParams::kHeroEquip], heroType_);

    // Dropped first, so that a profile without a suit does not keep the previous one. The new pack
    // is given the equipment pack, which must be filled by then.
    lengendPackData_.reset();
    if (JsonUtil::has(value, NetParams::kHeroSuit)) {
        lengendPackData_ = std::make_unique<LengendPackData>();
        lengendPackData_->fromJsonNeighbor(value[NetParams::kHeroSuit], *equipPackData_, heroType_);
    }
}

}  // namespace vh

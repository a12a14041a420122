#pragma once

#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/identify_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"

namespace vh {

/// The player's four item packs.
class ItemsData : public JsonSerializable {
public:
    /// Reads the login's "items". The hero must have been read.
    void fromJson(const Json::Value& items) override;
    void release();

    std::string getKey() const { return {}; }

    BackPackData* getBackPackData() { return &backPack_; }
    EquipPackData* getEquipPackData() { return &equipPack_; }
    IdentifyPackData* getIdentifyPackData() { return &identifyPack_; }
    LengendPackData* getLengendPackData() { return &lengendPack_; }

private:
    BackPackData backPack_;
    EquipPackData equipPack_;
    IdentifyPackData identifyPack_;
    LengendPackData lengendPack_;
};

}  // namespace vh

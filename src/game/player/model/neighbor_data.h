#pragma once

#include <memory>
#include <string>

#include "util/json_serializable.h"

namespace vh {

class ClassType;
class EquipPackData;
class LengendPackData;

/// Another player who visited or was met, with enough equipment to draw the hero.
class NeighborData : public JsonSerializable {
public:
    NeighborData();
    ~NeighborData() override;

    void fromJson(const Json::Value& value) override;

    const ClassType* getHeroType() const { return heroType_; }
    int getHeroId() const { return heroId_; }
    int getPlayerId() const { return playerId_; }
    int getLevel() const { return level_; }
    const std::string& getUserName() const { return userName_; }
    const std::string& getUserCountry() const { return userCountry_; }
    const std::string& getSignature() const { return signature_; }

    /// Never null.
    EquipPackData* getEquipPackData() const { return equipPackData_.get(); }
    /// Null for a player without legend pieces.
    LengendPackData* getLengendPackData() const { return lengendPackData_.get(); }

private:
    const ClassType* heroType_ = nullptr;
    int heroId_ = -1;
    int playerId_ = -1;
    int level_ = 0;
    std::string userName_;
    std::string userCountry_;
    std::string signature_;
    std::unique_ptr<EquipPackData> equipPackData_;
    std::unique_ptr<LengendPackData> lengendPackData_;
};

}  // namespace vh

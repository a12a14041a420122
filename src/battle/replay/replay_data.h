#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/records/army_info.h"
#include "util/json_serializable.h"

namespace vh {

class BattleInput;

/// The record of a fight: the seed, both armies as they started, and the player's inputs. The
/// armies' records also carry each fighter's death and health, which keep a replay on course.
class ReplayData : public JsonSerializable {
public:
    ReplayData();

    /// What is missing or malformed is left out.
    void fromJson(const Json::Value& document) override;
    Json::Value ToJson() const;

    // Never null.
    const std::shared_ptr<ArmyInfo>& getLeftArmy() const { return leftArmy_; }
    const std::shared_ptr<ArmyInfo>& getRigthArmy() const { return rightArmy_; }
    void setLeftArmy(std::shared_ptr<ArmyInfo> army) { leftArmy_ = std::move(army); }
    void setRightArmy(std::shared_ptr<ArmyInfo> army) { rightArmy_ = std::move(army); }

    ArmyInfo::Rows getInputDatas() const;
    void initInputDatas(const ArmyInfo::Rows& rows);

    int32_t seed = 0;
    int version = kReplayVersion;
    /// In the order in which they were executed.
    std::vector<std::shared_ptr<BattleInput>> inputs;

private:
    std::shared_ptr<ArmyInfo> leftArmy_;
    std::shared_ptr<ArmyInfo> rightArmy_;
};

}  // namespace vh

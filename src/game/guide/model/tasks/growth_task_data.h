#pragma once

#include <string>

namespace Json {
class Value;
}

namespace vh {

enum class GrowthTaskType {
    None = 0,
    GetEquipLevel = 1,
    GetEquipColor = 2,
    GetGem = 3,
    GetCrystal = 4,
    UpgradeSoldier = 5,
    UpgradeSpell = 6,
    UpgradePetSkill = 7,
    WinInArena = 8,
    WinInBossRush = 9,
    ClearMap = 10,
    PvpReachGroup = 11,
    OwnPet = 12,
    PetLevel = 13,
};

/// A long-term goal that the server sets and counts, and that pays once.
class GrowthTaskData {
public:
    void fromJson(const Json::Value& task);

    int getId() const { return id_; }
    GrowthTaskType getType() const { return type_; }
    std::string getName() const;
    std::string getDescribe() const;

    int getTarget() const { return target_; }
    /// The goal's second number: a level, a colour, a map or a group.
    int getExtra() const { return extra_; }
    int getPregress() const { return progress_; }
    bool isFinish() const { return progress_ >= target_; }

    /// In coins.
    int getReward() const { return reward_; }
    int getRewardZeus() const { return rewardZeus_; }
    bool getRewarded() const { return rewarded_; }
    void setRewarded(bool rewarded) { rewarded_ = rewarded; }
    bool isRewardWaiting() const { return isFinish() && !rewarded_; }

private:
    int id_ = 0;
    GrowthTaskType type_ = GrowthTaskType::None;
    int target_ = 0;
    int extra_ = 0;
    int progress_ = 0;
    int reward_ = 0;
    int rewardZeus_ = 0;
    bool rewarded_ = false;
};

}  // namespace vh

#pragma once

#include <vector>

#include "game/shop/model/operations/operate_base.h"
#include "game/shop/model/reward_list.h"

namespace vh {

class ImageData;

/// What each day of a run of logins brings.
class DailyRewardConfig {
public:
    using RewardItem = AccumItemData;

    static int getRewardItemCount(const RewardItem& item);
    /// Null for a kind without a picture.
    static const ImageData* getRewardItemImage(const RewardItem& item);

    void load(const Json::Value& attr);
    void release() { days.clear(); }

    std::vector<RewardList> days;
};

class OperateDailyReward : public OperateBase {
public:
    /// Whether this is the table of the weeks after the first.
    bool isLoop() const { return typeId == OperateType::DailyRewardLoop; }

    const DailyRewardConfig& getRewards() const { return rewards_; }
    /// Of the day's first reward, or null. Days count from 0.
    const ImageData* getRewardItemImage(int day) const;

private:
    void readAttr(const Json::Value& attr) override { rewards_.load(attr); }

    DailyRewardConfig rewards_;
};

}  // namespace vh

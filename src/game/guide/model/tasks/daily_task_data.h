#pragma once

#include <json/value.h>

#include <string>

namespace vh {

/// The server's number for a kind of daily task. To the client it only selects the texts.
using DailyTaskType = int;

/// One of today's goals. The server counts its progress.
class DailyTaskData {
public:
    void fromJson(const Json::Value& task);

    DailyTaskType getType() const { return type_; }
    std::string getName() const;
    /// A pattern, for the row to fill.
    std::string getDescribe() const;

    int getTarget() const { return target_; }
    int getPregress() const { return progress_; }
    bool isFinish() const { return progress_ >= target_; }
    bool getRewarded() const { return rewarded_; }
    void setRewarded(bool rewarded) { rewarded_ = rewarded; }
    bool isRewardWaiting() const { return isFinish() && !rewarded_; }

    /// A treasure's reward list.
    const Json::Value& getRewards() const { return rewards_; }
    /// What the bag made of the rewards.
    const Json::Value& getRewardsProduce() const { return produce_; }
    void setRewardsProduce(Json::Value produce) { produce_ = std::move(produce); }

private:
    DailyTaskType type_ = 0;
    int target_ = 0;
    int progress_ = 0;
    bool rewarded_ = false;
    Json::Value rewards_;
    Json::Value produce_;
};

/// A chest of zeus that opens when enough of today's tasks are finished.
class DailyTaskAccReward {
public:
    void fromJson(const Json::Value& chest);

    /// The finished tasks that it takes.
    int getNum() const { return num_; }
    int getReward() const { return reward_; }
    bool getRewarded() const { return rewarded_; }
    void setRewarded(bool rewarded) { rewarded_ = rewarded; }

private:
    int num_ = -1;
    int reward_ = 0;
    bool rewarded_ = false;
};

}  // namespace vh

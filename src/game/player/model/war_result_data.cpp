/*
 * Carries a fight's outcome to and from JSON, where losses and rewards are flat arrays of type and
 * count. fromJson replaces both lists, while the spoils, the kill tables and the display flags
 * keep what they had.
 */
#include "game/player/model/war_result_data.h"

#include "util/spara.h"

namespace vh {

void WarResultData::fromJson(const Json::Value& value) {
    win = JsonUtil::getBool(value, SPara::kWin);
    rate = JsonUtil::getInt(value, SPara::kRate);
    replay = JsonUtil::member(value, SPara::kReplay);
    setLossData(JsonUtil::AsVector<int>(JsonUtil::member(value, SPara::kLoss)));

    rewards.clear();
    const auto pairs = JsonUtil::AsVector<int>(JsonUtil::member(value, SPara::kReward));
    // RewardList holds shared pointers but the array reader yields plain records, so each one is
    // copied into an object of its own.
    for (const Reward& reward : TypeCountData::getVectorFromIntArray<Reward>(pairs)) {
        rewards.push_back(std::make_shared<Reward>(reward));
    }
}

Json::Value WarResultData::ToJson() const {
    return JsonUtil::object({{SPara::kWin, win},
                             {SPara::kLoss, TypeCountData::getIntArrayFromArray(losses)},
                             {SPara::kRate, rate},
                             {SPara::kReward, TypeCountData::getIntArrayFromArray(rewards)}});
}

void WarResultData::setLossData(const std::vector<int>& pairs) {
    // {7, 3, 9, 1} becomes three of class 7 and one of class 9, in place of the earlier losses.
    losses = TypeCountData::getVectorFromIntArray<ClassType_CountData>(pairs);
}

void WarResultData::setSpoilsData(const RewardList& list) {
    spoils.insert(spoils.end(), list.begin(), list.end());
}

void WarResultData::setRewardData(const RewardList& list) {
    rewards.insert(rewards.end(), list.begin(), list.end());
}

}  // namespace vh

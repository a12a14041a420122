#pragma once

#include <string>
#include <vector>

#include "game/player/model/war_result_data.h"

namespace vh {

/// A fight's rewards and spoils as the result shows them: what is counted comes first.
std::vector<NewReward> listRewards(const WarResultData& result);

/// What a beaten player might try, in the place of rewards.
std::vector<NewReward> listAdvice();

/// Whether the amount is shown halved, beside the sign that doubles it.
bool isShownDoubled(const NewReward& reward);

struct RewardTexts {
    std::string title;
    std::string text;
};

/// Empty for what needs no explanation.
RewardTexts describeReward(const NewReward& reward);

}  // namespace vh

#pragma once

#include <vector>

#include "config/accum_item_data.h"

namespace vh {

using RewardList = std::vector<AccumItemData>;

/// Reads an array of {"t0", "t1", "t2"}; a missing number is 0.
RewardList readRewardList(const Json::Value& triples);

}  // namespace vh

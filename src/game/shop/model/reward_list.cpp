/*
 * Turns a JSON array into rewards, one for each element and in the order read, so repeated entries
 * stay separate and an empty array gives an empty list.
 */
#include "game/shop/model/reward_list.h"

#include "util/json_util.h"

namespace vh {

RewardList readRewardList(const Json::Value& triples) {
    RewardList rewards;
    for (const Json::Value& triple : JsonUtil::elements(triples)) {
        rewards.push_back({JsonUtil::getInt(triple, "t0"), JsonUtil::getInt(triple, "t1"),
                           JsonUtil::getInt(triple, "t2")});
    }
    return rewards;
}

}  // namespace vh

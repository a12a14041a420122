/*
 * Copies five parameters into static fields; the fallbacks equal the header's initial values, so a
 * key absent from a later load returns to its default.
 */
#include "config/params_config.h"

#include "util/json_util.h"

namespace vh {

void ParamsConfig::initiate(const Json::Value& params) {
    interval_coin = JsonUtil::getInt(params, "interval_coin", 5);
    count_coin_everytime = JsonUtil::getInt(params, "count_coin_everytime", 1);
    threshold_holdgift = JsonUtil::getInt(params, "threshold_holdgift", 2);
    max_friend = JsonUtil::getInt(params, "max_friend", 50);
    sync_internal = JsonUtil::getInt(params, "sync_internal", 180);
}

}  // namespace vh

/*
 * Builds a reward record from one JSON object, storing `t0` as read, whatever its value.
 */
#include "config/accum_item_data.h"

#include "util/json_util.h"

namespace vh {

AccumItemData AccumItemData::fromJson(const Json::Value& triple) {
    return {JsonUtil::getInt(triple, "t0", -1), JsonUtil::getInt(triple, "t1", -1),
            JsonUtil::getInt(triple, "t2", -1)};
}

}  // namespace vh

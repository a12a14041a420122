/*
 * Loads one skin from the JSON member "skin" and later attaches it to a skeleton, doing nothing
 * for null.
 */
#include "assets/looks/pumpkin_config.h"

#include "assets/skeleton/skeleton.h"
#include "util/json_util.h"

namespace vh {

void PumpkinConfig::fromJson(const Json::Value& pumpkin) {
    skin = SkinData::createFromJson(JsonUtil::member(pumpkin, "skin"), /*activate=*/true);
}

void PumpkinConfig::attachSkin(Skeleton* skeleton) const {
    if (skeleton) skeleton->attachSkin(skin);
}

}  // namespace vh

#pragma once

#include "config/skin_data.h"

namespace vh {

class Skeleton;

/// How the pumpkin who pays the salary is dressed.
struct PumpkinConfig {
    void fromJson(const Json::Value& pumpkin);
    void attachSkin(Skeleton* skeleton) const;

    SkinData skin;
};

}  // namespace vh

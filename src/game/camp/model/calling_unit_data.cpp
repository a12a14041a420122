#include "game/camp/model/calling_unit_data.h"

#include "game/items/tables/item_configs.h"

namespace vh {

void CallingUnitData::setClassType(const ClassType* type) {
    transferTo(type);
    timeLeft_ = static_cast<float>(cost_.getTime());
}

void CallingUnitData::transferTo(const ClassType* type) {
    classType_ = type;
    if (const auto* config = ItemConfigs::sharedConfigs().getRecruitConfig(type)) {
        cost_ = config->getCost();
    }
}

int CallingUnitData::getLeftTotalTime() const {
    if (count_ == 0 || !calling_) return count_ * cost_.getTime();
    return static_cast<int>(static_cast<float>(cost_.getTime() * (count_ - 1)) + timeLeft_);
}

}  // namespace vh

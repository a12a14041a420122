/*
 * Works out how long the units of one class keep a recruit queue busy, from the class's price, the
 * count and the time left of the unit in progress.
 */
#include "game/camp/model/calling_unit_data.h"

#include <algorithm>
#include <cstdint>

#include "game/items/tables/item_configs.h"

namespace vh {

void CallingUnitData::setClassType(const ClassType* type) {
    // Has to come first, so that the countdown starts from the new class's time.
    transferTo(type);
    timeLeft_ = static_cast<float>(cost_.getTime());
}

void CallingUnitData::transferTo(const ClassType* type) {
    classType_ = type;
    // A class without a recruit entry leaves the former price in place.
    if (const auto* config = ItemConfigs::sharedConfigs().getRecruitConfig(type)) {
        cost_ = config->getCost();
    }
}

int CallingUnitData::getLeftTotalTime() const {
    // A queue of very many waits as long as an int holds, no longer.
    const auto clamped = [](auto seconds) {
        return static_cast<int>(std::clamp<double>(seconds, INT32_MIN, INT32_MAX));
    };
    // Three units of 60 seconds take 180 while none is counted down; with 20 seconds left on the
    // current one they take 2 * 60 + 20 = 140. The 64-bit product cannot overflow before it is
    // clamped.
    if (count_ == 0 || !calling_) return clamped(int64_t{count_} * cost_.getTime());
    return clamped(static_cast<float>(int64_t{cost_.getTime()} * (count_ - int64_t{1})) +
                   timeLeft_);
}

}  // namespace vh

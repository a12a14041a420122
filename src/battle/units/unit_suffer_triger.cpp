/*
 * Lets the effects of blows build up by kind until they break out, and looks after the marks and
 * numbers kept by id.
 */
#include "battle/units/unit_suffer_triger.h"

#include <algorithm>

#include "config/battle_configs.h"

namespace vh {

bool UnitSufferTriger::isTriger(TriggerKind kind, float amount) {
    const int id = static_cast<int>(kind);
    // Slot 0 is Ice, so the kind must be Ice or one of the three after it.
    Counter& counter = counters_[static_cast<std::size_t>(id - static_cast<int>(TriggerKind::Ice))];

    counter.amount += amount;
    const float threshold =
        BattleConfigs::sharedConfigs().getAttackTrigerMax(id, counter.fireCount);
    if (counter.amount < threshold) return false;

    // What went past the threshold is lost: 90 and 30 against 100 leave 0, not 20.
    counter.amount = 0;
    ++counter.fireCount;
    return true;
}

int UnitSufferTriger::getUnitActionAttr(int id) const {
    const auto found = attributes_.find(id);
    return found == attributes_.end() ? 0 : found->second;
}

void UnitSufferTriger::countDownMarks(float dt) {
    for (auto& [id, seconds] : marks_) seconds = std::max(seconds - dt, 0.0f);
}

}  // namespace vh

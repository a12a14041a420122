/*
 * Keeps weak references to observers and calls the live ones when the subject changes. A dead
 * reference reads as null, so removing null clears them all.
 */
#include "game/player/model/data_subject.h"

#include <algorithm>

namespace vh {

void DataSubject::addObserver(WeakPtr<DataObserver> observer) {
    removeObserver(nullptr);  // Sweeps out those that have died.
    observers_.push_back(std::move(observer));
}

void DataSubject::removeObserver(const DataObserver* observer) {
    std::erase_if(observers_, [observer](const auto& each) { return each.get() == observer; });
}

void DataSubject::notifyAll() {
    // Looping over a copy stays valid while callbacks add or remove observers. The live list is
    // checked again, so one removed meanwhile is not called.
    const auto atStart = observers_;
    for (const WeakPtr<DataObserver>& each : atStart) {
        DataObserver* observer = each.get();
        const auto isIt = [observer](const auto& other) { return other.get() == observer; };
        if (observer && std::ranges::any_of(observers_, isIt)) observer->onDataChange(this);
    }
}

}  // namespace vh

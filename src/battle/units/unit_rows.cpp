#include "battle/units/unit_rows.h"

#include <algorithm>

#include "battle/units/unit.h"

namespace vh {

bool UnitRows::insert(Unit& unit) {
    const UnitInfo& info = unit.getInfo();
    if (info.bottom < 0 || info.bottom >= kRowCount) return false;

    const auto neighbours = row(info.bottom);
    if (neighbours.size() >= kRowCapacity) return false;

    const auto behind = std::ranges::find_if(
        neighbours, [&info](const Unit* other) { return other->getInfo().left > info.left; });
    const auto rowIndex = static_cast<std::size_t>(info.bottom);
    const auto position =
        static_cast<std::ptrdiff_t>(starts_[rowIndex]) + (behind - neighbours.begin());
    units_.insert(units_.begin() + position, &unit);

    for (std::size_t later = rowIndex + 1; later < starts_.size(); ++later) ++starts_[later];
    heights_[rowIndex] = std::max(heights_[rowIndex], info.height);
    return true;
}

bool UnitRows::remove(const Unit& unit) {
    const auto found = std::ranges::find(units_, &unit);
    if (found == units_.end()) return false;

    const auto position = static_cast<std::size_t>(found - units_.begin());
    units_.erase(found);
    for (std::size_t& start : starts_) {
        if (start > position) --start;
    }
    return true;
}

void UnitRows::clear() {
    units_.clear();
    starts_ = {};
    heights_ = {};
}

}  // namespace vh

/*
 * Keeps an army's fighters in two parallel lists, one by starting column and one by x, both cut
 * into rows by the same table of starts. Inserting and removing change the lists and the table
 * together, so that a row spans the same places in both. An insertion or a move only marks a row,
 * and the next reading by x sorts it.
 */
#include "battle/units/unit_rows.h"

#include <algorithm>

#include "battle/units/unit.h"

namespace vh {
namespace {

static_assert(UnitRows::kRowCount <= 32, "one bit of UnitRows::unsorted_ for each row");

constexpr std::uint32_t bitOf(std::size_t row) {
    return std::uint32_t{1} << row;
}

}  // namespace

bool UnitRows::insert(Unit& unit) {
    const UnitInfo& info = unit.getInfo();
    if (info.bottom < 0 || info.bottom >= kRowCount) return false;

    const auto neighbours = row(info.bottom);
    if (neighbours.size() >= kRowCapacity) return false;

    // Before the first greater column, so that equals stay in order of insertion: a 4 put into 2,
    // 4, 6 goes before the 6.
    const auto behind = std::ranges::find_if(
        neighbours, [&info](const Unit* other) { return other->getInfo().left > info.left; });
    const auto rowIndex = static_cast<std::size_t>(info.bottom);
    const auto position =
        static_cast<std::ptrdiff_t>(starts_[rowIndex]) + (behind - neighbours.begin());
    units_.insert(units_.begin() + position, &unit);
    // Any place within the row would do, as the bit set next has it sorted before it is read.
    byX_.insert(byX_.begin() + static_cast<std::ptrdiff_t>(starts_[rowIndex + 1]), &unit);
    unsorted_ |= bitOf(rowIndex);

    for (std::size_t later = rowIndex + 1; later < starts_.size(); ++later) ++starts_[later];
    heights_[rowIndex] = std::max(heights_[rowIndex], info.height);
    widths_[rowIndex] = std::max(widths_[rowIndex], info.width);
    return true;
}

bool UnitRows::remove(const Unit& unit) {
    const auto found = std::ranges::find(units_, &unit);
    if (found == units_.end()) return false;

    const auto position = static_cast<std::size_t>(found - units_.begin());
    units_.erase(found);
    // Taking one out leaves the rest in order.
    byX_.erase(std::ranges::find(byX_, &unit));
    // The fighter's own row begins at or before its place and stays; only the rows behind it move
    // down.
    for (std::size_t& start : starts_) {
        if (start > position) --start;
    }
    return true;
}

void UnitRows::clear() {
    units_.clear();
    byX_.clear();
    unsorted_ = 0;
    starts_ = {};
    heights_ = {};
    widths_ = {};
}

void UnitRows::sortByX(std::size_t row) const {
    // An insertion sort, which is one comparison a fighter when nobody overtook anybody.
    const auto begin = byX_.begin() + static_cast<std::ptrdiff_t>(starts_[row]);
    const auto end = byX_.begin() + static_cast<std::ptrdiff_t>(starts_[row + 1]);
    for (auto next = begin; next != end; ++next) {
        Unit* unit = *next;
        auto hole = next;
        for (; hole != begin && (*(hole - 1))->getX() > unit->getX(); --hole) *hole = *(hole - 1);
        *hole = unit;
    }
    unsorted_ &= ~bitOf(row);
}

void UnitRows::onMoved(const Unit& unit) {
    const int index = unit.getInfo().bottom;
    if (index >= 0 && index < kRowCount) unsorted_ |= bitOf(static_cast<std::size_t>(index));
}

}  // namespace vh

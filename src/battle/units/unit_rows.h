#pragma once

#include <array>
#include <span>
#include <vector>

namespace vh {

class Unit;

/// An army's fighters by the grid row in which they started, each row from the centre outward.
/// Iterating it walks all rows in order, which is the order of nearly every rule.
class UnitRows {
public:
    static constexpr int kRowCount = 12;
    static constexpr std::size_t kRowCapacity = 70;

    /// False when the fighter's row is full or does not exist.
    bool insert(Unit& unit);
    /// False when it was not there.
    bool remove(const Unit& unit);
    void clear();

    /// Empty for a row that does not exist.
    std::span<Unit* const> row(int index) const {
        if (index < 0 || index >= kRowCount) return {};

        const auto at = static_cast<std::size_t>(index);
        return std::span(units_).subspan(starts_[at], starts_[at + 1] - starts_[at]);
    }
    /// Whether a fighter of the row may reach into the band from `bottom` to `top`, both excluded.
    /// When false, none does, and a search by boxes can pass the row by.
    bool mayOverlap(int index, float bottom, float top) const {
        if (index < 0 || index >= kRowCount) return false;

        const int height = heights_[static_cast<std::size_t>(index)];
        return top > static_cast<float>(index) && bottom < static_cast<float>(index + height);
    }

    auto begin() const { return units_.begin(); }
    auto end() const { return units_.end(); }

private:
    std::vector<Unit*> units_;
    /// Where each row begins in `units_`, and where the last one ends.
    std::array<std::size_t, kRowCount + 1> starts_ = {};
    /// The tallest fighter that ever stood in each row. A fighter's box starts at its row and
    /// never moves up or down.
    std::array<int, kRowCount> heights_ = {};
};

}  // namespace vh

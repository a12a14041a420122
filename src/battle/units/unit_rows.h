#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace vh {

class Unit;

/// An army's fighters by the grid row in which they started, each row from the centre outward.
/// Iterating it walks all rows in order, which is the order of nearly every rule. Each row is also
/// kept by x, for the searches that look only near a point of the row.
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
    /// The first row from which on `mayOverlap` is false for any band up to `top`.
    int endOfOverlap(float top) const {
        const float above = std::ceil(top);
        if (!(above < static_cast<float>(kRowCount))) return kRowCount;
        return above > 0 ? static_cast<int>(above) : 0;
    }
    /// Whether a fighter of the row may reach into the band from `bottom` to `top`, both excluded.
    /// When false, none does, and a search by boxes can pass the row by.
    bool mayOverlap(int index, float bottom, float top) const {
        if (index < 0 || index >= kRowCount) return false;

        const int height = heights_[static_cast<std::size_t>(index)];
        return top > static_cast<float>(index) && bottom < static_cast<float>(index + height);
    }

    /// The fighters of `row(index)` from the lowest x to the highest. A row in which someone moved
    /// since is put back in order first, which costs little: fighters seldom pass each other.
    std::span<Unit* const> rowByX(int index) const {
        if (index < 0 || index >= kRowCount) return {};

        const auto at = static_cast<std::size_t>(index);
        if (unsorted_ & (std::uint32_t{1} << at)) sortByX(at);
        return std::span(byX_).subspan(starts_[at], starts_[at + 1] - starts_[at]);
    }
    /// Keeps `rowByX` in order: every change of a fighter's x must be told.
    void onMoved(const Unit& unit);
    /// Half the width of the widest fighter that ever stood in the row.
    float widestHalf(int index) const {
        if (index < 0 || index >= kRowCount) return 0;
        return 0.5f * static_cast<float>(widths_[static_cast<std::size_t>(index)]);
    }

    auto begin() const { return units_.begin(); }
    auto end() const { return units_.end(); }

private:
    void sortByX(std::size_t row) const;

    std::vector<Unit*> units_;
    /// Where each row begins in `units_`, and where the last one ends.
    std::array<std::size_t, kRowCount + 1> starts_ = {};
    /// The tallest fighter that ever stood in each row. A fighter's box starts at its row and
    /// never moves up or down.
    std::array<int, kRowCount> heights_ = {};
    std::array<int, kRowCount> widths_ = {};
    /// The same rows, each by x once it is sorted.
    mutable std::vector<Unit*> byX_;
    /// A bit for each row of `byX_` that is out of order.
    mutable std::uint32_t unsorted_ = 0;
};

}  // namespace vh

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
    std::span<Unit* const> row(int index) const;

    auto begin() const { return units_.begin(); }
    auto end() const { return units_.end(); }

private:
    std::vector<Unit*> units_;
    /// Where each row begins in `units_`, and where the last one ends.
    std::array<std::size_t, kRowCount + 1> starts_ = {};
};

}  // namespace vh

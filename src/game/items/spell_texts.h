#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/items/can_changed_value.h"

namespace vh {

class SpellConfig;

/// What the screens say about a spell: `SpellTexts(id).getName()`. A short-lived view of the
/// battle tables; for a spell that they lack, every text is empty.
class SpellTexts {
public:
    explicit SpellTexts(int spellId);
    explicit SpellTexts(const SpellConfig* spell) : spell_(spell) {}

    std::string getName() const;
    /// The description as the string table has it, with its conversions unfilled.
    std::string getDescription() const;

    /// Active or passive, cool-down, and mana cost or "scroll".
    std::string getCommonDescribe(int level, bool isScroll) const;
    /// The description with the level's numbers, each followed by the next level's if there is one.
    std::string getDetailDescribe(int level, bool isScroll) const;
    /// The numbers that grow with the level; none for a scroll or a level outside the table.
    std::vector<CanChangedValue> getCanChangedValue(int level, bool isScroll) const;

private:
    /// The description, with a place for the next level's value after each of these conversions.
    std::string getDescribeFmt(const std::vector<std::string_view>& conversions) const;

    const SpellConfig* spell_;
};

}  // namespace vh

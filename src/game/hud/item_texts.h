#pragma once

#include <string>

namespace vh {

class ClassType;
class ItemBase;
struct SpellInfo;

/// What a detail panel says about an item, a spell or a troop class. Null gives empty texts.
struct ItemTexts {
    static ItemTexts ofItem(const ItemBase* item);
    /// A spell that is not learnt yet is described at its first level.
    static ItemTexts ofSpell(const SpellInfo* spell);
    /// Health, attack and defence make up `level`'s line.
    static ItemTexts ofUnit(const ClassType* unitClass, int unitLevel);

    std::string name{};
    /// The line under the name: a level, a spell's cool-down and cost, or a troop's numbers.
    std::string level{};
    /// The attack or defence of equipment.
    std::string attributes{};
    std::string description{};
};

}  // namespace vh

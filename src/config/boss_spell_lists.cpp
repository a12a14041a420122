/*
 * Keeps each boss's own spell ids in a fixed table and flattens them into id and level pairs, all
 * at level 1.
 */
#include "config/boss_spell_lists.h"

#include "config/class_type.h"

namespace vh {

std::vector<int> getBossSpell(const ClassType* boss) {
    constexpr int kSharedPassive = 1549;
    static const EnumMap<ClassType, std::vector<int>> kSpells = {
        {ClassType::boss_blacksmith_lv1, {1500, 1501, 1502}},
        {ClassType::boss_blacksmith_lv2, {1404, 1500, 1501, 1502}},
        {ClassType::boss_orge_lv1, {1401, 1510, 1511}},
        {ClassType::boss_orge_lv2, {1405, 1510, 1511}},
        {ClassType::boss_oneeye_lv1, {1520, 1521, 1522, 1524}},
        {ClassType::boss_oneeye_lv2, {1406, 1520, 1521, 1522, 1524}},
        {ClassType::boss_medusa_lv1, {1402, 1531, 1532}},
        {ClassType::boss_medusa_lv2, {1502, 1406, 1531, 1532}},
        {ClassType::boss_deathknight_lv1, {1598, 1541, 1542, 1543}},
    };

    // The list is flat, so readers must step by two: `boss_orge_lv1` gives 1401, 1, 1510, 1, 1511,
    // 1, 1549, 1. A null or unlisted class gives just 1549, 1.
    std::vector<int> pairs;
    if (const auto own = kSpells.find(boss); own != kSpells.end()) {
        for (const int id : own->second) pairs.insert(pairs.end(), {id, 1});
    }
    pairs.insert(pairs.end(), {kSharedPassive, 1});
    return pairs;
}

}  // namespace vh

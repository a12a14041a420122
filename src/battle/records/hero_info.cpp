/*
 * Extends a troop's row with spells, potions and scroll flags, and reads them back by walking one
 * iterator over the row. The value -1 ends the spell list, so no spell id, level or use count may
 * be -1. Spells and flags are parallel: flag `n` belongs to the integers `2n` and `2n + 1` of
 * `spells`.
 */
#include "battle/records/hero_info.h"

#include <algorithm>

namespace vh {
namespace {

constexpr int kSeparator = -1;

}  // namespace

std::shared_ptr<HeroInfo> HeroInfo::create(const ClassType* type, int left, int bottom) {
    auto info = std::make_shared<HeroInfo>();
    info->setClassType(type);
    info->setLeftBottom(left, bottom);
    return info;
}

std::shared_ptr<HeroInfo> HeroInfo::create(const std::vector<int>& row, int version) {
    auto info = std::make_shared<HeroInfo>();
    info->initiate(row, version);
    return info;
}

std::vector<int> HeroInfo::getData() const {
    std::vector<int> row = UnitInfo::getData();
    row.push_back(kSeparator);
    row.insert(row.end(), spells.begin(), spells.end());
    row.insert(row.end(), {kSeparator, redItemCount, blueItemCount});

    // Writes one flag for each pair even when `isScrollSpells` is shorter, because the reader
    // accepts flags only in full number. Two pairs give 6 + 1 + 4 + 1 + 2 + 2 = 16 integers.
    for (std::size_t pair = 0; pair < spells.size() / 2; ++pair) row.push_back(isScrollPair(pair));
    return row;
}

int HeroInfo::initiate(const std::vector<int>& row, int version) {
    const int baseCount = UnitInfo::initiate(row, version);
    // A row that ends with the troop's part leaves spells, potions and flags untouched. Past this
    // check, stepping over the separator can reach the end of the row but not pass it.
    if (std::ssize(row) <= baseCount) return baseCount;

    const auto firstSpell = row.begin() + baseCount + 1;
    auto next = std::find(firstSpell, row.end(), kSeparator);
    spells.assign(firstSpell, next);

    if (next != row.end()) ++next;
    if (next != row.end()) redItemCount = *next++;
    if (next != row.end()) blueItemCount = *next++;

    isScrollSpells.clear();
    // Flags count only if exactly one is left for each pair. Otherwise no pair is a scroll, and
    // the returned count stops before the leftovers.
    if (row.end() - next == std::ssize(spells) / 2) {
        for (; next != row.end(); ++next) isScrollSpells.push_back(*next != 0);
    }
    return static_cast<int>(next - row.begin());
}

bool HeroInfo::isScrollPair(std::size_t pairIndex) const {
    return pairIndex < isScrollSpells.size() && isScrollSpells[pairIndex];
}

void HeroInfo::reduceSpellCount(int spellId) {
    for (std::size_t pair = 0; pair < spells.size() / 2; ++pair) {
        if (spells[2 * pair] != spellId || !isScrollPair(pair)) continue;

        // Never below 0: a count of -1 would read back as the end of the spells.
        int& uses = spells[2 * pair + 1];
        if (uses > 0) --uses;
        return;
    }
}

void HeroInfo::setLookID(int look, int slot) {
    if (slot == kAllLookSlots) {
        lookIds.assign(kLookCount, look);
    } else if (slot >= 0 && slot < std::ssize(lookIds)) {
        lookIds[static_cast<std::size_t>(slot)] = look;
    }
}

}  // namespace vh

#pragma once

#include <cstdint>

namespace vh {

/// One entry of the spell book: a spell that is learnt by levels, or a scroll that is owned in
/// counts.
struct SpellInfo {
    static constexpr int kNoSlot = -1;
    static constexpr int kScrollLimit = 20;

    SpellInfo() = default;
    SpellInfo(int spellId, int spellLevel, int battleSlot)
        : id(spellId), level(spellLevel), slot(battleSlot) {}

    bool getIsScrollSpell() const { return isScrollSpell; }
    void setIsScrollSpell(bool isScroll) { isScrollSpell = isScroll; }
    int getUnlockScrollLevel() const { return unlockScrollLevel; }
    void setUnlockScrollLevel(int heroLevel) { unlockScrollLevel = heroLevel; }

    /// Everything but the count, its limit and the unlock level.
    void copyData(const SpellInfo& other);
    bool isConjureSpell() const;
    bool canLevelUp() const;

    int32_t id = 0;
    /// 0 until it is learnt.
    int32_t level = 0;
    int32_t slot = kNoSlot;
    int32_t formationSlot = kNoSlot;
    int32_t count = 0;
    int32_t maxCount = kScrollLimit;
    bool isScrollSpell = false;
    int32_t unlockScrollLevel = -1;
};

}  // namespace vh

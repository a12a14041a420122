#pragma once

#include "battle/records/unit_info.h"

namespace vh {

/// The record of a hero or a boss. Its row goes on after a troop's with
/// [-1, spell pairs..., -1, red potions, blue potions, one scroll flag per pair].
class HeroInfo : public UnitInfo {
public:
    static constexpr int kLookCount = 5;
    static constexpr int kAllLookSlots = -1;
    static constexpr int kNoLegendSuit = -1;

    static std::shared_ptr<HeroInfo> create(const ClassType* type, int left, int bottom);
    static std::shared_ptr<HeroInfo> create(const std::vector<int>& row, int version);

    std::vector<int> getData() const override;
    int initiate(const std::vector<int>& row, int version) override;

    const std::vector<int>& getHeroSpells() const { return spells; }
    void setSpellTypes(std::vector<int> pairs) { spells = std::move(pairs); }
    const std::vector<bool>& getIsScrollSpells() const { return isScrollSpells; }
    void setIsScrollSpells(std::vector<bool> flags) { isScrollSpells = std::move(flags); }
    /// False for a pair that has no flag.
    bool isScrollPair(std::size_t pairIndex) const;
    /// Takes one use from the first scroll of this spell.
    void reduceSpellCount(int spellId);

    int getRedItemCount() const { return redItemCount; }
    void setRedItemCount(int count) { redItemCount = count; }
    int getBlueItemCount() const { return blueItemCount; }
    void setBlueItemCount(int count) { blueItemCount = count; }

    int getHP() const { return hp; }
    void setHP(int value) { hp = value; }
    int getMP() const { return mp; }
    void setMP(int value) { mp = value; }
    int getAP() const { return ap; }
    void setAP(int value) { ap = value; }
    int getDP() const { return dp; }
    void setDP(int value) { dp = value; }

    void setLookID(int look, int slot);
    void setEquipAttr(std::map<int, float> attrs) { equipAttrs = std::move(attrs); }

    /// Pairs of (spell id, level), or for a scroll (spell id, uses left).
    std::vector<int> spells;
    std::vector<bool> isScrollSpells;
    int redItemCount = 0;
    int blueItemCount = 0;

    /// The hero's sheet, for screens. The fight does not read it.
    int hp = 0;
    int mp = 0;
    int ap = 0;
    int dp = 0;

    std::vector<int> lookIds = std::vector<int>(kLookCount, 1);
    /// The summed attributes of what the hero wears.
    std::map<int, float> equipAttrs;
    /// The legend suit that the hero wears in full.
    int legendSuit = kNoLegendSuit;
};

}  // namespace vh

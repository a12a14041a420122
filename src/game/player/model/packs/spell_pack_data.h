#pragma once

#include <array>
#include <vector>

#include "game/player/model/packs/pack_ops.h"
#include "game/player/model/packs/spell_info.h"
#include "util/json_serializable.h"

namespace vh {

/// The hero's spell book, with the slots for battles and those for the defending formation. Changes
/// append their "CommitSpellOps" to `ops`. Its entries last until the next login, so a screen that
/// may outlive that keeps ids.
class SpellPackData : public JsonSerializable {
public:
    static constexpr int kSlotCount = 8;
    static constexpr int kNoSlot = SpellInfo::kNoSlot;
    // The last of each kind must be unlocked with zeus.
    static constexpr std::array<int, 4> kActiveSlots = {0, 1, 2, 6};
    static constexpr std::array<int, 4> kPassiveSlots = {3, 4, 5, 7};

    using Spells = std::vector<SpellInfo*>;
    using Slots = std::array<SpellInfo*, kSlotCount>;

    SpellPackData() = default;
    SpellPackData(const SpellPackData&) = delete;

    /// Lists what the hero's race can learn. It comes before `fromJson`.
    void init();
    /// Reads the login's "spells", and then its "spell_scrolls".
    void fromJson(const Json::Value& spells) override;
    void addUnlockedSlot(int slot) { unlockedSlots_.push_back(slot); }
    void release();

    const Spells& getRaceSpells() const { return raceSpells_; }
    const Spells& getBoughtSpells() const { return boughtSpells_; }
    const Spells& getOwnedScrolls() const { return ownedScrolls_; }
    const Slots& getSpellSlots() const { return spellSlots_; }
    const Slots& getFormationSlots() const { return formationSlots_; }
    const std::vector<SpellInfo>& getScrollList() const { return scrollList_; }
    const std::vector<SpellInfo>& getConjureList() const { return conjureList_; }
    const std::vector<SpellInfo>& getLearnableList() const { return learnableList_; }

    SpellInfo* findSpellByID(int id);
    SpellInfo* findScrollSpellByID(int id);
    SpellInfo* findSpellInActiveSpellsByID(int id, bool scroll) const;
    bool isSpellBuyed(int id) const;
    bool isActivedSpell(const SpellInfo& info) const;
    bool isUnlockedSpellGridByIndex(int slot) const;
    int getScrollCountById(int id) const;

    static bool canBuyed(int id);
    // Both ends count.
    static int calcuMoneyFromLvlTolvForUpdate(int id, int from, int to);
    static int calcuSkillSoulFromLvlTolvForUpdate(int id, int from, int to);
    /// The highest level that the player's level has unlocked, or 0.
    static int getSpellTopLvlByHeroLv(int id);

    // The server learns of these from the purchase, the sale or the fight.
    void buySpellById(int id);
    void buyScrollSpellById(int id, int count);
    void sellScrollSpell(int id, int count);
    /// Uses up one of a scroll in the battle slots, unless scrolls are free.
    bool reduceScrollSpell(int id);
    /// For the length of a fight that the server never hears of: the formation's simulation and the
    /// purchase guide's.
    void setScrollsFree(bool free) { scrollsFree_ = free; }

    /// What is learnt or in stock, of the active or of the passive spells.
    Spells getSpellNoLock(bool active, bool noScrolls);
    bool canAddActiveSpell() { return canAddSpell(true); }
    bool canAddPassiveSpell() { return canAddSpell(false); }
    /// The slot that the tutorial points at, or `kNoSlot`.
    int getGuidIndex();
    static bool hasUpgradeableSpell(const Spells& spells);
    bool canUpgradeActiveSpell() const;

    bool activeSpell(const SpellInfo& info, int slot, OpList& ops);
    bool activeSetLyoutSpell(const SpellInfo& info, int slot, OpList& ops);
    void cancelSetLayoutScrollSpell(const SpellInfo& info, OpList& ops);
    bool advaceSpell(int id, bool toTop, OpList& ops);
    bool unlockSpellGrid(int slot, OpList& ops);

private:
    /// What differs between the battle's slots and the formation's.
    struct Rack;
    static const Rack kBattleRack;
    static const Rack kFormationRack;

    SpellInfo* ownEntryOf(const SpellInfo& info);
    void place(const Rack& rack, SpellInfo& entry, int slot);
    bool putInto(const Rack& rack, const SpellInfo& info, int slot, OpList& ops);
    void takeOut(const Rack& rack, SpellInfo& entry, OpList& ops);
    bool canAddSpell(bool active);

    // These hold the entries; all the rest points into them.
    std::vector<SpellInfo> scrollList_;
    std::vector<SpellInfo> conjureList_;
    std::vector<SpellInfo> learnableList_;

    Spells raceSpells_;
    Spells boughtSpells_;
    Spells ownedScrolls_;
    Slots spellSlots_{};
    Slots formationSlots_{};
    std::vector<int> unlockedSlots_;
    bool scrollsFree_ = false;
};

}  // namespace vh

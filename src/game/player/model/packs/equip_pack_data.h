#pragma once

#include <array>

#include "battle/records/hero_info.h"
#include "config/attr_map.h"
#include "game/items/item_base.h"
#include "game/player/model/packs/pack_ops.h"
#include "util/json_serializable.h"

namespace vh {

class AttackType;
class DefenceType;
class ItemEquip;
class ItemLengendEquip;

/// What a hero wears: a weapon, four pieces of armour and two rings. The moves are for the player's
/// own pack: they change the bag too, and append their "CommitEquipOps" to `ops`.
class EquipPackData : public JsonSerializable {
public:
    static constexpr int kSlotCount = 7;
    static constexpr int kWeaponSlot = 0;
    static constexpr int kFirstRingSlot = 5;
    static constexpr int kSecondRingSlot = 6;
    /// The slots before the rings, which dress the figure.
    static constexpr int kLookCount = HeroInfo::kLookCount;
    /// The look of such a slot with nothing in it.
    static constexpr int kBareLook = 1;
    static constexpr int kNoSlot = -1;
    static constexpr int kNoSuit = -1;

    using EquipPtr = std::shared_ptr<ItemEquip>;
    using LegendPtr = std::shared_ptr<ItemLengendEquip>;
    using Slots = std::array<EquipPtr, kSlotCount>;

    static bool isSlot(int slot) { return slot >= 0 && slot < kSlotCount; }

    /// An object by GUID, or another player's plain array.
    void fromJson(const Json::Value& items) override { fromJson(items, nullptr); }
    void fromJson(const Json::Value& items, const ClassType* heroClass);
    void clear() { slots_ = {}; }
    void release() { clear(); }

    const Slots& getSlots() const { return slots_; }
    /// Null for an empty slot and for what is no slot.
    EquipPtr getEquip(int slot) const { return isSlot(slot) ? slots_[slot] : nullptr; }
    void setEquipLengend(int slot, const EquipPtr& piece);

    static bool checkEquipPos(const ItemBase* item, int slot);
    /// Where the item goes. `legendAware` keeps a legend ring from displacing its own suit's.
    int getEquipPos(const ItemBase& item, bool legendAware = false) const;
    bool checkEquipPutOn(const ItemBase* item) const;
    bool hasUpgradeableEquip() const;

    /// Takes the slot's piece off, or puts the bag's on.
    bool updateEquip(int slot, int bagIndex, bool takeOff, OpList& ops);
    bool swapDecorateEquip(OpList& ops);

    bool equipLengend(int suitId, int partId, int slot, OpList& ops);
    /// Takes the slot's legend piece off, or puts `legend` on, or else replaces the slot's legend
    /// piece by the bag's item.
    bool updateLengendEquip(int slot, int bagIndex, bool takeOff, const LegendPtr& legend,
                            OpList& ops);
    bool swapDecorateLengendEquip(OpList& ops);
    Json::Value opLengendEquip(const LegendPtr& piece, int slot, bool takeOff);

    /// Raises a piece, worn or in the bag, by one level or to the player's, and tells the server.
    void c2s_update(ItemEquip& item, bool toTop);

    // What a set of equipment adds up to. A null class is the player's own.

    static const AttackType* getAttackType(const Slots& slots, const ClassType* heroClass);
    static const DefenceType* getDefenceType(const Slots& slots, const ClassType* heroClass);
    static const AttackType* getAttackType(const std::vector<int>& looks,
                                           const ClassType* heroClass);
    static const DefenceType* getDefenceType(const std::vector<int>& looks,
                                             const ClassType* heroClass);
    static std::vector<int> summaryEquipLook(const Slots& slots);
    /// The highest legend suit that is worn complete, or `kNoSuit`.
    static int summaryLengend(const Slots& slots);
    static AttrMap summaryEquipAttr(const Slots& slots, const ClassType* heroClass = nullptr);

    const AttackType* getAttackType() const { return getAttackType(slots_, nullptr); }
    const DefenceType* getDefenceType() const { return getDefenceType(slots_, nullptr); }
    std::vector<int> summaryEquipLook() const { return summaryEquipLook(slots_); }
    int summaryLengend() const { return summaryLengend(slots_); }
    AttrMap summaryEquipAttr() const { return summaryEquipAttr(slots_); }
    int getLeaderPower() const;

private:
    LegendPtr legendAt(int slot) const;
    void wear(const EquipPtr& piece, int slot);

    bool takeOffIntoBag(int slot, OpList& ops);
    void putOnFromBag(int slot, int bagIndex, OpList& ops);
    void exchangeWithBag(int slot, int bagIndex, OpList& ops);
    bool moveLegendRing(int from, OpList& ops);
    void swapRingSlots();

    Slots slots_;
};

}  // namespace vh

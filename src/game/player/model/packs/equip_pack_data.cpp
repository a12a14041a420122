/*
 * Moves equipment between the hero's slots, the bag and the legend pieces, and appends to a list
 * the operations that tell the server of each move. updateEquip and swapDecorateEquip take any
 * slot content and hand over to the legend methods when a legend piece is worn there. Moves are
 * built from small steps that change the slots and write their operation together, so the list has
 * to keep the order in which the steps ran. Pieces put on by these moves enter their slot through
 * wear, which also updates the piece's own position.
 */
#include "game/player/model/packs/equip_pack_data.h"

#include <algorithm>

#include "game/items/equipment/item_lengend_equip.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/equip_upgrade.h"
#include "game/player/model/packs/lengend_pack_data.h"

namespace vh {
namespace {

using pack_ops::stamped;
using LegendPos = ItemLengendEquip::LegendPos;

BackPackData& bag() {
    return *player().getBackpackData();
}

EquipPackData::EquipPtr asEquip(const ItemPtr& item) {
    return std::dynamic_pointer_cast<ItemEquip>(item);
}

// The two ring slots add up to 11, so 5 gives 6 and 6 gives 5; the result means nothing for
// another slot.
int otherRingSlot(int slot) {
    return EquipPackData::kFirstRingSlot + EquipPackData::kSecondRingSlot - slot;
}

}  // namespace

// Handles both forms: members of an object bring their GUID, elements of an array get a fixed one.
// What is no equipment or has no valid slot is dropped. Slots that the data does not mention keep
// their piece, as nothing is cleared first.
void EquipPackData::fromJson(const Json::Value& items, const ClassType* heroClass) {
    const auto read = [&](const std::string& guid, const Json::Value& item) {
        const EquipPtr piece = asEquip(ItemBase::createItemFromJson(guid, item, heroClass));
        if (piece && isSlot(piece->posIndex)) wear(piece, piece->posIndex);
    };

    for (const std::string& guid : JsonUtil::memberNames(items)) read(guid, items[guid]);
    for (const Json::Value& item : JsonUtil::elements(items)) read("GUID-NONE", item);
}

// Sets the pointer alone: unlike wear, it leaves the piece's equipped flag and position untouched.
void EquipPackData::setEquipLengend(int slot, const EquipPtr& piece) {
    if (isSlot(slot)) slots_[slot] = piece;
}

EquipPackData::LegendPtr EquipPackData::legendAt(int slot) const {
    return std::dynamic_pointer_cast<ItemLengendEquip>(getEquip(slot));
}

// The slot must be valid, as it is not checked here. A null piece empties the slot, which
// swapRingSlots relies on when only one ring is worn.
void EquipPackData::wear(const EquipPtr& piece, int slot) {
    slots_[slot] = piece;
    if (const LegendPtr legend = legendAt(slot)) {
        legend->equipped = true;
        legend->setLegendPos(slot, LegendPos::EquipPack);
    } else if (piece) {
        piece->posIndex = slot;
        piece->isNew = false;
    }
}

bool EquipPackData::checkEquipPos(const ItemBase* item, int slot) {
    if (!item || !item->isEquip() || !isSlot(slot)) return false;
    return item->typeId != item_id::kRing || slot >= kFirstRingSlot;
}

int EquipPackData::getEquipPos(const ItemBase& item, bool legendAware) const {
    if (!item.isEquip()) return kNoSlot;
    // Works because the type ids follow the slot order from the weapon on, which gives 0.
    if (item.typeId != item_id::kRing) return item.typeId - item_id::kWeapon;

    if (!slots_[kFirstRingSlot]) return kFirstRingSlot;
    if (!slots_[kSecondRingSlot]) return kSecondRingSlot;

    const auto* ring = legendAware ? dynamic_cast<const ItemLengendEquip*>(&item) : nullptr;
    const LegendPtr worn = legendAt(kFirstRingSlot);
    // Both hands are full here, so the first ring gives way, unless it is of the same suit as the
    // new one; then the second does.
    return ring && worn && ring->suitId == worn->suitId ? kSecondRingSlot : kFirstRingSlot;
}

bool EquipPackData::checkEquipPutOn(const ItemBase* item) const {
    // Compares pointers, so another object with the same GUID does not count as worn.
    return item &&
           std::ranges::any_of(slots_, [item](const EquipPtr& worn) { return worn.get() == item; });
}

bool EquipPackData::hasUpgradeableEquip() const {
    return std::ranges::any_of(
        slots_, [](const EquipPtr& worn) { return player().canUpgradeEquip(worn.get()); });
}

// Plain equipment.

bool EquipPackData::takeOffIntoBag(int slot, OpList& ops) {
    const EquipPtr piece = slots_[slot];
    Json::Value unused;
    // With kNoGrid the bag picks the place, and posIndex then holds it for bag_index below. If the
    // bag refuses, the slot keeps its piece and no operation is added.
    if (!bag().insertItem(piece, BackPackData::kNoGrid, unused)) return false;

    slots_[slot] = nullptr;
    ops.push_back(stamped(
        {{"op", EquipOp::TakeOff}, {"equip_guid", piece->guid}, {"bag_index", piece->posIndex}}));
    pack_ops::name(ops.back(), "equip_guid", *piece, slot);
    return true;
}

void EquipPackData::putOnFromBag(int slot, int bagIndex, OpList& ops) {
    const EquipPtr piece = asEquip(bag().removeItem(bagIndex));
    wear(piece, slot);
    ops.push_back(
        stamped({{"op", EquipOp::PutOn}, {"item_guid", piece->guid}, {"equip_index", slot}}));
    // Uses bagIndex because wear has already turned posIndex into the slot.
    pack_ops::name(ops.back(), "item_guid", *piece, bagIndex);
}

void EquipPackData::exchangeWithBag(int slot, int bagIndex, OpList& ops) {
    const EquipPtr worn = slots_[slot];
    // Removing the bag's piece first frees its grid for the worn one, so the exchange needs no
    // other free grid.
    wear(asEquip(bag().removeItem(bagIndex)), slot);
    worn->isNew = false;
    bag().addItem(worn, bagIndex);

    ops.push_back(stamped({{"op", EquipOp::Exchange},
                           {"item_guid", slots_[slot]->guid},
                           {"equip_guid", worn->guid}}));
    pack_ops::name(ops.back(), "item_guid", *slots_[slot], bagIndex);
    pack_ops::name(ops.back(), "equip_guid", *worn, slot);
}

bool EquipPackData::updateEquip(int slot, int bagIndex, bool takeOff, OpList& ops) {
    // A legend piece must never end up in the bag.
    if (legendAt(slot)) return updateLengendEquip(slot, bagIndex, takeOff, nullptr, ops);

    if (takeOff) return getEquip(slot) && takeOffIntoBag(slot, ops);
    if (!checkEquipPos(bag().getItem(bagIndex).get(), slot)) return false;

    if (slots_[slot]) {
        exchangeWithBag(slot, bagIndex, ops);
    } else {
        putOnFromBag(slot, bagIndex, ops);
    }
    return true;
}

void EquipPackData::swapRingSlots() {
    const EquipPtr first = slots_[kFirstRingSlot];
    const EquipPtr second = slots_[kSecondRingSlot];
    wear(second, kFirstRingSlot);
    wear(first, kSecondRingSlot);
}

bool EquipPackData::swapDecorateEquip(OpList& ops) {
    if (legendAt(kFirstRingSlot) || legendAt(kSecondRingSlot)) return swapDecorateLengendEquip(ops);

    const EquipPtr first = slots_[kFirstRingSlot];
    const EquipPtr second = slots_[kSecondRingSlot];
    if (!first && !second) return false;

    swapRingSlots();
    if (first && second) {
        ops.push_back(stamped({{"op", EquipOp::ExchangeRings},
                               {"equip_guid0", first->guid},
                               {"equip_guid1", second->guid}}));
    } else {
        // wear has already set posIndex to the new slot, so a ring moved from 5 reports 6.
        const ItemEquip& ring = first ? *first : *second;
        ops.push_back(stamped({{"op", EquipOp::MoveRing},
                               {"equip_guid", ring.guid},
                               {"equip_index", ring.posIndex}}));
    }
    return true;
}

// Legend pieces.

Json::Value EquipPackData::opLengendEquip(const LegendPtr& piece, int slot, bool takeOff) {
    // Taking off needs no slot, as the piece is found by its pointer; a refused call returns a
    // null value.
    if (!piece || (!takeOff && !isSlot(slot))) return {};

    Json::Value op = stamped({{"op", takeOff ? EquipOp::TakeOffLegend : EquipOp::PutOnLegend},
                              {"suit_id", piece->suitId},
                              {"sub_id", piece->partId}});
    if (takeOff) {
        std::ranges::replace(slots_, EquipPtr(piece), nullptr);
        piece->equipped = false;
        piece->setLegendPos(kNoSlot, LegendPos::Nowhere);
    } else {
        op["equip_index"] = slot;
        wear(piece, slot);
    }
    return op;
}

bool EquipPackData::equipLengend(int suitId, int partId, int slot, OpList& ops) {
    const LegendPtr piece = player().getLengendpackData()->getLengendItem(suitId, partId);
    // A piece not yet made cannot be worn.
    if (!piece || piece->isLock() || !isSlot(slot)) return false;

    // The target slot is emptied first. A legend ring moved from slot 6 onto another legend one in
    // 5 thus gives three operations: that one off, this one off, this one on.
    if (const LegendPtr worn = legendAt(slot)) {
        ops.push_back(opLengendEquip(worn, slot, true));
    } else if (const EquipPtr plain = slots_[slot]) {
        if (!takeOffIntoBag(slot, ops)) return false;
        plain->isNew = false;
    }

    // A ring may come from the other hand.
    if (checkEquipPutOn(piece.get())) ops.push_back(opLengendEquip(piece, kNoSlot, true));
    ops.push_back(opLengendEquip(piece, slot, false));
    return true;
}

bool EquipPackData::updateLengendEquip(int slot, int bagIndex, bool takeOff,
                                       const LegendPtr& legend, OpList& ops) {
    if (!takeOff && legend) return equipLengend(legend->suitId, legend->partId, slot, ops);

    const LegendPtr worn = legendAt(slot);
    if (!worn) return false;
    // Checked before the legend piece comes off, so an unsuitable bag item changes nothing.
    if (!takeOff && !checkEquipPos(bag().getItem(bagIndex).get(), slot)) return false;

    ops.push_back(opLengendEquip(worn, slot, true));
    if (!takeOff) putOnFromBag(slot, bagIndex, ops);
    return true;
}

/// No operation trades a plain ring for a legend one, so the plain one passes through the bag.
bool EquipPackData::moveLegendRing(int from, OpList& ops) {
    const int to = otherRingSlot(from);
    const LegendPtr legend = legendAt(from);
    const EquipPtr plain = slots_[to];
    // A plain ring needs a free bag grid for a moment, even though it ends in the other hand;
    // takeOffIntoBag leaves that grid in posIndex for putOnFromBag below.
    if (plain && !takeOffIntoBag(to, ops)) return false;

    ops.push_back(opLengendEquip(legend, from, true));
    ops.push_back(opLengendEquip(legend, to, false));
    if (plain) putOnFromBag(from, plain->posIndex, ops);
    return true;
}

// This and swapDecorateEquip call each other, but cannot loop: one passes on only when a legend
// ring is worn, the other only when none is.
bool EquipPackData::swapDecorateLengendEquip(OpList& ops) {
    const LegendPtr first = legendAt(kFirstRingSlot);
    const LegendPtr second = legendAt(kSecondRingSlot);
    // Two plain rings (or none) are exchanged the plain way, with its operation, so that the server
    // sees the same hands as the screen.
    if (!first && !second) return swapDecorateEquip(ops);
    if (!first || !second) return moveLegendRing(first ? kFirstRingSlot : kSecondRingSlot, ops);

    ops.push_back(stamped({{"op", EquipOp::ExchangeLegendRings},
                           {"suit_id0", first->suitId},
                           {"sub_id0", first->partId},
                           {"suit_id1", second->suitId},
                           {"sub_id1", second->partId}}));
    swapRingSlots();
    return true;
}

void EquipPackData::c2s_update(ItemEquip& item, bool toTop) {
    // The server gets 0 for a worn piece and 1 for one in the bag, which also tells how to read
    // posIndex.
    const int inBag = checkEquipPutOn(&item) ? 0 : 1;
    Json::Value op =
        stamped({{"op", EvaluationOp::UpgradeEquip}, {"pos", inBag}, {"item_guid", item.guid}});
    pack_ops::name(op, "item_guid", item, item.posIndex);
    upgradeEquipment(item, toTop, std::move(op));
}

}  // namespace vh

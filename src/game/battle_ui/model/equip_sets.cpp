/*
 * Finds the pieces that a saved set names and puts them on the hero. For each position
 * applyEquipSet looks up the piece, skips it if nothing would change, and lets move choose the
 * call of the pack that fits the old and the new piece. The pack changes during the loop, while
 * the operations are gathered and sent together at the end.
 */
#include "game/battle_ui/model/equip_sets.h"

#include "core/net/request.h"
#include "core/net_params.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/saved_slots.h"

namespace vh {

namespace {

/// Position 5 lists the pieces of both decorations.
constexpr int kLastListedPosition = 5;
constexpr int kFirstDecoration = 5;
constexpr int kSecondDecoration = 6;

const ItemLengendEquip* asLegend(const ItemBase* item) {
    return dynamic_cast<const ItemLengendEquip*>(item);
}

// Legendary pieces are recognised by suit and part, all others by guid. An entry of one type never
// matches a piece of the other.
bool matches(const SetEquipInfo& entry, const ItemBase& piece) {
    using Type = SetEquipInfo::Type;
    if (const ItemLengendEquip* legend = asLegend(&piece)) {
        return entry.type == Type::Legend && legend->suitId == entry.suitID &&
               legend->partId == entry.subID;
    }
    return entry.type == Type::Normal && piece.guid == entry.guid;
}

/// The move of one position; false when the pack refused it.
bool move(EquipPackData& pack, int position, const ItemPtr& target, OpList& ops) {
    const EquipPackData::EquipPtr worn = pack.getEquip(position);
    const int other = position == kFirstDecoration    ? kSecondDecoration
                      : position == kSecondDecoration ? kFirstDecoration
                                                      : EquipPackData::kNoSlot;
    const EquipPackData::EquipPtr otherWorn = pack.getEquip(other);

    // Taking off goes by the kind of the worn piece. There is one here, because applyEquipSet
    // skips a position with neither a target nor a worn piece.
    if (!target) {
        return asLegend(worn.get()) ? pack.updateLengendEquip(position, -1, true, nullptr, ops)
                                    : pack.updateEquip(position, -1, true, ops);
    }
    // A piece worn in the other decoration slot changes places with this one. With A and B worn
    // and B and A wanted, the first position swaps them, and the second then finds its piece in
    // place and is skipped. This must be settled before the branches that equip from the bag.
    if (otherWorn && target == otherWorn) {
        return asLegend(target.get()) || asLegend(worn.get()) ? pack.swapDecorateLengendEquip(ops)
                                                              : pack.swapDecorateEquip(ops);
    }
    if (const ItemLengendEquip* legend = asLegend(target.get())) {
        return pack.equipLengend(legend->suitId, legend->partId, position, ops);
    }
    // A normal piece that replaces a legendary one also goes through the legendary call, so the
    // worn piece matters as much as the new one.
    if (asLegend(worn.get())) {
        return pack.updateLengendEquip(position, target->posIndex, false, nullptr, ops);
    }
    return pack.updateEquip(position, target->posIndex, false, ops);
}

}  // namespace

ItemPtr findSetPiece(const SetEquipInfo& entry) {
    if (entry.type == SetEquipInfo::Type::Empty) return nullptr;

    for (int position = 0; position <= kLastListedPosition; ++position) {
        for (const ItemPtr& piece : player().getAllEquipsByEquipPos(position)) {
            if (piece && matches(entry, *piece)) return piece;
        }
    }
    return nullptr;
}

bool applyEquipSet(int index) {
    EquipPackData& pack = *player().getEquippackData();
    const SetEquipData::Entries& entries = SetEquipData::SharedManager()->getSetEquips(index);

    bool allDone = true;
    OpList operations;
    for (int position = 0; position < std::ssize(entries); ++position) {
        const ItemPtr target = findSetPiece(entries[position]);
        const EquipPackData::EquipPtr worn = pack.getEquip(position);
        if (target == worn || (!target && !worn)) continue;
        if (target && target->level > player().getLevel()) continue;

        // Each move changes the pack at once, so that the next position sees it.
        OpList ops;
        // A refused move adds no operations and does not stop the positions after it.
        if (!move(pack, position, target, ops)) {
            allDone = false;
            continue;
        }
        operations.insert(operations.end(), ops.begin(), ops.end());
    }

    Request(NetParams::kCommitEquipOps).addOperations(operations).commit();
    return allDone;
}

}  // namespace vh

// Composing gems, and setting them into equipment, legend pieces and troops.

#include "config/class_type.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "game/heroes/model/blacksmith_prices.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/equipment/item_unit_attach.h"
#include "game/items/kinds/item_gem.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/purse.h"

namespace vh {
namespace {

using namespace pack_ops;

/// One kind of work has an operation for each kind of piece.
struct GemOps {
    BagOp equipment;
    BagOp legend;
    BagOp soldier;
};

// The entries follow GemOps' field order (equipment, legend, soldier). A swapped pair would still
// compile but name the wrong operation.
constexpr GemOps kSet{BagOp::SetGem, BagOp::SetLegendGem, BagOp::SetSoldierGem};
constexpr GemOps kRemove{BagOp::RemoveGem, BagOp::RemoveLegendGem, BagOp::RemoveSoldierGem};
constexpr GemOps kReplace{BagOp::ReplaceGem, BagOp::ReplaceLegendGem, BagOp::ReplaceSoldierGem};

/// The members that name the piece.
Json::Value beginOp(const GemOps& ops, const ItemEquip& equip, const BackPackData& bag) {
    // Troop and legend pieces are tested first and named by their own ids. Whatever fails both
    // casts is named by its grid or slot. A troop without a class is sent as soldier_id 0.
    if (const auto* troop = dynamic_cast<const ItemUnitAttach*>(&equip)) {
        const int classId = troop->unitClass ? troop->unitClass->id() : 0;
        return stamped({{"op", ops.soldier}, {"soldier_id", classId}});
    }
    if (const auto* piece = dynamic_cast<const ItemLengendEquip*>(&equip)) {
        return stamped({{"op", ops.legend}, {"suit_id", piece->suitId}, {"sub_id", piece->partId}});
    }

    // In the bag or worn, the piece's place is its grid or its slot.
    const int inBag = bag.findItem(equip) != BackPackData::kNoGrid;
    Json::Value op = stamped({{"op", ops.equipment}, {"equip_pos", inBag}});
    name(op, "equip_guid", equip, equip.posIndex);
    return op;
}

Json::Value describeStack(const ItemBase& stack) {
    return JsonUtil::object({{"item_type", stack.typeId}, {"item_guid", stack.guid}});
}

void setGem(ItemEquip& equip, int gemType) {
    equip.gem = gemType;
    equip.setState(ItemEquip::EQUIP_STATE::Plain);
    equip.refreshGemProperties();
}

}  // namespace

// Describes the stack while it is still untouched, then takes `count` from it and adds the result
// as item_op.
Json::Value BackPackData::giveGems(const ItemPtr& stack, int count) {
    Json::Value consume = describeStack(*stack);
    consume["item_op"] = takeFromStack(stack, count);
    return consume;
}

// addUnnamed gives a null item_op when no stack can be opened, so the callers check for room
// before they take or add anything.
Json::Value BackPackData::receiveGem(int typeId) {
    return JsonUtil::object({{"item_type", typeId}, {"item_op", addUnnamed(typeId, 1)}});
}

/// Taking all of `source` frees its grid.
bool BackPackData::hasRoomForGem(int typeId, const ItemBase& source, int taken) const {
    // In a full bag, taking 1 from a stack of 1 makes room for a type the bag lacks; taking 1 from
    // a stack of 2 does not. If the bag already has the type, a freed grid does not help, because
    // a stackable type gets no second stack. The result holds only if the caller takes from
    // `source` before it adds the gem.
    return canPlaceItemByType(typeId, 1) || (!haveItemByType(typeId) && taken == source.count);
}

bool BackPackData::composeGem(const ItemPtr& gem, Json::Value& op, ItemPtr& produced, bool all) {
    if (!holds(gem) || gem->typeId >= ItemGem::getTopLvByTypeId(gem->typeId)) return false;
    if (gem->count < 2) return false;

    const int next = gem->typeId + 1;
    // Integer division drops the level: 305 gives family 300. With `all`, the level reached by the
    // count is added to that; otherwise the target is simply 306.
    const int family = gem->typeId / 100 * 100;
    const int target =
        all ? family + BlacksmithPrices::getComposeTopLvlByCount(next, gem->count) : next;
    const int needed = BlacksmithPrices::calcGemCountFromLvToLv(next, target);
    const int price = BlacksmithPrices::calcGemCoinFromLvToLv(next, target);
    // This is the last check that can refuse. Up to here nothing has changed, so a false return
    // leaves the bag, `op` and `produced` as they were.
    if (!hasRoomForGem(target, *gem, needed)) return false;

    op = stamped({{"op", BagOp::ComposeGem}, {"cost_money", price}});
    // Consuming comes before producing, since hasRoomForGem may have counted on the grid that the
    // used-up stack frees.
    op["consume"] = giveGems(gem, needed);
    op["produce"] = receiveGem(target);
    // Looked up by type, because the new gem may have joined an existing stack or opened a new
    // one.
    produced = findItemByType(target);

    Purse().payCoin(price).store();
    addTotals(op);
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    return true;
}

bool BackPackData::decorate(ItemEquip& equip, const ItemPtr& gem, Json::Value& op, bool guide) {
    // In the guide the gem only has to exist: it need not lie in the bag, and it is described
    // without being taken.
    if (guide ? !gem : !holds(gem)) return false;

    op = beginOp(kSet, equip, *this);
    op["is_guide"] = guide ? 1 : 0;
    op["consume"] = guide ? describeStack(*gem) : giveGems(gem, 1);
    setGem(equip, gem->typeId);
    return true;
}

bool BackPackData::dismantle(ItemEquip& equip, Json::Value& op) {
    if (!ItemBase::isGemItem(equip.gem) || !canPlaceItemByType(equip.gem, 1)) return false;

    op = beginOp(kRemove, equip, *this);
    // The gem's type is read from the piece here, so setGem may clear it only afterwards. The
    // other order would produce type 0.
    op["produce"] = receiveGem(equip.gem);
    setGem(equip, 0);
    return true;
}

bool BackPackData::replaceGem(ItemEquip& equip, const ItemPtr& gem, Json::Value& op) {
    if (!holds(gem) || !ItemBase::isGemItem(equip.gem)) return false;
    if (!hasRoomForGem(equip.gem, *gem, 1)) return false;

    op = beginOp(kReplace, equip, *this);
    // The new gem leaves its stack before the old one comes back, so the last gem of a stack gives
    // up its grid to the old gem. The piece keeps its old type until setGem on the last step.
    op["consume"] = giveGems(gem, 1);
    op["produce"] = receiveGem(equip.gem);
    setGem(equip, gem->typeId);
    return true;
}

bool BackPackData::canCancelDecorate(const ItemEquip& equip) const {
    const ItemPtr stack = findItemByType(equip.gem);
    // With no stack of this gem in the bag, an ordinary piece and its gem each need a place, while
    // a legend piece needs one for the gem alone.
    if (!stack) {
        return equip.isLengend() ? canPlaceItemByType(equip.gem, 1)
                                 : canPlaceTwoType(equip.typeId, equip.gem);
    }

    // A legend piece takes no grid itself.
    return stack->count < ItemBase::MAX_GEM_COUNT &&
           (equip.isLengend() || canPlaceItemByType(equip.typeId, 1));
}

}  // namespace vh

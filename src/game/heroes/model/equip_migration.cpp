/*
 * Prices a change of look, lists the pieces that can lend theirs, and books and carries out the
 * change. The steps share no state: costOf gives the Cost, payAndCommit takes it from the purse
 * and queues the operation, and apply changes the piece itself. Paying does not change the look,
 * and apply does not pay, so a migration needs both. restore does its whole work in one call,
 * since nothing has to be paid.
 */
#include "game/heroes/model/equip_migration.h"

#include "core/net/request.h"
#include "core/net_ops.h"
#include "core/net_params.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/item_ids.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/purse.h"
#include "util/time_util.h"

namespace vh::equip_migration {
namespace {

/// The prices of the camp's tables are worked out like those of the blacksmith, but truncated.
constexpr double kRoundingNudge = 0.0019;

// The nudge lifts a product that floating point left just under a whole number: 11.999 becomes 12,
// while 11.99 is still cut to 11.
int truncated(double price) {
    return static_cast<int>(price + kRoundingNudge);
}

const ItemLengendEquip* asLegend(const ItemEquip& piece) {
    return piece.isLengend() ? dynamic_cast<const ItemLengendEquip*>(&piece) : nullptr;
}

/// Names a piece in an operation: a legend piece by its suit and part, another by its GUID.
void name(Json::Value& op, const char* role, const ItemEquip& piece) {
    // The role becomes the start of the keys, as in "target_guid" or "template_suit_id", so two
    // pieces fit into one operation.
    const std::string prefix = role;
    if (const ItemLengendEquip* legend = asLegend(piece)) {
        op[prefix + "_suit_id"] = legend->suitId;
        op[prefix + "_sub_id"] = legend->partId;
    } else {
        op[prefix + "_guid"] = piece.guid;
    }
}

}  // namespace

Cost costOf(const ItemEquip& target, const ItemEquip& look) {
    const ItemConfigs& configs = ItemConfigs::sharedConfigs();
    Cost cost;
    cost.attrChanged = target.adType != look.adType;
    const MigrationParams& params =
        cost.attrChanged ? configs.advancedMigrationParams : configs.normalMigrationParams;

    const double targetLevel = target.level;
    const double lookLevel = look.level;
    // The target alone decides the formula. A legend target is priced by the level of the look
    // only, another piece by both levels.
    if (target.isLengend()) {
        cost.material = truncated(lookLevel * params.suitMaterial);
        cost.coin = truncated(lookLevel * params.suitSilver);
    } else {
        const auto& [m0, m1, m2] = params.equipMaterial;
        const auto& [s0, s1, s2] = params.equipSilver;
        // The first factor scales the weighted sum of both levels. With factors 2, 0.5 and 0.25, a
        // target of level 20 and a look of level 40 take 2 * (10 + 10) = 40.
        cost.material = truncated(m0 * (targetLevel * m1 + lookLevel * m2));
        cost.coin = truncated(s0 * (targetLevel * s1 + lookLevel * s2));
    }
    return cost;
}

ItemList templatesFor(const ItemEquip& target) {
    ItemList looks;
    const BackPackData& bag = *player().getBackpackData();
    for (int slot = 0; slot < bag.getOpenCount(); ++slot) {
        const ItemPtr item = bag.getItem(slot);
        // The cast gives null for an empty slot as well as for an item that is no equipment, so
        // both are passed over.
        const auto* piece = dynamic_cast<const ItemEquip*>(item.get());
        if (piece && piece->typeId == target.typeId &&
            piece->state == ItemEquip::EQUIP_STATE::Plain && !piece->hasBorrowedLook()) {
            looks.push_back(item);
        }
    }
    return looks;
}

Json::Value operation(const ItemEquip& target, const ItemEquip& look, const Cost& cost) {
    // Relies on four codes in a row from MigrateLook on: +1 for a legend look, +2 for a legend
    // target, +3 when both are. Reordering EquipOp would change what is reported.
    const int kind = static_cast<int>(EquipOp::MigrateLook) + (look.isLengend() ? 1 : 0) +
                     (target.isLengend() ? 2 : 0);
    Json::Value op;
    op["op"] = kind;
    op["commit_time"] = getCurrentTime();
    op["attr_changed"] = cost.attrChanged;
    op["cost_money"] = cost.coin;
    op["cost_material"] = cost.material;
    addTotals(op);
    name(op, "target", target);
    name(op, "template", look);
    return op;
}

bool payAndCommit(const ItemEquip& target, const ItemEquip& look, const Cost& cost) {
    Purse purse;
    purse.payItems(item_id::kMaterialNormal, cost.material).payCoin(cost.coin);
    // This check has to stay ahead of store(), so that a refusal leaves the player's holdings as
    // they were.
    if (purse.isOverdrawn()) return false;

    // Stored before the operation is built, because addTotals has to see the holdings after the
    // payment.
    purse.store();
    Request(NetParams::kCommitEquipOps)
        .stamp()
        .addOperation(operation(target, look, cost))
        .commit();
    return true;
}

void apply(ItemEquip& target, const ItemEquip& look) {
    // A second borrowed look would otherwise be taken for the piece's own.
    target.migrationRestore();
    target.migration(look);
}

bool restore(ItemEquip& target) {
    if (!target.hasBorrowedLook()) return false;

    // The look changes at once, without waiting for a reply. The operation carries neither prices
    // nor totals, as nothing was spent.
    target.migrationRestore();
    Json::Value op;
    op["op"] =
        static_cast<int>(target.isLengend() ? EquipOp::RestoreLegendLook : EquipOp::RestoreLook);
    op["commit_time"] = getCurrentTime();
    name(op, "target", target);
    Request(NetParams::kCommitEquipOps).stamp().addOperation(op).commit();
    return true;
}

}  // namespace vh::equip_migration

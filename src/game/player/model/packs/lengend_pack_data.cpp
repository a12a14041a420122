/*
 * Holds one object for each part of each legend suit, whether locked or gained, and keys it by
 * suit and part id. Loading first makes all pieces anew and then fills in those the data names,
 * passing worn ones to the equipment pack. Buying, exchanging and upgrading check the price
 * against the local model, change that model at once and send a request. Gaining a piece means
 * lifting it from locked to its default level, so the lists and suit checks look at isLock and not
 * at whether an entry exists.
 */
#include "game/player/model/packs/lengend_pack_data.h"

#include <algorithm>

#include "config/table_util.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/shared_map_manager.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/tables/item_lengend_config.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/equip_upgrade.h"
#include "game/player/model/packs/purse.h"
#include "ui/notices/loading_layer.h"

namespace vh {
namespace {

constexpr int kSuitWithRings = 1;
constexpr int kGuideSuit = 5;

/// The columns of another player's worn piece.
enum NeighborColumn {
    // These are indexes into a row, so their order must stay that of the row.
    kSuitColumn,
    kPartColumn,
    kLevelColumn,
    kGemColumn,
    kSlotColumn,
    kLookColumn
};

// EquipmentAndUsed never matches here, whatever the type of the piece.
bool isOfEquipmentTab(BagTab tab, const ItemBase& piece) {
    return tab != BagTab::EquipmentAndUsed && isTypeOfTab(tab, piece.typeId);
}

}  // namespace

// Seven parts for suit 1, five for any other.
int LengendPackData::partsOfSuit(int suitId) {
    return suitId == kSuitWithRings ? kPartCount : EquipPackData::kLookCount;
}

void LengendPackData::initAllLengendItems(const ClassType* heroClass) {
    // The fragments stay: the login gives them before the pieces.
    pieces_.clear();
    guidePieces_.clear();
    exchangedPiece_ = nullptr;

    // Pieces handed out before this call are no longer the ones in the map, so a pointer kept from
    // earlier does not see later changes.
    for (const auto& [suitId, suit] :
         ItemLengendConfig::Instance().getAllOutfitConfigs(heroClass)) {
        for (int partId = 1; partId <= kPartCount; ++partId) {
            pieces_[{suitId, partId}] = ItemLengendEquip::create(suitId, partId, heroClass);
        }
    }
}

void LengendPackData::fromJson(const Json::Value& suits, EquipPackData& equipPack,
                               const ClassType* heroClass) {
    initAllLengendItems(heroClass);

    for (const auto& [suitId, parts] : numberedMembers(suits)) {
        for (const auto& [partId, json] : numberedMembers(parts)) {
            const PiecePtr piece = getLengendItem(suitId, partId);
            // Ids without a piece for this class are skipped.
            if (!piece) continue;

            piece->fromJson(json, suitId, partId);
            if (piece->equipped) equipPack.setEquipLengend(piece->getEquipPos(), piece);
        }
    }
}

void LengendPackData::fromJsonNeighbor(const Json::Value& rows, EquipPackData& equipPack,
                                       const ClassType* heroClass) {
    initAllLengendItems(heroClass);

    for (int index = 0; index < JsonUtil::count(rows); ++index) {
        const Json::Value& row = rows[index];
        const auto number = [&row](int column) {
            // A missing or unreadable cell becomes -1, which matches no piece, so a row without a
            // suit or part is passed over.
            return JsonUtil::asInt(JsonUtil::element(row, column), -1);
        };

        const PiecePtr piece = getLengendItem(number(kSuitColumn), number(kPartColumn));
        if (!piece || !EquipPackData::isSlot(number(kSlotColumn))) continue;

        piece->setLevel(number(kLevelColumn));
        equipPack.setEquipLengend(number(kSlotColumn), piece);
        // The look is taken by position in the list: only the first five rows have theirs applied.
        if (index < EquipPackData::kLookCount) {
            piece->setTransmogrification(JsonUtil::element(row, kLookColumn), heroClass);
        }
    }
}

void LengendPackData::fromFragmentJson(const Json::Value& fragments) {
    // The counts are replaced, not added to, and if a piece is listed twice the later entry
    // stands.
    fragments_.clear();
    for (const Json::Value& entry : JsonUtil::elements(fragments)) {
        const PieceId id(JsonUtil::getInt(entry, "suit_id"), JsonUtil::getInt(entry, "sub_id"));
        fragments_[id] = JsonUtil::getInt(entry, "count");
    }
}

void LengendPackData::release() {
    pieces_.clear();
    fragments_.clear();
    guidePieces_.clear();
    exchangedPiece_ = nullptr;
}

LengendPackData::PiecePtr LengendPackData::getLengendItem(int suitId, int partId) const {
    return entryOr(pieces_, PieceId(suitId, partId));
}

std::array<LengendPackData::PiecePtr, LengendPackData::kPartCount> LengendPackData::getLengendItems(
    int suitId) const {
    std::array<PiecePtr, kPartCount> suit;
    // Part ids start at 1, so part n is at index n - 1. Parts that do not exist are null.
    for (int partId = 1; PiecePtr & piece : suit) piece = getLengendItem(suitId, partId++);
    return suit;
}

int LengendPackData::getLengendItemFragment(int suitId, int partId) const {
    return entryOr(fragments_, PieceId(suitId, partId));
}

void LengendPackData::gainLegendFragmentItem(int suitId, int partId, int count) {
    // A piece without an entry starts from 0.
    fragments_[{suitId, partId}] += count;
}

bool LengendPackData::isLegendItemGained(int suitId, int partId) const {
    const PiecePtr piece = getLengendItem(suitId, partId);
    return piece && !piece->isLock();
}

// Looks at the first partCount parts only. A part that does not exist does not hold the suit back.
bool LengendPackData::areGained(int suitId, int partCount) const {
    const auto suit = getLengendItems(suitId);
    return std::none_of(suit.begin(), suit.begin() + partCount,
                        [](const PiecePtr& piece) { return piece && piece->isLock(); });
}

bool LengendPackData::isLegendGained(int suitId) const {
    return areGained(suitId, kPartCount);
}

// With parts 1 to 5 of suit 2 gained and part 6 locked, the suit is open, but isLegendGained is
// false because it asks for all seven.
bool LengendPackData::isSuitOpen(int suitId) const {
    return areGained(suitId, partsOfSuit(suitId));
}

// Setting the default level is what unlocks the piece. The null for a piece already owned lets
// c2s_buyLengend stop before it stores the payment.
LengendPackData::PiecePtr LengendPackData::gainLegendItem(int suitId, int partId) {
    PiecePtr piece = getLengendItem(suitId, partId);
    if (!piece || !piece->isLock()) return nullptr;

    piece->setLevel(piece->getDefaultLevel());
    return piece;
}

bool LengendPackData::hasLegendCanLevelup() const {
    return std::ranges::any_of(pieces_, [](const auto& entry) {
        const PiecePtr& piece = entry.second;
        // Parts 6 and 7 are left out, even where the player could upgrade them.
        return piece->partId <= EquipPackData::kLookCount && player().canUpgradeEquip(piece.get());
    });
}

// The template can be defined here because it is private and its callers are all below.
template <class Predicate>
ItemList LengendPackData::collectSpare(Predicate wanted) const {
    ItemList items;
    for (const auto& [id, piece] : pieces_) {
        if (!piece->isLock() && !piece->isInEquipPack() && wanted(*piece)) items.push_back(piece);
    }
    return items;
}

// Together with getDecorateableTypeArray this splits the spare plain-state pieces of a tab in two:
// those with a gem are listed here, those without one there.
ItemList LengendPackData::getDismantleableTypeArray(BagTab tab) const {
    return collectSpare([tab](const ItemEquip& piece) {
        return isOfEquipmentTab(tab, piece) && piece.state == ItemEquip::EQUIP_STATE::Plain &&
               piece.hasGemAttached();
    });
}

ItemList LengendPackData::getDecorateableTypeArray(BagTab tab) const {
    return collectSpare([tab](const ItemEquip& piece) {
        return isOfEquipmentTab(tab, piece) && piece.state == ItemEquip::EQUIP_STATE::Plain &&
               !piece.hasGemAttached();
    });
}

ItemList LengendPackData::getWearableTypeArray(BagTab tab) const {
    return collectSpare([tab](const ItemLengendEquip& piece) {
        // A piece with a borrowed look does not match by its exact type, but it can still be
        // listed under a tab that covers its type.
        const bool isExactType = piece.typeId == static_cast<int>(tab) && !piece.hasBorrowedLook();
        return !piece.isInIdentifyPack() && (isExactType || isOfEquipmentTab(tab, piece));
    });
}

LengendPackData::PiecePtr LengendPackData::getGuideLengendItem(int index) {
    // The index is checked before 1 is taken off, so 0 or 8 gives null and does not reach outside
    // the list.
    return LengendOutfitConfig::isPartId(index) ? getGuideLengendItems()[index - 1] : nullptr;
}

const std::vector<LengendPackData::PiecePtr>& LengendPackData::getGuideLengendItems() {
    // The pieces are made on first use and keep the maximum level of that moment until
    // initAllLengendItems or release empties the list. The returned reference is to that same
    // list, so it empties too.
    if (!guidePieces_.empty()) return guidePieces_;

    for (int partId = 1; partId <= kPartCount; ++partId) {
        guidePieces_.push_back(ItemLengendEquip::create(kGuideSuit, partId));
        guidePieces_.back()->setLevel(player().getMaxLevel());
    }
    return guidePieces_;
}

void LengendPackData::c2s_update(ItemLengendEquip& piece, bool toTop) {
    if (piece.isLock()) return;

    upgradeEquipment(piece, toTop,
                     pack_ops::stamped({{"op", EvaluationOp::UpgradeLegend},
                                        {"suit_id", piece.suitId},
                                        {"sub_id", piece.partId}}));
}

void LengendPackData::c2s_buyLengend(const ItemLengendEquip& piece) {
    const Purse purse = Purse().payZeus(piece.getPriceZeus());
    // A negative price stops the purchase, as does a purse that cannot cover it. Both tests come
    // before gainLegendItem, which already changes the model.
    if (piece.getPriceZeus() < 0 || purse.isOverdrawn()) return;
    // A piece already owned is not paid for again: the server refuses it, and the zeus is lost.
    if (!gainLegendItem(piece.suitId, piece.partId)) return;

    // Stored only once the piece has really been unlocked. The reply handler does nothing, so the
    // model stays as it is set here.
    purse.store();
    Request("BuySuit", {{"suit_id", piece.suitId}, {"sub_id", piece.partId}})
        .with(addTotals)
        .tag("c2s_buyLengend")
        .commit({this, &LengendPackData::s2c_buyLengend});
}

void LengendPackData::c2s_exchangeSuit(int suitId, int partId) {
    // Kept as a member so that the screen can still ask for it when the reply comes. It is set
    // before the fragments are counted, so it also changes when the exchange is then turned down
    // for too few.
    exchangedPiece_ = getLengendItem(suitId, partId);
    if (!exchangedPiece_) return;
    if (getLengendItemFragment(suitId, partId) < exchangedPiece_->getFragment()) return;

    // The fragments of a piece already owned are exchanged too: they come back as materials.
    showWaitOverlay();
    Request("ExchangeSuitOfFragment", {{"suit_id", suitId}, {"sub_id", partId}})
        .tag("c2s_exchangeSuit")
        .commit({this, &LengendPackData::s2c_exchangeSuit});
    // The result is ignored because a piece already owned is a valid exchange too.
    gainLegendItem(suitId, partId);
}

/// The fragments that were left over come back as materials.
void LengendPackData::s2c_exchangeSuit(const Reply& reply) {
    hideWaitOverlay();
    EventUtil::postEvent(MyProtocal::Msg_LengendItemFresh);

    BackPackData& bag = *player().getBackpackData();
    // The first item touched goes on the blackboard as the one gained; with no items touched, the
    // old value there stays.
    const std::vector<int> touched = bag.updateJson(reply["item_ops"]);
    if (!touched.empty())
        blackboard().putValue(MyProtocal::kFightGainItem, bag.getItem(touched[0]));

    for (const ItemPtr& item : BackPackData::readRemainItems(reply["remain_items"])) {
        // Only special used items are taken from the remainder; others in the reply are passed
        // over.
        if (item->isSpecialUsed()) bag.pushRemainItem(item);
    }
    // The open backpack shows the piece that the fragments made.
    EventUtil::postEvent(kPieceExchangedEvent);
}

}  // namespace vh

#pragma once

#include <array>
#include <map>

#include "core/net/reply.h"
#include "game/player/model/packs/back_pack_data.h"

namespace vh {

class EquipPackData;

/// Every piece of the hero's legend suits, gained or still locked, and the fragments that make
/// them.
class LengendPackData : public Trackable {
public:
    static constexpr int kPartCount = 7;

    /// Posted when the server has answered an exchange; `getExchangedPiece` says of what.
    static constexpr const char* kPieceExchangedEvent = "lengend_piece_exchanged";

    using PiecePtr = std::shared_ptr<ItemLengendEquip>;

    /// The parts that complete a suit: only the first suit has rings.
    static int partsOfSuit(int suitId);

    /// Makes all pieces anew, locked.
    void initAllLengendItems(const ClassType* heroClass);
    /// The login's "suit". Worn pieces go into `equipPack`.
    void fromJson(const Json::Value& suits, EquipPackData& equipPack, const ClassType* heroClass);
    /// Another player's worn pieces, as rows of [suit, part, level, gem, slot, look].
    void fromJsonNeighbor(const Json::Value& rows, EquipPackData& equipPack,
                          const ClassType* heroClass);
    void fromFragmentJson(const Json::Value& fragments);
    void release();

    /// Null for a piece that does not exist.
    PiecePtr getLengendItem(int suitId, int partId) const;
    std::array<PiecePtr, kPartCount> getLengendItems(int suitId) const;
    int getLengendItemFragment(int suitId, int partId) const;
    void gainLegendFragmentItem(int suitId, int partId, int count);

    bool isLegendItemGained(int suitId, int partId) const;
    bool isLegendGained(int suitId) const;
    bool isSuitOpen(int suitId) const;
    /// Null unless the piece was locked.
    PiecePtr gainLegendItem(int suitId, int partId);
    bool hasLegendCanLevelup() const;

    // Of the pieces that are gained and not worn.
    ItemList getDismantleableTypeArray(BagTab tab) const;
    ItemList getDecorateableTypeArray(BagTab tab) const;
    ItemList getWearableTypeArray(BagTab tab) const;

    /// What the tutorial's hero wears; `index` is 1 to 7.
    PiecePtr getGuideLengendItem(int index);
    const std::vector<PiecePtr>& getGuideLengendItems();

    // Each changes the model and tells the server.
    void c2s_update(ItemLengendEquip& piece, bool toTop);
    void c2s_buyLengend(const ItemLengendEquip& piece);
    void c2s_exchangeSuit(int suitId, int partId);
    void updateLengend(ItemLengendEquip& piece, bool toTop) { c2s_update(piece, toTop); }
    void buyLengend(const ItemLengendEquip& piece) { c2s_buyLengend(piece); }

    const PiecePtr& getExchangedPiece() const { return exchangedPiece_; }

private:
    /// Suit id and part id.
    using PieceId = std::pair<int, int>;

    template <class Predicate>
    ItemList collectSpare(Predicate wanted) const;
    bool areGained(int suitId, int partCount) const;

    void s2c_buyLengend() {}
    void s2c_exchangeSuit(const Reply& reply);

    std::map<PieceId, PiecePtr> pieces_;
    std::map<PieceId, int> fragments_;
    std::vector<PiecePtr> guidePieces_;
    PiecePtr exchangedPiece_;
};

}  // namespace vh

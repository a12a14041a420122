#pragma once

#include <array>

#include "game/items/item_base.h"
#include "game/player/model/packs/pack_ops.h"
#include "util/json_serializable.h"

namespace vh {

class ItemEquip;
class ItemLengendEquip;

/// The bag's tabs. Any other value is the type id of the equipment to list.
enum class BagTab {
    Equipment = 0,
    Consumables = 1,
    EquipmentAndUsed = 2,
    Weapons = 3,
    Armor = 4,
    Rings = 5,
    Gems = 6,
    UnitGems = 7,
};

/// Whether a tab shows items of a type; false for what is no tab.
bool isTypeOfTab(BagTab tab, int typeId);

/// The first thing that keeps a list of rewards out of the bag.
enum class PlaceResult {
    Fits = 0,
    CoinFull = 1,
    UsedItemFull = 2,
    ScrollFull = 3,
    StackFull = 4,
    NoGrid = 5,
};

/// The player's bag: a row of grids of which the first few are open, with at most one stack of each
/// stackable type. Changes happen at once and fill an operation `op`, which the caller sends; a
/// `text` receives it as JSON text. What cannot act returns false and changes nothing. Prices are
/// the callers' to check.
class BackPackData : public JsonSerializable {
public:
    static constexpr int kGridCount = 120;
    static constexpr int kNoGrid = -1;

    static bool isStackable(int typeId);
    static bool isStackable(const ItemBase& item) {
        return !item.extraFlag && isStackable(item.typeId);
    }

    /// The coins that all of an item fetches when it is sold for want of room.
    static int64_t getSaleValue(const ItemBase& item);

    void fromJson(const Json::Value& bag) override;
    /// Applies a reply's "item_ops", and returns the grids that they touched.
    std::vector<int> updateJson(const Json::Value& ops);
    void clear();
    void release() { clear(); }

    // Grids.

    int getOpenCount() const { return openCount_; }
    void setOpenCount(int count);
    /// Null for an empty grid and for what is no grid.
    ItemPtr getItem(int index) const;
    bool checkPosRight(int index) const { return index >= 0 && index < openCount_; }
    int getEmptyCount() const { return openCount_ - getUsedBagCount(); }
    int getUsedBagCount() const;
    int findEmptyIndex() const { return findEmptyIndexWithExclude({}); }
    int findEmptyIndexWithExclude(const std::vector<int>& excluded) const;

    // Lookups.

    ItemPtr findItemByType(int typeId) const;
    bool haveItemByType(int typeId) const { return findItemByType(typeId) != nullptr; }
    /// The grid of the first item with that GUID, or `kNoGrid`.
    int findItemByGuid(const std::string& guid) const;
    /// The grid of that very item, or `kNoGrid`. Items that the client placed itself share the
    /// empty GUID until the next login, so this, not the GUID, tells one of them.
    int findItem(const ItemBase& item) const;
    int querryCountByType(int typeId) const;
    int getSpecialUsedCount(int typeId) const;
    int getUnevaluatedEquip() const;
    std::shared_ptr<ItemEquip> getItemEquipInBags(int typeId, int lookId) const;
    bool canOpenLevelBox() const;

    // Room.

    int findPosCanInsertItemWithCount(int typeId, int count) const;
    bool isItemReachMaxCount(int typeId, int count) const;
    bool canPlaceItemByType(int typeId, int count) const;
    bool canPlaceTwoType(int /*first*/, int /*second*/) const { return getEmptyCount() >= 2; }
    bool canInsertRefreshedShopItem(const ItemBase& item, int count) const;

    // Lists for the screens, in grid order.

    ItemList getTypeArray(BagTab tab) const;
    ItemList getIdentifyArray() const;
    ItemList getRecycleableEquip() const;
    ItemList getDiamantleableEquips() const;
    ItemList getDecorateableEquips() const;
    /// Both bounds are left out.
    ItemList getAllGems(int low, int high, int except) const;
    ItemList getComposeableGems(int low, int high) const;

    // Changes that the server learns of from whatever caused them.

    void addItem(const ItemPtr& item, int index);
    ItemPtr removeItem(int index);
    ItemPtr fetchItem(int index, bool destroy);
    void setItemCntWithTypeId(int typeId, int count);
    void useItemByType(int typeId, int count);
    void markItemAsNew(const std::string& guid);
    void removeLevelBox();
    void achievementCheckNewItem(const ItemBase& item);

    // Changes that give one item operation, for a larger operation to carry.

    /// `kNoGrid` stands for the first empty grid.
    bool insertItem(const ItemPtr& item, int index, Json::Value& op, std::string* text = nullptr);
    /// Returns the stack; null when it is full or finds no grid.
    ItemPtr insertUsedItemByTypeID(int typeId, int count, Json::Value& op,
                                   std::string* text = nullptr);
    bool insertSpecialUsedItemByTypeID(int typeId, int count, Json::Value& op,
                                       std::string* text = nullptr);
    bool insertGemItemByTypeID(int typeId, Json::Value& op, std::string* text = nullptr);
    bool reduceItemByTypeID(int typeId, int count, OpList& ops);
    bool useUsedItemBytTypeIDinMap(int typeId, Json::Value& op);

    // Housekeeping: "CommitBagOps".

    bool sellItem(int index, Json::Value& op, int count);
    bool swapItem(int first, int second, Json::Value& op, std::string* text = nullptr);
    /// The zeus that the next `count` grids cost.
    int getExpansionPrice(int count) const;
    /// Despite its name it is paid in zeus.
    bool expansionGridByCoin(int count, Json::Value& op);
    bool expansionGridByZeus(int count, Json::Value& op);
    /// False when nothing has moved, and there is nothing to send.
    bool rearrange(Json::Value& op);

    // Gems: "CommitBagOps". `gem` is a stack of the bag.

    bool composeGem(const ItemPtr& gem, Json::Value& op, ItemPtr& produced, bool all);
    /// The guide's gem is not used up.
    bool decorate(ItemEquip& equip, const ItemPtr& gem, Json::Value& op, bool guide);
    bool dismantle(ItemEquip& equip, Json::Value& op);
    bool replaceGem(ItemEquip& equip, const ItemPtr& gem, Json::Value& op);
    bool canCancelDecorate(const ItemEquip& equip) const;

    // The money side of the blacksmith's work: "CommitEvaluationOps". The piece is in its work
    // slot already, and its state and time are the blacksmith's to change.

    using EquipPtr = std::shared_ptr<ItemEquip>;

    /// The piece has moved to its work slot already; `bagGrid` is where it lay in the bag.
    bool identifyEquip(const EquipPtr& equip, Json::Value& op, std::string* text = nullptr,
                       int bagGrid = kNoGrid);
    bool identifyCancel(const EquipPtr& equip, Json::Value& op, std::string* text = nullptr);
    bool identifySpeedup(const EquipPtr& equip, Json::Value& op, std::string* text = nullptr);
    bool identifyUnlockSlot(int slot, Json::Value& op, std::string* text = nullptr);
    bool recycleEquip(const EquipPtr& equip, Json::Value& op, std::string* text = nullptr,
                      int bagGrid = kNoGrid);
    bool recycleCancel(const EquipPtr& equip, Json::Value& op, std::string* text = nullptr);
    bool recycleSpeedup(const EquipPtr& equip, Json::Value& op, std::string* text = nullptr);
    bool composeEquip(const EquipPtr& equip, Json::Value& op);
    /// Leaves the piece in its slot.
    bool composeEquipCancel(const EquipPtr& equip, Json::Value& op);
    bool composeEquipSpeedup(const EquipPtr& equip, Json::Value& op);
    bool canCancelComposeEquip(const EquipPtr& equip) const;

    // Rewards. Equipment and treasures of a list move into the bag themselves, which shares them
    // from then on; of the other kinds only the amount is taken.

    PlaceResult checkPlaceItems(const ItemList& items, bool ignoreCoin = false) const;
    /// Those of the items that would not fit.
    ItemList getPackageArrangeItems(const ItemList& items) const;

    /// All of them or none. `produce` receives an entry for each.
    bool insertItems(const ItemList& items, Json::Value& produce);
    /// The caller takes the treasure itself out of the bag.
    bool insertTreasureItems(const ItemList& items, Json::Value& op, const std::string& guid);
    bool insertMailItems(const ItemList& items, Json::Value& op, int serial);
    bool insertAdsBoxItems(const ItemList& items, Json::Value& op);
    bool insertMapOrLvlItems(const ItemList& items, Json::Value& op, bool isLevel, int value);

    /// Never refuses: what does not fit is sold or dropped. `op` is one of "CommitMapOps".
    void insertMapTaskRewardItems(const ItemList& items, Json::Value& op, bool sellWhenFull);
    /// `consumed` says that the entry is used up or has moved, and must leave the shop's stock.
    bool insertRefreshedShopItem(const ItemPtr& entry, int count, Json::Value& op, bool& consumed);

    // Overflow: what the server keeps until there is room. It knows each by the item's `note`.

    /// The items of a reply's "remain_items".
    static ItemList readRemainItems(const Json::Value& remainItems);
    /// An item without a `note` waits under its GUID.
    void pushRemainItem(const ItemPtr& item);
    ItemList getandremoveRemainItem();
    bool hasRemainItems() const { return !remainItems_.empty(); }
    /// Places or sells one, and fills a whole request for the commit queue.
    bool insertItemByRemain(const ItemPtr& item, Json::Value& request, bool sellWhenFull);

    void setRemainNotify(std::string text) { remainNotify_ = std::move(text); }
    std::string getAndClearRemainNotify();

    /// The gifts for reaching the levels 3, 6 and 2, in that order; null where the login gave none.
    const ItemList& getLevelBonusItems() const { return levelBonusItems_; }
    void loadLevelBonusItem(const Json::Value& items);
    bool isLevelBounsItem(const ItemBase* item) const;

private:
    struct MissionTally;

    template <class Predicate>
    ItemList collect(Predicate wanted) const;

    bool openGrids(int count, int price, Json::Value& op);

    /// A new stack in the first empty grid; null without one.
    ItemPtr openStack(int typeId, int count);
    /// Adds to the type's stack, up to its limit, or opens one. Gives the item operation, or null.
    Json::Value addToStack(int typeId, int count);
    /// The same, but a new stack waits for the server to name it.
    Json::Value addUnnamed(int typeId, int count);
    /// A stack that is used up leaves the bag. Gives the item operation, without the GUID.
    Json::Value takeFromStack(const ItemPtr& stack, int count);
    /// Gives the item operation, or null when the bag is full.
    Json::Value placeAsNew(const ItemPtr& item);

    /// Moves a piece from its work slot to the first empty grid, and refunds the work.
    bool cancelWork(const EquipPtr& equip, int price, const char* pattern, Json::Value& op,
                    std::string* text);
    /// Gives the item operation; null when there are none.
    Json::Value addMaterial(int typeId, int count);

    bool holds(const ItemPtr& item) const;
    bool hasRoomForGem(int typeId, const ItemBase& source, int taken) const;
    Json::Value giveGems(const ItemPtr& stack, int count);
    Json::Value receiveGem(int typeId);

    PlaceResult reserveRoom(const ItemBase& item, std::vector<int>& reserved) const;
    int countMissingMaterialGrids(const ItemList& items) const;
    Json::Value takeReward(const ItemPtr& item);
    Json::Value takeLegendReward(const ItemLengendEquip& piece);
    void takeMissionReward(const ItemPtr& item, MissionTally& tally);
    void takeMissionStack(const ItemBase& item, MissionTally& tally);
    bool insertRewardsOf(Json::Value header, const ItemList& items, Json::Value& op);

    Json::Value placeOverflow(const ItemPtr& item, int grid);
    Json::Value placeLevelBonus(const ItemPtr& item, int grid);

    std::array<ItemPtr, kGridCount> grids_;
    int openCount_ = 0;
    ItemList remainItems_;
    std::string remainNotify_;
    ItemList levelBonusItems_;
};

}  // namespace vh

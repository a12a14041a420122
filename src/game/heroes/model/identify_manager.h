#pragma once

#include <map>
#include <memory>

#include "core/net/reply.h"
#include "game/heroes/model/blacksmith_prices.h"
#include "game/items/item_base.h"
#include "util/weak_ptr.h"

namespace vh {

class ItemGem;
class ItemUnknownEquip;

/// The blacksmith's work slots and their clock. It changes only the local items: whoever starts,
/// cancels or finishes a work commits the matching operation.
class IdentifyManager : public BlacksmithPrices, public Trackable {
public:
    using EquipPtr = std::shared_ptr<ItemEquip>;

    static IdentifyManager* getInstance();

    /// Fills the slots from the identify pack.
    void refresh();
    void release() {
        slots_.clear();
        unanswered_.clear();
    }

    void update(float dt);
    void appEnterForeground(int seconds) { update(static_cast<float>(seconds)); }

    // Slots. The bought ones count up from 0, those on trial down from -1.

    /// The ten cells of the work grid, null where empty: the bought slots, then those on trial.
    ItemList getIdentifyingEquip() const;
    /// -1 is both "none" and the first trial slot, so ask `getIdentifyingEmptySlotNum` first.
    int getIdentifyingEmptySlot() const;
    int getIdentifyingEmptySlotNum() const;
    int getIdentifyingLockSlotNum() const;
    /// 0 for an item that is in none.
    int getIdentifyingItemSlot(const ItemBase* item) const;

    bool isIdentifying() const;
    bool hasUnFetchedItem() const;
    bool hasUnFetchedEquip() const;
    bool hasUnFetchedGem() const;

    // Work. Starting one needs a free slot.

    void identifyItem(const EquipPtr& equip);
    void identifyComplete(const EquipPtr& equip, int bagIndex);
    void cancelIdentify(const EquipPtr& equip);
    void speedupIdentify(const EquipPtr& equip);

    void recycleItem(const EquipPtr& equip);
    void recycleComplete(const EquipPtr& equip);
    void cancelRecycle(const EquipPtr& equip);
    void speedupRecycle(const EquipPtr& equip);

    /// Returns the placeholder that stands in the slot for the piece to come.
    EquipPtr composeEuip(const ItemEquip& pattern);
    void composeEuipComplete(const EquipPtr& placeholder);
    void cancelComposeEuip(const EquipPtr& placeholder) { composeEuipComplete(placeholder); }
    void speedupComposeEuip(const EquipPtr& placeholder);

    /// For the report of a work's start, which the camp's batch carries: the server's countdown
    /// begins as the report arrives, so the time for which a failed transfer held it back is
    /// added to the game's, ended already or not.
    ReplyCallback onStartAnswered(const EquipPtr& equip);

    // What the screens may offer.

    static ItemList getUnidentifiedEquip();
    static ItemList getRecycleableEquip();
    static ItemList getAllGems(int fromType, int toType, int excludedType);
    static ItemList getAllGemsForDecorate(const ItemEquip& equip, int excludedType);
    static ItemList getWaredEquipsForDecorate(const ItemGem& gem);
    static ItemList getDecorateableUnits(int excludedGemType);
    /// One for each type and colour that can be forged, at the player's level.
    ItemList getUnknownEquipTemplates();

private:
    ItemPtr itemIn(int slot) const;
    std::vector<int> emptySlots() const;
    bool anyItem(bool (*matches)(const ItemBase&)) const;

    void occupy(const EquipPtr& equip, int seconds);
    void takeFromBag(const EquipPtr& equip, int seconds);
    void vacate(const ItemBase& item);

    /// A work whose start is unanswered, and the time that its countdown has run past its end.
    struct Unanswered {
        std::weak_ptr<ItemEquip> work;
        float overrun = 0;
    };
    void forgetStart(const ItemEquip& equip);
    void startAnswered(const std::weak_ptr<ItemEquip>& work, const Reply& reply);

    std::map<int, ItemPtr> slots_;  // Only the occupied ones.
    std::vector<Unanswered> unanswered_;
    ItemList templates_;
};

}  // namespace vh

#pragma once

#include <map>

#include "game/items/item_base.h"
#include "util/json_serializable.h"

namespace vh {

/// The items in the blacksmith's work slots. Each has its slot as its `posIndex`.
class IdentifyPackData : public JsonSerializable {
public:
    /// Slots 0 to 9 are bought; -1 and -2 are lent for a free trial.
    static constexpr int kSlotCount = 10;
    static constexpr int kTrialSlotCount = 2;

    void fromJson(const Json::Value& items) override;
    /// The equipment being forged: an array by slot, or an object by slot number.
    void fromJsonComposeEquip(const Json::Value& works);
    void release() { slots_.clear(); }

    void addItem(const ItemPtr& item, int slot);
    void addLegendEquip(const ItemPtr& item, int slot) { addItem(item, slot); }
    ItemPtr removeItem(int slot);

    ItemPtr getItem(int slot) const;
    ItemPtr findItemByGuid(const std::string& guid) const;
    /// In slot order.
    ItemList getIdentifyArray() const;

private:
    std::map<int, ItemPtr> slots_;
};

}  // namespace vh

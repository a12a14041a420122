#pragma once

#include "config/accum_item_data.h"
#include "game/items/item_base.h"

namespace vh {

/// A chest with its contents. It is also where the server's reward lists become items.
class ItemTreasure : public ItemBase {
public:
    /// An empty chest.
    static std::shared_ptr<ItemTreasure> create(int typeId);
    /// From a bag or reward object, with the items of its "content".
    static std::shared_ptr<ItemTreasure> createItemTreasureFromJson(const Json::Value& object);
    /// A mine's yield: "main" and "sub".
    static std::shared_ptr<ItemTreasure> createItemTreasureFromJsonInMine(
        const Json::Value& object);
    /// A pick-up of the world map: "data".
    static std::shared_ptr<ItemTreasure> createItemTreasureFromJsonInMap(const Json::Value& object);

    /// The items of an array of reward objects; a shop's list also has prices.
    static ItemList getTreasureItemsFromJson(const Json::Value& list, bool shopList = false);
    /// Null when the object makes no item.
    static ItemPtr getTreasureItemFromJson(const Json::Value& object);
    static ItemList getItemBaseVecFromT0T1T2(const std::vector<AccumItemData>& rewards);

    /// `RewardKind::None` for null and for the kinds that have no code.
    static RewardKind getTreasueItemTypeByItem(const ItemBase* item);

    ItemList contents;
    /// A mine's extra yield.
    ItemList subContents;
};

}  // namespace vh

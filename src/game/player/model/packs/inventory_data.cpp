/*
 * Reads the bag size, the smithy size, both shops and the trial from the login data, and filters
 * what the shops offer. A missing size keeps its present value.
 */
#include "game/player/model/packs/inventory_data.h"

#include "game/items/kinds/item_legend_fragment.h"
#include "game/items/kinds/item_treasure.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/lengend_pack_data.h"

namespace vh {

void InventoryData::fromJson(const Json::Value& inventory) {
    if (!inventory.isObject()) return;

    bagNum_ = JsonUtil::getInt(inventory, "bag_num", bagNum_);
    evaluationNum_ = JsonUtil::getInt(inventory, "evaluation_num", evaluationNum_);
    shop_.fromJson(inventory["shop_refresh"]);
    leagueShop_.fromJson(inventory["league_shop_refresh"]);

    player().getBackpackData()->setOpenCount(bagNum_);
    // The trial comes after evaluationNum_ is set, since its fromJson works out the lent slots
    // from the player's evaluation number.
    freeIdentify_.fromJson(inventory["evaluation_trial"]);
}

void InventoryData::Shop::fromJson(const Json::Value& shop) {
    freeRefreshes = JsonUtil::getInt(shop, "free");
    restock(JsonUtil::member(shop, "items"));
}

void InventoryData::Shop::restock(const Json::Value& items) {
    stock = ItemTreasure::getTreasureItemsFromJson(items, true);
}

// Filters a copy, so the stock itself keeps the fragments that are hidden here. Items that are not
// legend fragments fail the cast and stay on offer.
ItemList InventoryData::Shop::onOffer() const {
    const LengendPackData* legends = player().getLengendpackData();

    ItemList offers = stock;
    std::erase_if(offers, [legends](const ItemPtr& item) {
        const auto* fragment = dynamic_cast<const ItemLegendFragment*>(item.get());
        return fragment && legends->isLegendItemGained(fragment->suitId, fragment->partId);
    });
    return offers;
}

}  // namespace vh

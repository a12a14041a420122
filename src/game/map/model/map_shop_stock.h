#pragma once

#include <vector>

#include "game/items/item_base.h"

namespace vh {

class shopOperation;

/// One thing on a map shop's shelves: a kind of consumable, or a single piece of equipment.
struct MapShopGood {
    /// Of a consumable, the catalogue's prototype.
    ItemPtr item;
    int stock = 0;
    int price = 0;
    bool costsZeus = false;
};

/// What a map shop has on offer, and the buying of it. A purchase changes the player at once, and
/// travels with the map's next commit.
class MapShopStock {
public:
    static constexpr int kSalePercent = 50;
    /// Half of the price, rounded up.
    static int getSaleOffPrice(int price) { return (price + 1) / 2; }

    /// Consumables grow back only between two visits.
    explicit MapShopStock(int shopId);

    /// The consumables, then the equipment. Null for an empty place.
    const MapShopGood* at(int index) const;

    // Both are false, and change nothing, when the bag has no room. The price is the caller's to
    // check.
    bool buyUsed(int index);
    bool buyEquipment(int index);

private:
    void refreshUsedFromServer();
    void addEquipment();
    static void payAndReport(const MapShopGood& good, shopOperation& operation);

    int shopId_;
    std::vector<MapShopGood> goods_;
};

}  // namespace vh

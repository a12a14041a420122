#pragma once

#include "game/items/item_base.h"

namespace vh {

/// What the shop's three tabs offer, priced for today. Each call makes new items, which the shop
/// keeps while it is open.
namespace shop_goods {

/// The goods of a pack of materials.
inline constexpr int kMaterialPack = 50;

/// Potions, tools, gems, boss tokens and slot tickets. Discounted goods come first, the last
/// discounted at the front.
ItemList usedItems();
/// The spells that can be bought, then the scrolls that the player has a record of.
ItemList spells();
/// The season pass, the eight zeus packs and the four coin packs, in the order of their cards.
ItemList premiumPacks();

/// A price under a running shop-price operation, never below 1.
int withShopOperation(int price);

/// The change that the running shop-price operation makes to the prices, in percent; 0 without
/// one. The prices of a list stand while it holds.
int shopSalePercent();
/// Prices again, in place, the goods or spells of a list that `usedItems` or `spells` made: a sale
/// of the shop that began or ended since changes them.
void reprice(const ItemList& goods);

}  // namespace shop_goods

}  // namespace vh

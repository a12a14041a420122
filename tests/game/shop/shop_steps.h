#pragma once

#include "game/shop/dialog/shop_dialog.h"
#include "game/shop/goods/shop_normal_grid.h"
#include "game/shop/goods/shop_normal_item.h"

// Steps that the tests of the shop take.

namespace vh::test {

/// The shop's cell of the goods of that type, or null.
inline ShopNormalItem* cellOf(ShopDialog& shop, int typeId) {
    const ItemList goods = shop.getGoodsGrid()->getData();
    for (int index = 0; index < std::ssize(goods); ++index) {
        if (goods[index]->typeId == typeId) return shop.getGoodsGrid()->ItemAtIndex(index);
    }
    return nullptr;
}

}  // namespace vh::test

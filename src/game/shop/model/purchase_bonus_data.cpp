/*
 * Builds the picture, text and count of a bonus line, either from a reward's numbers or from a
 * finished item.
 */
#include "game/shop/model/purchase_bonus_data.h"

#include "game/items/item_base.h"

namespace vh {

PurchaseBonusData PurchaseBonusData::of(const AccumItemData& reward) {
    return {ItemBase::getImageDataByT0T1T2(reward, true), ItemBase::getItemNameByT0T1T2(reward),
            ItemBase::getItemCountByT0T1T2(reward)};
}

PurchaseBonusData PurchaseBonusData::of(const ItemBase& item) {
    const ImageData* picture = ItemBase::getImageData(item.typeId, item.lookId);
    // The item's own icon stands in when the lookup by type and look finds none.
    return {picture ? picture : item.iconImage, item.name, item.count};
}

}  // namespace vh

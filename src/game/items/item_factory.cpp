/*
 * Picks the class that makes an item, either from a bag object's "item_type" or from a bare type
 * id. Both routes fall through to getSpecialUsedById, whose switch covers 1901 to 1907 and turns
 * other ids into null, so callers have to expect null. A bag object brings its count along, while
 * a bare id yields a counted item with a count of 0.
 */
#include "game/items/equipment/item_equip.h"
#include "game/items/kinds/counted_items.h"
#include "game/items/kinds/item_gem.h"
#include "game/items/kinds/item_treasure.h"
#include "game/items/kinds/usable_items.h"
#include "util/json_util.h"

namespace vh {
namespace {

/// These ranges leave out the ends that the kinds' predicates include.
ItemPtr createByType(const Json::Value& item, const ClassType* heroClass) {
    const int typeId = JsonUtil::getInt(item, "item_type");
    const auto within = [typeId](int first, int last) { return typeId >= first && typeId <= last; };

    // The ranges do not overlap, so the order of these tests does not decide the kind. Type 305 is
    // a gem, while 1700 matches none of them and ends as null.
    if (ItemBase::isEquip(typeId)) return ItemEquip::createItemEquipFromJson(item, heroClass);
    if (within(201, 226)) return ItemUsed::createItemUsedFromJson(item);
    if (ItemBase::isGemItem(typeId)) return ItemGem::createItemGemFromJson(item);
    if (within(1501, 1699)) return ItemTreasure::createItemTreasureFromJson(item);
    if (within(1701, 1798)) return ItemLevelBox::createItemLevelBoxFromJson(item);
    if (within(1801, 1898)) return ItemSummonBoss::createItemmSummonBossFromJson(item);
    if (typeId == item_id::kZeus) return ItemZeus::createItemZeusFromJson(item);
    if (typeId == item_id::kCoin) return ItemCoin::createItemCoinFromJson(item);
    return ItemBase::getSpecialUsedById(typeId, &item);
}

template <class Kind>
ItemPtr createCounted(const Json::Value* item) {
    return item ? Kind::createFromJson(*item) : Kind::create();
}

}  // namespace

ItemPtr ItemBase::createItemFromJson(const std::string& guid, const Json::Value& item,
                                     const ClassType* heroClass) {
    ItemPtr created = createByType(item, heroClass);
    // Set last, so that it replaces any guid that the kind's own factory may have given.
    if (created) created->guid = guid;
    return created;
}

ItemPtr ItemBase::createGemLikeItemByTypeID(int typeId) {
    if (isGemItem(typeId)) return ItemGem::createItemGemByTypeID(typeId);
    if (isSummonBossItem(typeId)) return ItemSummonBoss::createItemSummonBossByTypeID(typeId);
    if (isUsedItem(typeId)) return ItemUsed::createItemUsedByTypeID(typeId);
    // Equipment, chests and level boxes also get here and come out as null; 1905 gives skill souls
    // with a count of 0.
    return getSpecialUsedById(typeId);
}

ItemPtr ItemBase::getSpecialUsedById(int typeId, const Json::Value* item) {
    switch (typeId) {
        case item_id::kSoldierSoul: return createCounted<ItemSoldierSoul>(item);
        case item_id::kMaterialNormal: return createCounted<ItemMaterialNormal>(item);
        case item_id::kMaterialCore: return createCounted<ItemMaterialCore>(item);
        case item_id::kSlotCoin: return createCounted<ItemSlotCoin>(item);
        case item_id::kSkillSoul: return createCounted<ItemSkillSoul>(item);
        case item_id::kPetSkillSoul: return createCounted<ItemPetSkillSoul>(item);
        case item_id::kLeagueCoin: return createCounted<ItemLeagueCoin>(item);
        default: return nullptr;
    }
}

}  // namespace vh

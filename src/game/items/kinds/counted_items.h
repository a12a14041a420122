#pragma once

#include "game/items/item_base.h"

namespace vh {

/// A soul, material or coin that lies in the bag as one stack without a real limit.
class CountedItem : public ItemBase {
protected:
    /// Without a bag object the count is 0.
    CountedItem(int type, const Json::Value* item);
};

/// The kinds differ in nothing but their type id.
template <int kTypeId>
class CountedItemOf : public CountedItem {
public:
    static std::shared_ptr<CountedItemOf> create() {
        return std::make_shared<CountedItemOf>(nullptr);
    }
    static std::shared_ptr<CountedItemOf> createFromJson(const Json::Value& item) {
        return std::make_shared<CountedItemOf>(&item);
    }

    explicit CountedItemOf(const Json::Value* item) : CountedItem(kTypeId, item) {}
};

using ItemSoldierSoul = CountedItemOf<item_id::kSoldierSoul>;
using ItemMaterialNormal = CountedItemOf<item_id::kMaterialNormal>;
using ItemMaterialCore = CountedItemOf<item_id::kMaterialCore>;
using ItemSlotCoin = CountedItemOf<item_id::kSlotCoin>;
using ItemSkillSoul = CountedItemOf<item_id::kSkillSoul>;
using ItemPetSkillSoul = CountedItemOf<item_id::kPetSkillSoul>;
using ItemLeagueCoin = CountedItemOf<item_id::kLeagueCoin>;

/// An amount of coins.
class ItemCoin : public ItemBase {
public:
    /// No coins yet, and the large icon.
    static std::shared_ptr<ItemCoin> create();
    static std::shared_ptr<ItemCoin> createItemCoinFromJson(const Json::Value& item);

    ItemCoin(int amount, bool largeIcon);
};

/// An amount of the premium currency.
class ItemZeus : public ItemBase {
public:
    /// No zeus yet, and the large icon.
    static std::shared_ptr<ItemZeus> create();
    static std::shared_ptr<ItemZeus> createItemZeusFromJson(const Json::Value& item);

    ItemZeus(int amount, bool largeIcon);
};

}  // namespace vh

/*
 * Builds the stackable souls, materials and coins, settling the count in the constructor before
 * the icon and texts are made. Items made without JSON start at 0, and coins and zeus then take
 * the large icon; from JSON, an absent amount becomes 1.
 */
#include "game/items/kinds/counted_items.h"

#include "util/json_util.h"

namespace vh {

CountedItem::CountedItem(int type, const Json::Value* item) : ItemBase(type) {
    count = 0;
    maxCount = MAX_GEM_COUNT;

    if (item) {
        // Four of the kinds also come as rewards, which say "num" in place of "count".
        const bool readsNum = isSoldierSoul(type) || isMaterialCore(type) || isSkillSoul(type) ||
                              type == item_id::kSlotCoin;
        // Only a fallback, since readStack replaces it when "count" is present: a soldier soul
        // with "num" 5 gets 5, but 8 if "count" 8 is there too.
        count = readsNum ? JsonUtil::getInt(*item, "num", 1) : 1;
        readStack(*item);
    }
    // Runs inside the constructor, where virtual calls do not reach the overrides of derived
    // classes.
    initIconAndTexts();
}

ItemCoin::ItemCoin(int amount, bool largeIcon) : ItemBase(item_id::kCoin) {
    count = amount;
    initIconAndTexts(nullptr, largeIcon);
}

std::shared_ptr<ItemCoin> ItemCoin::create() {
    return std::make_shared<ItemCoin>(0, /*largeIcon=*/true);
}

std::shared_ptr<ItemCoin> ItemCoin::createItemCoinFromJson(const Json::Value& item) {
    return std::make_shared<ItemCoin>(JsonUtil::getInt(item, "num", 1), /*largeIcon=*/false);
}

ItemZeus::ItemZeus(int amount, bool largeIcon) : ItemBase(item_id::kZeus) {
    count = amount;
    initIconAndTexts(nullptr, largeIcon);
}

std::shared_ptr<ItemZeus> ItemZeus::create() {
    return std::make_shared<ItemZeus>(0, /*largeIcon=*/true);
}

std::shared_ptr<ItemZeus> ItemZeus::createItemZeusFromJson(const Json::Value& item) {
    return std::make_shared<ItemZeus>(JsonUtil::getInt(item, "num", 1), /*largeIcon=*/false);
}

}  // namespace vh

/*
 * Turns rewards into items, from either JSON objects or short triples, and tells the reward kind
 * of an existing item. getTreasureItemsFromJson goes through getTreasureItemFromJson to
 * createFromObject, while getItemBaseVecFromT0T1T2 calls createFromTriple; kinds that need just an
 * id and a count meet in createStack. A chest's contents are read by the same functions, so chests
 * can nest. A reward that yields no item comes back from the creators as null and is left out of
 * the lists.
 */
#include "game/items/kinds/item_treasure.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/equipment/item_unknown_equip.h"
#include "game/items/item_host.h"
#include "game/items/kinds/counted_items.h"
#include "game/items/kinds/item_gem.h"
#include "game/items/kinds/item_legend_fragment.h"
#include "game/items/kinds/shown_rewards.h"
#include "game/items/kinds/usable_items.h"
#include "game/items/tables/item_lengend_config.h"
#include "util/json_util.h"
#include "util/log.h"

namespace vh {
namespace {

ItemPtr withCount(ItemPtr item, int count) {
    // Lets null through, so a creator that finds no item can be wrapped without a check.
    if (item) item->count = count;
    return item;
}

/// The kinds that objects and triples describe alike: by an id and a count.
ItemPtr createStack(RewardKind kind, int id, int count) {
    switch (kind) {
        case RewardKind::UsedItem:
            // The stack limit applies to used items alone; the other kinds keep the full count.
            return withCount(ItemUsed::createItemUsedByTypeID(id),
                             std::min(count, ItemUsed::kStackLimit));
        case RewardKind::SpellScroll: {
            auto scroll = ItemSkill::createItemSkillByTypeID(id);
            scroll->setIsScrollSkill(true);
            return withCount(scroll, count);
        }
        case RewardKind::Gem: return withCount(ItemGem::createItemGemByTypeID(id), count);
        case RewardKind::SummonBoss:
            return withCount(ItemSummonBoss::createItemSummonBossByTypeID(id), count);
        // Made without a bag object, the item starts with a count of 0, which `count` replaces.
        case RewardKind::SpecialUsed: return withCount(ItemBase::getSpecialUsedById(id), count);
        default: return nullptr;
    }
}

ItemPtr createLegendPiece(int suitId, int partId) {
    // An id that is no part of a suit gives null, and no piece is made for it.
    if (!LengendOutfitConfig::isPartId(partId)) return nullptr;

    auto piece = ItemLengendEquip::create(suitId, partId);
    piece->level = piece->getDefaultLevel();
    return piece;
}

ItemPtr createFragments(int suitId, int partId, int count) {
    if (!LengendOutfitConfig::isPartId(partId)) return nullptr;

    return withCount(ItemLegendFragment::create(suitId, partId), count);
}

/// The server has not rolled the piece yet, so a placeholder of its colour shows the promise.
ItemPtr createRandomEquipment(int color) {
    // The quality is held between white (0) and purple (4), so a reward of 5 shows as purple.
    auto item = ItemUnknownEquip::createUnknownEquipByType(
        item_id::kWeapon, ItemHost::current().getLevel(),
        std::clamp(color, item_color::kWhite, item_color::kPurple));
    item->iconImage = &image_ui_random_equip;
    item->iconName = item->iconImage->name;
    item->name = item->baseName = tr("random_equip_name");
    item->desc = tr("random_equip_dis");
    return item;
}

ItemPtr createExperience(CurrencyKind kind, int amount) {
    if (kind == CurrencyKind::Exp) return ItemExp::create(amount);
    if (kind < CurrencyKind::FirstPetExp || kind > CurrencyKind::LastPetExp) return nullptr;

    // The last digit of the currency kind selects the sort of pet experience: a kind ending in 3
    // passes 3.
    return ItemPetExp::create(amount, static_cast<int>(kind) % 10);
}

ItemPtr createCurrencyFromObject(const Json::Value& object) {
    const auto kind = static_cast<CurrencyKind>(JsonUtil::getInt(object, "money_type"));
    const int amount = JsonUtil::getInt(object, "num");

    switch (kind) {
        // Coins and zeus read "num" themselves, taking a missing one as 1, so `amount` is not used
        // for them.
        case CurrencyKind::Coin: return ItemCoin::createItemCoinFromJson(object);
        case CurrencyKind::Zeus: return ItemZeus::createItemZeusFromJson(object);
        case CurrencyKind::SlotCoin: return withCount(ItemSlotCoin::create(), amount);
        case CurrencyKind::HealerPoint: return ItemHealerPoint::create(amount);
        default: return createExperience(kind, amount);
    }
}

ItemPtr createCurrencyFromTriple(CurrencyKind kind, int amount) {
    switch (kind) {
        // The items of these four cases start with a count of 0, and createFromTriple sets the
        // amount afterwards. Coins and zeus made this way have the large icon, unlike those from
        // an object.
        case CurrencyKind::Coin: return ItemCoin::create();
        case CurrencyKind::Zeus: return ItemZeus::create();
        case CurrencyKind::Material: return ItemMaterialNormal::create();
        case CurrencyKind::SlotCoin: return ItemSlotCoin::create();
        default: return createExperience(kind, amount);
    }
}

ItemPtr createFromObject(const Json::Value& object) {
    const auto number = [&object](const char* key) { return JsonUtil::getInt(object, key); };
    const auto kind = static_cast<RewardKind>(JsonUtil::getInt(object, "type", -1));
    const int count = JsonUtil::getInt(object, "num", 1);

    switch (kind) {
        case RewardKind::SpellScroll: return createStack(kind, number("spell_id"), count);
        case RewardKind::Equipment: return ItemEquip::createItemEquipFromJson(object);
        case RewardKind::Currency: return createCurrencyFromObject(object);
        case RewardKind::Treasure: return ItemTreasure::createItemTreasureFromJson(object);
        case RewardKind::Soldier: return ItemSoldier::createItemSoldierFromJson(object);
        case RewardKind::LegendPiece: return createLegendPiece(number("suit_id"), number("sub_id"));
        case RewardKind::Pet:
            if (number("pet_type") == 0) return nullptr;
            return ItemPet::create(number("pet_type"), number("pet_id"));
        case RewardKind::LegendFragment:
            return createFragments(number("suit_id"), number("sub_id"), count);
        // Used items, gems, boss tokens and special items land here; for a kind that createStack
        // does not know, the result is null.
        default: return createStack(kind, number("item_type"), count);
    }
}

ItemPtr createFromTriple(const AccumItemData& reward) {
    const int id = reward.t1;
    const int count = reward.t2;

    switch (reward.kind()) {
        // For equipment t2 is the quality and not a count: 3 gives a gold placeholder, whose own
        // count is left as made.
        case RewardKind::Equipment: return createRandomEquipment(count);
        case RewardKind::Currency:
            return withCount(createCurrencyFromTriple(static_cast<CurrencyKind>(id), count), count);
        case RewardKind::Treasure: return withCount(ItemTreasure::create(id), count);
        case RewardKind::Soldier: return withCount(ItemSoldier::create(id), count);
        // For both legend kinds t1 and t2 are suit and part. That leaves no number for an amount,
        // so fragments get a count of 1.
        case RewardKind::LegendPiece: return createLegendPiece(reward.t1, reward.t2);
        case RewardKind::Pet: return ItemPet::create(id, 0);
        case RewardKind::LegendFragment: return createFragments(reward.t1, reward.t2, 1);
        default: return createStack(reward.kind(), id, count);
    }
}

void readShopPrice(const Json::Value& price, ItemBase& item) {
    item.inShop = true;
    // Copies the count, so the item needs its final count before this runs.
    item.shopStock = item.count;
    item.shopPrice = JsonUtil::getInt(price, "v");
    item.shopUseZeus = JsonUtil::getInt(price, "use_zeus") == 1;

    item.shopPriceByLevel = JsonUtil::has(price, "level");
    // Without a "level" in the price, shopLevel keeps its earlier value, which is -1 on a new
    // item.
    if (item.shopPriceByLevel) item.shopLevel = JsonUtil::getInt(price, "level");
}

template <class... Kinds>
bool isOneOf(const ItemBase* item) {
    // A dynamic_cast also matches classes derived from the kind, and gives null, hence false, for
    // others.
    return (dynamic_cast<const Kinds*>(item) || ...);
}

}  // namespace

std::shared_ptr<ItemTreasure> ItemTreasure::create(int typeId) {
    auto chest = std::make_shared<ItemTreasure>();
    chest->typeId = typeId;
    chest->initIconAndTexts();
    return chest;
}

std::shared_ptr<ItemTreasure> ItemTreasure::createItemTreasureFromJson(const Json::Value& object) {
    auto chest = create(JsonUtil::getInt(object, "item_type"));
    chest->posIndex = JsonUtil::getInt(object, "pos_index", -1);
    // An entry may be a chest again, whose "content" is then read by the same route.
    chest->contents = getTreasureItemsFromJson(JsonUtil::member(object, "content"));
    return chest;
}

std::shared_ptr<ItemTreasure> ItemTreasure::createItemTreasureFromJsonInMine(
    const Json::Value& object) {
    // The chest type is fixed here and not read from the object, and the two lists stay apart.
    auto chest = create(item_id::kPlainChest);
    chest->contents = getTreasureItemsFromJson(JsonUtil::member(object, "main"));
    chest->subContents = getTreasureItemsFromJson(JsonUtil::member(object, "sub"));
    return chest;
}

std::shared_ptr<ItemTreasure> ItemTreasure::createItemTreasureFromJsonInMap(
    const Json::Value& object) {
    auto chest = create(item_id::kPlainChest);
    chest->contents = getTreasureItemsFromJson(JsonUtil::member(object, "data"));
    return chest;
}

ItemList ItemTreasure::getTreasureItemsFromJson(const Json::Value& list, bool shopList) {
    ItemList items;
    for (const Json::Value& object : JsonUtil::elements(list)) {
        logInfo("%s", JsonUtil::toStyledString(object).c_str());

        ItemPtr item = getTreasureItemFromJson(object);
        // Skipping leaves no gap, so an item's place in the result can differ from its place in
        // the JSON; shopIndex holds the "index" that the object gave.
        if (!item) continue;

        if (shopList) readShopPrice(JsonUtil::member(object, "price"), *item);
        items.push_back(std::move(item));
    }
    return items;
}

ItemPtr ItemTreasure::getTreasureItemFromJson(const Json::Value& object) {
    ItemPtr item = createFromObject(object);
    if (!item) return nullptr;

    // Set for chest contents as well as for shop lists; -1 means that the object named no "index".
    item->shopIndex = JsonUtil::getInt(object, "index", -1);
    item->rarityGroup = JsonUtil::getInt(object, "rarity_group");
    return item;
}

ItemList ItemTreasure::getItemBaseVecFromT0T1T2(const std::vector<AccumItemData>& rewards) {
    ItemList items;
    for (const AccumItemData& reward : rewards) {
        if (ItemPtr item = createFromTriple(reward)) items.push_back(std::move(item));
    }
    return items;
}

RewardKind ItemTreasure::getTreasueItemTypeByItem(const ItemBase* item) {
    if (!item) return RewardKind::None;

    // The first two tests and the last go by type id, the others by class. Gems and spell scrolls
    // share type ids, so an id test could not separate them. A class derived from another one
    // listed here has to be tested before it.
    if (item->isSpecialUsed()) return RewardKind::SpecialUsed;
    if (item->isSummonBoss()) return RewardKind::SummonBoss;
    if (isOneOf<ItemPet>(item)) return RewardKind::Pet;
    if (isOneOf<ItemLengendEquip>(item)) return RewardKind::LegendPiece;
    if (isOneOf<ItemSoldier>(item)) return RewardKind::Soldier;
    if (isOneOf<ItemTreasure>(item)) return RewardKind::Treasure;
    if (isOneOf<ItemGem>(item)) return RewardKind::Gem;
    if (isOneOf<ItemCoin, ItemZeus, ItemExp>(item)) return RewardKind::Currency;
    if (isOneOf<ItemEquip>(item)) return RewardKind::Equipment;
    if (isOneOf<ItemSkill>(item)) return RewardKind::SpellScroll;
    // What matches no class above is a used item if its id lies in 200 to 227, and otherwise has
    // no kind.
    return isUsedItem(item->typeId) ? RewardKind::UsedItem : RewardKind::None;
}

}  // namespace vh

/*
 * Builds the shop's shelves as lists of items that carry their price, name and picture. usedItems,
 * spells and premiumPacks each make a new list from the configuration tables and the player's
 * state. Prices of goods and spells pass through withShopOperation, which applies the running shop
 * sale; goods then take the player's own discount as well. reprice repeats that calculation on a
 * list already made, so a change to the pricing helpers reaches both. The player's data and the
 * tables must be loaded before any list is built.
 */
#include "game/shop/model/goods/shop_goods.h"

#include <algorithm>
#include <array>

#include "assets/records/image_data.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/battle_configs.h"
#include "config/price.h"
#include "game/items/kinds/usable_items.h"
#include "game/items/tables/item_configs.h"
#include "game/items/tables/item_gem_config.h"
#include "game/items/tables/item_table.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "game/shop/model/operations/operate_bonuses.h"
#include "game/shop/model/operations/operation_config.h"
#include "game/shop/model/store/products.h"
#include "game/shop/model/store/store_manager.h"
#include "util/hstring.h"

namespace vh::shop_goods {

namespace {

/// Shown first, in this order.
constexpr std::array kLeadingGoods{216, 217, 218, 224};
/// Never sold here: the camp gives them.
constexpr std::array kNeverSold{204, 205};
// Both ends of this range are hidden from players up to and including kYoungPlayerLevel.
constexpr int kFirstYoungPlayerGood = 210;
constexpr int kLastYoungPlayerGood = 212;
constexpr int kYoungPlayerLevel = 5;
constexpr std::array kTrailingGoods{1801, 1802, 1803, item_id::kSlotCoin};

/// Gem families, from their first type to their last, a family apart.
struct GemRun {
    int first;
    int last;
};
// Stepping by kGemFamilyStep, the first run gives 301, 401 and so on to 1201, which is ten types.
// The last gives five, from 2104 to 2504.
constexpr std::array kGemRuns{GemRun{301, 1201}, GemRun{304, 1204}, GemRun{2104, 2504}};
constexpr int kGemFamilyStep = 100;

// The percentage a pack stands at without a bonus.
constexpr int kBonusLevel = 100;
constexpr int kCoinPackCount = 4;

template <std::size_t N>
bool isIn(const std::array<int, N>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// For a material this is the price of a whole pack of kMaterialPack pieces, not of one piece.
// makeGood sets the item's count to the same number, so the two must change together.
int priceOf(const ItemBase& item) {
    const ItemConfigs& configs = ItemConfigs::sharedConfigs();
    if (item.isGem()) return ItemGemConfig::Instance().getSellPrice(item.typeId);
    if (item.isMaterial()) return configs.getMaterialPrice(kMaterialPack);
    return configs.getUsedItemPrice(item.typeId);
}

/// Under the shop's sale, then with the player's own discount of that goods.
int goodsPrice(const ItemBase& item) {
    const int price = withShopOperation(priceOf(item));
    // A rate of 1 or more means no discount: 0.8 takes a price of 50 to 40, while 1.2 leaves it at
    // 50. The rate is applied to a price that the shop's sale has already rounded.
    const float rate = player().getSales(item.typeId);
    if (rate >= 1.0f) return price;
    return roundUpPriceToAtLeastOne(static_cast<float>(price) * rate);
}

/// A spell for zeus, or its scrolls for coins by the player's level, under the shop's sale.
int spellPrice(const ItemSkill& spell, const SpellConfig& config) {
    // A scroll with a scrollPrice of 50 costs a player of level 30 1500 coins before the sale. The
    // player's own discount is not applied to spells or scrolls.
    if (spell.getIsScrollSkill())
        return withShopOperation(player().getLevel() * config.scrollPrice);
    return withShopOperation(config.priceZeus);
}

// Null when no item can be made for the type, and callers must then leave it out.
ItemPtr makeGood(int typeId) {
    ItemPtr item = ItemBase::isMaterial(typeId) ? ItemBase::getSpecialUsedById(typeId)
                                                : ItemBase::createGemLikeItemByTypeID(typeId);
    if (!item) return nullptr;

    if (item->isMaterial()) {
        item->count = kMaterialPack;
        const bool core = item->typeId == item_id::kMaterialCore;
        item->name = tr(core ? "material_core_pack_name" : "material_pack_name");
        item->desc = tr(core ? "material_core_pack_dis" : "material_pack_dis");
    }
    // The price depends on the item's type alone, so reprice can work it out again later without
    // this setup.
    item->sellPrice = goodsPrice(*item);
    return item;
}

/// Discounted goods go to the front.
void addUsedItemForSell(ItemList& goods, int typeId) {
    ItemPtr item = makeGood(typeId);
    if (!item) return;

    if (player().getSales(typeId) >= 1.0f) return goods.push_back(std::move(item));
    // Each discounted item goes before those already there, so they end up in reverse order: with
    // 217 and 224 discounted, the leading goods read 224, 217, 216, 218.
    goods.insert(goods.begin(), std::move(item));
}

// The picture may be null, and the pack then has an empty icon name. The item's level field
// carries the bonus percentage here, not a level.
ItemPtr makePack(ProductIndex index, const ImageData* picture, std::string name, int bonus) {
    auto pack = std::make_shared<ItemBase>(index);
    pack->iconImage = picture;
    pack->iconName = picture ? picture->name : std::string();
    pack->name = std::move(name);
    pack->level = bonus;
    return pack;
}

const ImageData* imageNamed(const std::string& name) {
    return ImageData::find(name);
}

}  // namespace

int withShopOperation(int price) {
    const auto* sale = OperationConfig::current<OperateFreshShop>();
    if (!sale) return price;
    // The sale's price is a signed percentage to add: -20 gives a factor of 0.8 and turns 50 into
    // 40, while 20 turns it into 60.
    return roundUpPriceToAtLeastOne(static_cast<float>(price) *
                                    (1 + static_cast<float>(sale->price) / 100));
}

// The same signed figure that withShopOperation uses, with 0 when no sale is running.
int shopSalePercent() {
    const auto* sale = OperationConfig::current<OperateFreshShop>();
    return sale ? sale->price : 0;
}

// Changes the shared items in place, so every list that holds them sees the new price. A spell
// whose configuration is not found keeps its old one.
void reprice(const ItemList& goods) {
    for (const ItemPtr& item : goods) {
        const auto* spell = dynamic_cast<const ItemSkill*>(item.get());
        if (!spell) {
            item->sellPrice = goodsPrice(*item);
        } else if (const SpellConfig* config =
                       BattleConfigs::sharedConfigs().getSpellConfig(spell->typeId)) {
            item->sellPrice = spellPrice(*spell, *config);
        }
    }
}

ItemList usedItems() {
    ItemList goods;
    for (const int id : kLeadingGoods) addUsedItemForSell(goods, id);

    const bool young = player().getLevel() <= kYoungPlayerLevel;
    for (const auto& [id, entry] : ItemTable::SharedManager().getUsedItems()) {
        // The leading goods are already in the list and would appear twice.
        if (isIn(kLeadingGoods, id) || isIn(kNeverSold, id)) continue;
        // At level 5 the goods 210 to 212 are left out; at level 6 they appear.
        if (young && id >= kFirstYoungPlayerGood && id <= kLastYoungPlayerGood) continue;
        addUsedItemForSell(goods, id);
    }

    for (const GemRun& run : kGemRuns) {
        for (int id = run.first; id <= run.last; id += kGemFamilyStep) {
            // A gem type without a price of at least 1 is not for sale.
            if (ItemGemConfig::Instance().getSellPrice(id) >= 1) addUsedItemForSell(goods, id);
        }
    }

    for (const int id : kTrailingGoods) addUsedItemForSell(goods, id);
    return goods;
}

// A spell id can give two entries, one to buy the spell and one for its scrolls. They are separate
// objects, as their price and unlock level differ. Scrolls are gathered apart so that they all
// follow the spells.
ItemList spells() {
    ItemList spells;
    ItemList scrolls;
    SpellPackData& pack = *player().getSpellData();

    for (const auto& [id, config] : BattleConfigs::sharedConfigs().getAllSpellConfigs()) {
        if (SpellPackData::canBuyed(id)) {
            auto spell = ItemSkill::createItemSkillByTypeID(id);
            // Without a picture the spell keeps the icon it was created with.
            if (const ImageData* picture = ResourceDataHelper::getItemUIImageData(id)) {
                spell->iconImage = picture;
                spell->iconName = picture->name;
            }
            spell->level = config.getLevelConfig(1).unlockLevel;
            spell->sellPrice = spellPrice(*spell, config);
            spells.push_back(spell);
        }
        if (pack.findScrollSpellByID(id)) {
            auto scroll = ItemSkill::createItemSkillByTypeID(id);
            // Must come before the price is worked out, as spellPrice chooses between coins and
            // zeus by this flag.
            scroll->setIsScrollSkill(true);
            scroll->level = config.scrollUnlockLevel;
            scroll->sellPrice = spellPrice(*scroll, config);
            scrolls.push_back(scroll);
        }
    }
    spells.insert(spells.end(), scrolls.begin(), scrolls.end());
    return spells;
}

ItemList premiumPacks() {
    const auto* bonus = OperationConfig::current<OperateZeus>();
    // A running bonus of 20 makes this 120, and with none it is 100. It goes to the season pass
    // and the zeus packs, while coin packs stay at kBonusLevel.
    const int packBonus = kBonusLevel + (bonus ? bonus->zeus : 0);
    const auto& rates = StoreManager::SharedManager()->_dollarToZeus;

    ItemList packs;
    packs.push_back(makePack(product::kSeason, imageNamed("season_pass"),
                             tr("season_purchase_title"), packBonus));
    // The season pass has been put in front already, and the loop covers the product indexes below
    // it. The rates need an entry for each of them.
    for (ProductIndex index = 0; index < product::kSeason; ++index) {
        const int zeus = static_cast<int>(rates[index].zeus);
        packs.push_back(makePack(index,
                                 imageNamed(HString::format("ui_precious_zeus%d", index + 1)),
                                 HString::format(tr("num_of_zeus"), zeus), packBonus));
    }
    // Picture names for coins count from 0, while those for zeus above count from 1. The coin
    // packs' product indexes run on from kFirstGiftPack.
    for (int coin = 0; coin < kCoinPackCount; ++coin) {
        const int coins = static_cast<int>(ItemConfigs::zeusToCoin[coin].coins);
        packs.push_back(makePack(product::kFirstGiftPack + coin,
                                 imageNamed(HString::format("ui_precious_coin%d", coin)),
                                 HString::format(tr("num_of_coin"), coins), kBonusLevel));
    }
    return packs;
}

}  // namespace vh::shop_goods

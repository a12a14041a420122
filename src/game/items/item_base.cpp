/*
 * Holds what all items share: their id, shop data, quality colour, icon and texts.
 * `initIconAndTexts` is the usual entry: it picks the image, copies the image's name and then
 * fills the texts, through virtual steps that the kinds of equipment override. The fields those
 * steps read, such as `typeId` and `lookId`, must therefore be set first. Names can also be had
 * from bare numbers through `getItemName`, without an item.
 */
#include "game/items/item_base.h"

#include "assets/records/image_data.h"
#include "assets/strings/localized_string.h"
#include "config/battle_configs.h"
#include "core/login_state.h"
#include "game/items/equipment/item_equip.h"
#include "util/hstring.h"
#include "util/json_util.h"
#include "util/math_utils.h"
#include "util/time_util.h"

namespace vh {
namespace {

// A quality has one colour on every board, though purple is dark on the brown ones.
constexpr engine::Color3 kQualityColors[] = {
    {249, 242, 191}, {139, 195, 30}, {71, 191, 252}, {236, 187, 101}, {115, 59, 194}, {255, 0, 74},
};

// `upTo` is inclusive. The bands must stay in ascending order, because `getConfigLevel` takes the
// first that fits.
struct LevelBand {
    int upTo;
    int configLevel;
};
constexpr LevelBand kLevelBands[] = {
    {3, 1}, {7, 5}, {12, 10}, {17, 15}, {22, 20}, {27, 25}, {30, 30}, {34, 34}, {37, 37},
};
// For levels above the last band, from 38 on.
constexpr int kTopConfigLevel = 40;

/// The kinds whose texts are simply "<id>_name" and "<id>_dis".
bool hasNumberedTexts(int typeId) {
    return ItemBase::isUsedItem(typeId) || ItemBase::isTreasure(typeId) ||
           ItemBase::isSummonBossItem(typeId) || ItemBase::isSpecialUsed(typeId);
}

std::string describePotion(int typeId, const std::string& pattern) {
    const HeroRedBlueConfig* potion = BattleConfigs::sharedConfigs().getRedBlueConfig(typeId);
    if (!potion) return {};

    // The cast cuts off decimals, so the small addend makes up for binary rounding: 0.29 * 100
    // comes out just below 29 and would show as 28.
    return HString::format(pattern, static_cast<int>((potion->value + 0.00000001) * 100));
}

}  // namespace

ItemBase::ItemBase(int type) : typeId(type) {
    createGUID();
}

void ItemBase::createGUID() {
    constexpr int kRandomRange = 1 << 29;

    // The player's id is cut to 32 bits and the client id to 8 characters. For one player and
    // client id, ids made within the same second differ by the random group alone.
    guid = HString::format("%08X-%.8s-%08X-%08X",
                           static_cast<uint32_t>(LoginState::instance().getPlayerId()), clientId,
                           getCurrentTimeInSec(), randomInt(kRandomRange));
}

// Touches the shop fields alone; the item's own type, level and count survive.
void ItemBase::resetShopData() {
    inShop = false;
    shopIndex = -1;
    shopPrice = 0;
    shopUseZeus = false;
    shopStock = 0;
    shopPriceByLevel = false;
    shopLevel = -1;
}

engine::Color3 ItemBase::getColor3B(int color) {
    // Guards the array access: a colour out of range is shown as white.
    const bool known = color >= item_color::kWhite && color <= item_color::kLegend;
    return kQualityColors[known ? color : item_color::kWhite];
}

int ItemBase::getConfigLevel() const {
    for (const LevelBand& band : kLevelBands) {
        // Level 8 exceeds 7 but not 12 and gives 10. The result can also lie above the level, as
        // 31 gives 34. Levels below 1, such as a locked legend piece's -1, fall into the first
        // band.
        if (level <= band.upTo) return band.configLevel;
    }
    return kTopConfigLevel;
}

std::string ItemBase::getItemName(int typeId, int lookId, int attrId, int color,
                                  const ClassType* heroClass) {
    if (isEquip(typeId)) return ItemEquip::getFullName(typeId, lookId, attrId, color, heroClass);
    if (isGemItem(typeId)) return numberedText("%d_gem_name", typeId);
    // Kinds without numbered texts give an empty name, even coins and zeus, which
    // `initTxtresource` does name.
    return hasNumberedTexts(typeId) ? numberedText("%d_name", typeId) : std::string();
}

void ItemBase::initTxtresource() {
    if (hasNumberedTexts(typeId)) {
        name = numberedText("%d_name", typeId);
        desc = numberedText("%d_dis", typeId);
        // The text just loaded serves as the pattern into which the potion's percentage is put.
        // Without a configuration for the potion, the description becomes empty.
        if (isHPMP()) desc = describePotion(typeId, desc);
    }
    if (typeId == item_id::kZeus) name = tr("zeus");
    if (typeId == item_id::kCoin) name = tr("coin");
}

void ItemBase::initIconPath(const ClassType* heroClass, bool large) {
    // Virtual, so the name below follows whatever image a derived class picks.
    initIconImage(heroClass, large);
    iconName = iconImage ? iconImage->name : std::string();
}

void ItemBase::initIconImage(const ClassType* heroClass, bool large) {
    iconImage = getImageData(typeId, lookId, heroClass, large);
}

void ItemBase::initIconAndTexts(const ClassType* heroClass, bool large) {
    initIconPath(heroClass, large);
    initTxtresource();
}

void ItemBase::readStack(const Json::Value& item) {
    // Each present value is passed as the default, so a field missing from the data leaves the
    // item unchanged.
    typeId = JsonUtil::getInt(item, "item_type", typeId);
    posIndex = JsonUtil::getInt(item, "pos_index", posIndex);
    count = JsonUtil::getInt(item, "count", count);
}

std::string ItemBase::numberedText(const char* keyPattern, int number) {
    return tr(HString::format(keyPattern, number));
}

}  // namespace vh

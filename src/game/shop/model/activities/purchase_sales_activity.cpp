/*
 * Fills an offer with what its page shows: name, remaining time, texts, prices and bonuses. The
 * constructor picks a loader by type, and the subtype serves as the key for the pack, the player's
 * record and the texts. Limited offers take their time from the player's record, daily ones from
 * what is left of today. A loader that finds no pack or record stops early and leaves the time at
 * 0, so that the countdown ends the entry.
 */
#include "game/shop/model/activities/purchase_sales_activity.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/gift_packs/gift_pack_data.h"
#include "game/shop/model/gift_packs/item_gift_pack_config.h"
#include "game/shop/model/store/provider_helper.h"
#include "util/hstring.h"

namespace vh {
namespace {

constexpr int kFirstPurchaseZeus = 500;
constexpr int kWeeklyZeusAtOnce = 1000;
constexpr int kWeeklyZeusEachDay = 100;

// Looks at the last character only, and the text's number is one higher than the key's:
// "daily_gem_1" gives "limited_every_day_gift_2", and plain "daily_gem" gives
// "limited_every_day_gift_1".
const char* dailyNameKey(const std::string& subtype) {
    if (subtype.ends_with('1')) return "limited_every_day_gift_2";
    if (subtype.ends_with('2')) return "limited_every_day_gift_3";
    return "limited_every_day_gift_1";
}

}  // namespace

PurchaseSalesActivity::PurchaseSalesActivity(ActivityType type, const std::string& subtype)
    : ActivityBase(type, "", subtype) {
    // The weekly offer is given no time, so if it ticked, the first frame would end it.
    setNeedTick(type != ActivityType::WeeklyPurchase);

    switch (type) {
        case ActivityType::FirstPurchase: initFirstPurchaseData(); break;
        case ActivityType::WeeklyPurchase: initWeeklyPurchaseData(); break;
        case ActivityType::TroopSales: initTroopsPurchaseData(); break;
        case ActivityType::SuitSales: initLegendPurchaseData(); break;
        // StuffSales and GemSales come here and are loaded by their own constructors. Loading them
        // from this one would be too early: the derived members are not built yet, and `gemLevel_`
        // would be set back to 0 afterwards.
        default: break;
    }
}

void PurchaseSalesActivity::initFirstPurchaseData() {
    const PlayInfoData& account = *player().getPlayInfoData();

    setName("first_purchase_name");
    setRemain(account.getFirstPurchaseRemain());
    describe(product::kFirstPurchase, "first_purchase_sales", "ori_price_first_purchase");

    // The zeus come first in the list, before the account's items.
    bonuses_.push_back({&image_ui_item_zeus, tr("zeus"), kFirstPurchaseZeus});
    for (const auto& item : account.getFirstPurchaseItems()) {
        bonuses_.push_back(PurchaseBonusData::of(*item));
    }
}

void PurchaseSalesActivity::initWeeklyPurchaseData() {
    setName("weekly_purchase");
    describe(product::kWeekly, "weekly_purchase_sales", "ori_price_weekly_purchase");

    bonuses_ = {{&image_ui_item_zeus_big, tr("weekly_first_zeus"), kWeeklyZeusAtOnce},
                {&image_ui_item_zeus_big, tr("weekly_zeus_every_day"), kWeeklyZeusEachDay}};
}

void PurchaseSalesActivity::initTroopsPurchaseData() {
    const auto* sale = ItemGiftPackConfig::Instance().getTroopSale(getSubType());
    if (!initLimitedSale(sale)) return;

    const auto rows = sale->getTroosListByLevel(player().getLevel());
    // Copies no more rows than there are slots: one row leaves the second slot at (0, 0), and of
    // three rows the third is dropped.
    std::copy_n(rows.begin(), std::min(rows.size(), troops_.size()), troops_.begin());
}

void PurchaseSalesActivity::initLegendPurchaseData() {
    const auto* sale = ItemGiftPackConfig::Instance().getSuitSale(getSubType());
    // The suit stays 0 when the sale or the player's record is not found.
    if (initLimitedSale(sale)) suitId_ = sale->getSuit();
}

bool PurchaseSalesActivity::initLimitedSale(const LimitedSalesConfig* sale) {
    // The sale is tested first, so an unknown key leaves the name and the time untouched.
    // `describePack` sets the texts and the prices only after both checks have passed.
    if (!sale || !startLimitedRun()) return false;

    describePack(sale->getProductId());
    for (const AccumItemData& reward : sale->getExtra()) {
        bonuses_.push_back(PurchaseBonusData::of(reward));
    }
    return true;
}

// The key alone decides the source: one that starts with "daily_" does not fall back on
// `limitedPack`, even if no daily pack is found. Null means that nothing was loaded, either for
// want of a pack or, for a limited one, for want of the player's record.
const GiftItem* PurchaseSalesActivity::initPackData(const GiftItem* limitedPack) {
    const bool daily = isDailyResSubType(getSubType());
    const GiftItem* pack =
        daily ? ItemDailyGiftPackConfig::getInstance()->getItemPack(getSubType()) : limitedPack;
    if (!pack) return nullptr;

    if (daily) {
        setName(tr(dailyNameKey(getSubType())));
        // A daily offer ends with the day and needs no record of the player, so `startLimitedRun`
        // is called only for the others.
        setRemain(static_cast<float>(player().getTodayRemainTime()));
    } else if (!startLimitedRun()) {
        return nullptr;
    }

    describePack(pack->productId);
    // The main reward is optional; when there is one, it goes ahead of the others.
    if (pack->mainReward) bonuses_.push_back(PurchaseBonusData::of(*pack->mainReward));
    for (const AccumItemData& reward : pack->rewards) {
        bonuses_.push_back(PurchaseBonusData::of(reward));
    }
    return pack;
}

/// False when the player has no record of the pack.
bool PurchaseSalesActivity::startLimitedRun() {
    const GiftPackState* state = playerGiftPacks().find(getPackId());
    if (!state) return false;

    setName(HString::format("purchase_%s", getPackId()));
    // A copy: from here on the entry counts down its own time, and the record is not touched by
    // that.
    setRemain(state->leftShowTime);
    return true;
}

// Both prices go through the same "usd_x" pattern. The old one is a localized string that is read
// as a number, so its text must hold a plain number; the current one comes from the store's helper
// for this product.
void PurchaseSalesActivity::describe(int product, const std::string& salesKey,
                                     const std::string& oriPriceKey) {
    const std::string dollars = tr("usd_x");

    productId_ = product;
    salesText_ = tr(salesKey);
    oriPrice_ = HString::format(dollars, HString(tr(oriPriceKey)).to<float>());
    curPrice_ = HString::format(dollars, ProviderHelper::getMainStoreHelper()->price(product));
}

void PurchaseSalesActivity::describePack(int product) {
    // The pack "daily_gem" reads its texts from "sales_daily_gem" and "ori_price_daily_gem".
    describe(product, HString::format("sales_%s", getPackId()),
             HString::format("ori_price_%s", getPackId()));
}

StuffPurchaseSalesActivity::StuffPurchaseSalesActivity(const std::string& subtype)
    : PurchaseSalesActivity(ActivityType::StuffSales, subtype) {
    initStuffPurchaseData();
}

void StuffPurchaseSalesActivity::initStuffPurchaseData() {
    const ItemGiftPackConfig& config = ItemGiftPackConfig::Instance();
    const GiftItem* pack = config.getLimitPack(getSubType());
    // A limit pack wins over a time limit pack of the same key. For a daily key `initPackData`
    // ignores both.
    initPackData(pack ? pack : config.getTimeLimitPack(getSubType()));
}

StuffPurchaseSalesActivity::StuffType StuffPurchaseSalesActivity::getStuffType() const {
    constexpr std::pair<const char*, StuffType> kWords[] = {
        {GiftPackData::kMaterialLimit, StuffType::Material},
        {GiftPackData::kPetSkillSoul, StuffType::PetSkillSoul},
        {GiftPackData::kSoldierSoul, StuffType::SoldierSoul},
        {GiftPackData::kSpellSoul, StuffType::SpellSoul},
        {GiftPackData::kMoney, StuffType::Money},
    };
    // The word may stand anywhere in the key, so endings such as "_1" do not matter. The first row
    // that fits wins, so the order of the table counts if a key holds two of the words.
    for (const auto& [word, type] : kWords) {
        if (getSubType().find(word) != std::string::npos) return type;
    }
    return StuffType::Other;
}

GemPurchaseSalesActivity::GemPurchaseSalesActivity(const std::string& subtype)
    : PurchaseSalesActivity(ActivityType::GemSales, subtype) {
    initGemPurchaseData();
}

void GemPurchaseSalesActivity::initGemPurchaseData() {
    const GiftItem* pack =
        initPackData(ItemGiftPackConfig::Instance().getTimeLimitPack(getSubType()));
    // Null also stands for a pack that exists but has no record, and the level then stays 0.
    if (pack) gemLevel_ = pack->gemLevel;
}

bool GemPurchaseSalesActivity::getIsSoldierGem() const {
    return getSubType().find(GiftPackData::kSoldierGem) != std::string::npos;
}

}  // namespace vh

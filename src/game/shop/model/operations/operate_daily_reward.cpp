/*
 * Loads the rewards of each login day and finds the picture and count to show for a reward. The
 * meaning of a reward's `t1` and `t2` depends on its kind, so both lookups switch on `kind()`.
 * `OperateDailyReward` fills its table through `readAttr` and shows a day by its first reward.
 */
#include "game/shop/model/operations/operate_daily_reward.h"

#include "assets/catalogue/catalogue.h"
#include "game/items/item_base.h"
#include "game/items/item_host.h"
#include "game/items/tables/item_lengend_config.h"
#include "util/json_util.h"

namespace vh {
namespace {

const ImageData* currencyImage(CurrencyKind kind) {
    if (kind == CurrencyKind::Coin) return ItemBase::getImageData(item_id::kCoin);
    if (kind == CurrencyKind::Zeus) return ItemBase::getImageData(item_id::kZeus);
    return nullptr;
}

// The last digit selects the picture: 11 gives the first, 32 the second, and anything else, such
// as 23 or 40, the third.
const ImageData* chestImage(int chest) {
    if (chest % 10 == 1) return &image_ui_treasure_biger_01;
    if (chest % 10 == 2) return &image_ui_treasure_biger_02;
    return &image_ui_treasure_biger_03;
}

// The picture depends on the hero's class as well as on the suit and part.
const ImageData* legendImage(int suitId, int partId) {
    const ClassType* hero = ItemHost::heroClassOr();
    const LengendConfig& part =
        ItemLengendConfig::Instance().getLengendConfig(hero, suitId, partId);
    return ItemBase::getImageData(part.equipType, part.lookId, hero);
}

}  // namespace

int DailyRewardConfig::getRewardItemCount(const RewardItem& item) {
    using enum RewardKind;
    switch (item.kind()) {
        case Equipment:
        // A legend piece keeps its part number in `t2`, so that must not be read as a count.
        case LegendPiece: return 1;
        case UsedItem:
        case SpellScroll:
        case Currency:
        case Gem:
        case Treasure:
        case Soldier:
        case SpecialUsed: return item.t2;
        default: return 0;
    }
}

const ImageData* DailyRewardConfig::getRewardItemImage(const RewardItem& item) {
    using enum RewardKind;
    switch (item.kind()) {
        case Equipment: return &image_ui_campfirebutton_equip;
        case Currency: return currencyImage(static_cast<CurrencyKind>(item.t1));
        case Treasure: return chestImage(item.t1);
        case LegendPiece: return legendImage(item.t1, item.t2);
        case UsedItem:
        case SpellScroll:
        case Gem:
        case Soldier:
        case SpecialUsed: return ItemBase::getImageDataByT0T1T2(item, false);
        default: return nullptr;
    }
}

// Days are looked up by number, "1" to the count of members, since names in text order would put
// "10" before "2". Day "1" lands at index 0. The names must run without a gap: with "1", "2" and
// "4", the loop stops at "3".
void DailyRewardConfig::load(const Json::Value& attr) {
    const Json::Value& table = JsonUtil::member(attr, "days");
    const size_t count = JsonUtil::memberNames(table).size();

    // Clears the earlier days, so loading again replaces the table instead of extending it.
    release();
    for (size_t day = 1; day <= count; ++day) {
        days.push_back(readRewardList(JsonUtil::member(table, std::to_string(day))));
    }
}

const ImageData* OperateDailyReward::getRewardItemImage(int day) const {
    const std::vector<RewardList>& days = rewards_.days;
    // A day before the start, past the end or without rewards has no picture; this check also
    // guards the `front()` below.
    if (day < 0 || day >= std::ssize(days) || days[day].empty()) return nullptr;

    return DailyRewardConfig::getRewardItemImage(days[day].front());
}

}  // namespace vh

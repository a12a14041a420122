/*
 * Gathers the player's running buffs from three sources, items, events and blessings, into one
 * list, and finds the picture and words for each. `collect` turns the ids of each source into a
 * `BuffType`, whose number is the index into the table of looks; the getters then need only the
 * type, the time left and the doubled flag. The enum, the table's order and the offsets therefore
 * have to change together.
 */
#include "game/hud/buff_data.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/operations/operation_config.h"
#include "util/hstring.h"
#include "util/string_util.h"

namespace vh {

namespace {

struct BuffLook {
    const ImageData* image;
    const char* title = nullptr;
    const char* description = nullptr;
    /// Whether the description is a pattern for the time that is left.
    bool tellsTime = false;
};

// By BuffType.
constexpr BuffLook kLooks[] = {
    {&image_rookie_shield, "rookie_shield", "rookie_shield_desc"},
    {&image_buff_item_207, "double_exp", "double_exp_desc"},
    {&image_buff_item_208, "double_exp", "double_exp_desc"},
    {&image_buff_item_209, "double_exp", "double_exp_desc"},
    {&image_buff_item_210, "camp_shield", "camp_shield_des"},
    {&image_buff_item_211, "camp_shield", "camp_shield_des"},
    {&image_buff_item_212, "camp_shield", "camp_shield_des"},
    {&image_buff_item_213, "recruit_speed_up", "recruit_speed_up_desc"},
    {&image_buff_item_214, "recruit_speed_up", "recruit_speed_up_desc"},
    {&image_buff_item_215, "recruit_speed_up", "recruit_speed_up_desc"},
    {&image_operate_recruit_double, "operate_double_recruit", "operate_double_recruit_desc", true},
    {&image_operate_exp_double, "operate_double_exp", "operate_double_exp_desc", true},
    {&image_operate_drop_double, "operate_double_drop", "operate_double_drop_desc", true},
    {&image_operate_coin_double, "operate_double_coin", "operate_double_coin_desc", true},
    {&image_operate_recover_double, "operate_double_recovery", "operate_double_recovery_desc",
     true},
    {&image_ui_item_soul_big, "buff_extra_solider_soul_title", "buff_extra_solider_soul_title_desc",
     true},
    {&image_ui_item_skill_soul_big, "buff_extra_skill_soul_title",
     "buff_extra_skill_soul_title_desc", true},
    {&image_ui_item_exp_big, "buff_extra_exp_soul_title", "buff_extra_exp_desc"},
    {&image_buff_equip, "buff_extra_equip_title", "buff_extra_equip_desc"},
};
// It has no title and no description, so an unknown kind still gets a picture but no words.
constexpr BuffLook kUnknownLook{&image_camp_shield};

// The order here is the order in which running events are listed.
constexpr std::pair<OperateType, BuffType> kEventBuffs[] = {
    {OperateType::FasterRecruiting, BuffType::RecruitEvent},
    {OperateType::Reserved, BuffType::DropEvent},
    {OperateType::DoubleExp, BuffType::ExpEvent},
    {OperateType::DoubleCoins, BuffType::CoinEvent},
    {OperateType::FasterActionPoints, BuffType::RecoveryEvent},
};

// A buff's type is its item's id less the first, or its blessing's id plus the second.
constexpr int kItemIdOffset = 206;
// Blessing 1 becomes 15, `ExtraSoldierSouls`, the entry after the last event.
constexpr int kStateBuffOffset = 14;
constexpr int kItemSizes = 3;

// A negative type turns into a huge unsigned index and so falls to the unknown look too.
const BuffLook& lookOf(BuffType type) {
    const auto index = static_cast<size_t>(type);
    return index < std::size(kLooks) ? kLooks[index] : kUnknownLook;
}

/// An item that is not of the family shows as its smallest.
void addItemBuff(std::vector<BuffData>& buffs, BuffType family, int itemId, float remainTime) {
    if (remainTime <= 0) return;

    // Item 211 for the camp shield: 211 - 206 - 4 = 1, the second of three sizes, so its type is
    // 5. Item 213 gives 3, which is outside the family, and falls back to type 4.
    const int size = itemId - kItemIdOffset - static_cast<int>(family);
    const bool isOfFamily = size >= 0 && size < kItemSizes;
    buffs.push_back({isOfFamily ? BuffType(itemId - kItemIdOffset) : family, remainTime});
}

std::string timeText(float seconds) {
    return StringUtil::toHourMinOrMinSecString(static_cast<int>(seconds));
}

}  // namespace

// Item buffs come first, then events, then blessings. The list is a snapshot: its times do not run
// down by themselves, so it has to be collected again.
std::vector<BuffData> BuffData::collect() {
    const DataManager& me = player();
    const LocalServer& used = *LocalServer::Instance();
    std::vector<BuffData> buffs;

    addItemBuff(buffs, BuffType::CampShield, used.getShieldItem(), me.protectRemain);
    addItemBuff(buffs, BuffType::DoubleExp, used.getDoubleExpItem(), me.expDoubleRemain);
    addItemBuff(buffs, BuffType::QuickRecruit, used.getQuickRecruitItem(), me.recruitBoostRemain);

    for (const auto& [eventType, buffType] : kEventBuffs) {
        const OperateBase* event = OperationConfig::sharedConfigs().queryCurrentOpByType(eventType);
        if (event) buffs.push_back({buffType, event->getRemainTime()});
    }

    for (const StateBuff& state : me.getPlayInfoData()->getStateBuffs()) {
        if (state.leftTime <= 0 || !state.isBuffAvaliable()) continue;

        buffs.push_back({BuffType(kStateBuffOffset + state.buffId),
                         static_cast<float>(state.getRemainTime()), state.doubled != 0});
    }
    return buffs;
}

const ImageData& BuffData::getImage() const {
    return *lookOf(type).image;
}

// The rookie shield has a fixed text in place of a time.
std::string BuffData::getLabel() const {
    return type == BuffType::RookieShield ? tr("lv1-lv5") : timeText(remainTime);
}

std::string BuffData::getTitle() const {
    const BuffLook& look = lookOf(type);
    return look.title ? tr(look.title) : "";
}

std::string BuffData::getDescription() const {
    const BuffLook& look = lookOf(type);
    if (!look.description) return {};

    // Only the kinds from `ExtraSoldierSouls` on have a second text, under the same key with `_2`
    // added; for `ExtraExp` that is `buff_extra_exp_desc_2`.
    const bool hasDoubledText = doubled && type >= BuffType::ExtraSoldierSouls;
    const std::string text = tr(std::string(look.description) + (hasDoubledText ? "_2" : ""));
    // A text without a time skips the formatting, where a percent sign in it would be read as a
    // placeholder.
    return look.tellsTime ? HString::format(text, timeText(remainTime)) : HString(text);
}

}  // namespace vh

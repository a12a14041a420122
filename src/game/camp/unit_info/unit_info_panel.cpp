/*
 * Lists a troop class's stats in rows, each of which explains itself in a pop-up. `initRows` must
 * come first, because the other methods fill rows that it made. `findStats` then chooses the
 * config for the class and level, and `showChange` writes it as an old value plus a difference.
 * The plain panel passes the same stats twice, while the unlock panel can pass those of the class
 * it came from. Healers and hasteners get their own wording in both the row and the pop-up.
 */
#include "game/camp/unit_info/unit_info_panel.h"

#include <algorithm>
#include <cmath>

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "battle/classes/class_action_manager.h"
#include "battle/classes/mask_actions.h"
#include "config/battle_configs.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/heroes/stats/hero_info_item.h"
#include "game/hud/pop_item.h"
#include "game/items/tables/item_configs.h"
#include "util/hstring.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

namespace {

using Stat = UnitInfoPanel::Stat;

constexpr float kRowPitch = 1.15f;
constexpr float kWardPerDefence = 0.06f;

/// A row's symbol, and the keys of its name and its explanation.
using RowLook = HeroInfoItem::Look;

// By `Stat`. The attack and the defence take theirs from their type.
const RowLook kRows[] = {
    {&image_ui_symble_hp, "hp_value", "_hp", "hp_desc"},
    {&image_at_sword, "at_sword", nullptr, nullptr},
    {&image_ui_symble_distance, "attack_range", "_range", "range_desc"},
    {&image_dt_fur, "dt_fur", nullptr, nullptr},
    {&image_over_popu, "popu_space", "_warrior_pop", "warrior_pop_des"},
    {&image_ui_smallicon_speed, "speed", "_speed", "speed_desc"},
    {&image_over_space, "cover_space", "_space", "space_desc"},
    {&image_ui_symble_time, "recruit_time", "_summonTime", "summonTime_desc"},
    {&image_ui_item_coin, "recruit_cost", "_summonCost", "summonCost_desc"},
};

// A null look leaves the row with the icon and name it had.
void dress(HeroInfoItem& row, const RowLook* look) {
    if (!look) return;

    row.setIcon(*look->icon);
    row.setName(tr(look->name));
}

bool isHealer(const ClassConfig& stats) {
    return stats.classType == ClassType::mask_heal || stats.classType == ClassType::mask_saga;
}

bool isHastener(const ClassConfig& stats) {
    return stats.classType == ClassType::mask_timer;
}

// Turns the action's factor into a percentage: 0.3 gives 30. A class whose action is absent or of
// another type gives 0.
float hastePercent(const ClassConfig& stats) {
    const auto* action = dynamic_cast<const MaskTimerAction*>(
        ClassActionManager::sharedManager().getActionByClassType(stats.classType));
    return action ? 100 * action->getSpeedFactor() : 0;
}

// No recruit config counts as 0, which `showChange` shows as a blank.
int populationOf(const ClassConfig& stats) {
    const auto* recruiting = ItemConfigs::sharedConfigs().getRecruitConfig(stats.classType);
    return recruiting ? recruiting->getPopu() : 0;
}

// The translated text serves as the format pattern, so its placeholders must match the arguments
// in number and type: `explainAttack` passes an `int`, `explainDefence` a `float`.
template <class... Args>
void explain(Node* row, const char* title, const char* text, Args... args) {
    PopItemDesc::showDescPop(row, tr(title), HString::format(tr(text), args...));
}

// Healer and hastener are tested before the attack type, so their own texts win over it. Other
// classes are explained by damage per second: 30 points every 1.5 seconds give 20. An attack time
// of 0 gives 0 instead of a division by zero, and the cast drops any fraction.
void explainAttack(Node* row, const ClassConfig& stats) {
    if (isHealer(stats)) {
        explain(row, "heal_up", "unit_heal_dis", static_cast<int>(stats.ap));
    } else if (isHastener(stats)) {
        explain(row, "speedup", "unit_speed_dis", static_cast<int>(hastePercent(stats)));
    } else if (const RowLook* look = HeroInfoItem::attackLook(stats.attackType)) {
        const float perSecond = stats.attackTime > 0 ? stats.ap / stats.attackTime : 0;
        explain(row, look->title, look->text, static_cast<int>(perSecond));
    }
}

void explainDefence(Node* row, const ClassConfig& stats) {
    // The percentage has diminishing returns: a defence of 10 makes a ward of 0.6 and so 0.6 /
    // 1.6, or 37.5 percent. More defence brings it nearer to 100 without reaching it.
    const float ward = kWardPerDefence * stats.dp;
    if (const RowLook* look = HeroInfoItem::defenceLook(stats.defenceType)) {
        explain(row, look->title, look->text, 100 * ward / (ward + 1));
    }
}

}  // namespace

// Makes the rows from the first stat up to and including `last`. The stat's number is also the
// index into `kRows`, so the enum and the table must keep the same order.
bool UnitInfoPanel::initRows(Stat last) {
    const int count = static_cast<int>(last) + 1;

    for (int index = 0; index < count; ++index) {
        const auto stat = static_cast<Stat>(index);
        HeroInfoItem* row = HeroInfoItem::create(*kRows[index].icon, tr(kRows[index].name));
        const float pitch = kRowPitch * row->getHeight();

        // Index 0 lands on top, as y grows upwards. With three rows 40 high the pitch is 46, so
        // the first row sits at 2 * 46 + 3 = 95 and the last at 3, which leaves an even gap around
        // each.
        row->setPositionY((count - 1 - index) * pitch + (pitch - row->getHeight()) / 2);
        row->setTargetSelector({this, [this, stat] { showPopDesc(stat); }});
        addChild(row);
        getMyPopItemGroup()->addPopItem(row);

        rows_[stat] = row;
        setContentSize({row->getWidth(), count * pitch});
    }

    inputLayer_ = InputLayer::create(this);
    return true;
}

void UnitInfoPanel::setBackgroud(const ImageData* image, const Rect& capInsets) {
    for (const auto& [stat, row] : rows_) row->setBackgroud(image, capInsets);
}

// Can return null, for want of a class or of any config, so callers must check. It isn't const
// because it may settle `level_`.
const ClassConfig* UnitInfoPanel::findStats() {
    if (!classType_) return nullptr;

    // At least 1, so a class whose level is reported as 0 is shown as it would be at level 1.
    const int playersLevel =
        std::max(UnitLevelManager::getInstance()->getUnitLevel(classType_->id()), 1);
    // A negative level stands for the player's own. It is replaced by the real number at the first
    // lookup, and later lookups then find that number.
    if (level_ < 0) level_ = playersLevel;

    const BattleConfigs& configs = BattleConfigs::sharedConfigs();
    const ClassConfig* stats = configs.getClassConfig(classType_, level_);
    // A level without a config falls back to the player's level.
    return stats ? stats : configs.getClassConfig(classType_, playersLevel);
}

void UnitInfoPanel::syncData() {
    // Passing the same stats as before and after makes each difference 0.
    if (const ClassConfig* stats = findStats()) showChange(*stats, *stats);
}

// The looks follow `after`, so a change of attack or defence type shows the new symbol and name at
// once. Range and space show the new value only, without a difference.
void UnitInfoPanel::showChange(const ClassConfig& before, const ClassConfig& after) {
    dress(*getRow(Stat::Attack), HeroInfoItem::attackLook(after.attackType));
    dress(*getRow(Stat::Defence), HeroInfoItem::defenceLook(after.defenceType));

    showNumber(Stat::Health, before.hp, after.hp);
    showAttack(before, after);
    showNumber(Stat::Defence, before.dp, after.dp);
    getRow(Stat::Speed)->setItemDataForSpeedItem(before.speed, {}, after.speed - before.speed);
    getRow(Stat::Range)->setCount(roundUpPrice(after.rangeX));
    getRow(Stat::Space)
        ->setCountForLocation(HString::format("%dX%d", after.width, after.height), {});

    if (populationOf(after) > 0) {
        showNumber(Stat::Population, populationOf(before), populationOf(after));
    } else {
        // An empty text clears what the row may still show from a previous class.
        getRow(Stat::Population)->setCount(std::string());
    }
}

// The row gets the old value and the change: 100 and 120 give "100" with a difference of 20.
void UnitInfoPanel::showNumber(Stat stat, float before, float after) {
    getRow(stat)->setItemData(HString::format("%.0f", before), {}, after - before);
}

void UnitInfoPanel::showAttack(const ClassConfig& before, const ClassConfig& after) {
    HeroInfoItem& row = *getRow(Stat::Attack);

    // What the class is afterwards picks the wording, in the same order as in `explainAttack`, so
    // that the row and its pop-up agree.
    if (isHealer(after)) {
        const std::string text = HString::format("%s %.0f", tr("heal_up"), before.ap);
        row.setItemData(text, {}, after.ap - before.ap, false, true);
    } else if (isHastener(after)) {
        // Who did not hasten before has nothing to compare with.
        const float old = hastePercent(isHastener(before) ? before : after);
        const std::string text = HString::format("%s %.0f%%", tr("speedup"), old);
        row.setItemData(text, {}, hastePercent(after) - old, false, true);
    } else {
        showNumber(Stat::Attack, before.ap, after.ap);
    }
}

void UnitInfoPanel::showPopDesc(Stat stat) {
    const ClassConfig* stats = findStats();
    if (!stats) return;

    // These two must branch off before the table is used, since their entries in `kRows` have a
    // null title and text.
    if (stat == Stat::Attack) return explainAttack(getRow(stat), *stats);
    if (stat == Stat::Defence) return explainDefence(getRow(stat), *stats);

    const RowLook& look = kRows[static_cast<int>(stat)];
    PopItemDesc::showDescPop(getRow(stat), tr(look.title), tr(look.text));
}

// Fills the time and cost rows as well, so this panel's rows must reach as far as `Stat::Cost`.
void UnitInfoUnlockPanel::syncData() {
    const ClassConfig* stats = findStats();
    if (!stats) return;

    const ClassConfig* before = getFromClassType() ? BattleConfigs::sharedConfigs().getClassConfig(
                                                         getFromClassType(), getFromLevel())
                                                   : nullptr;
    // Without a former class, or without a config for it, the stats are compared with themselves
    // and show no change.
    showChange(before ? *before : *stats, *stats);

    const auto* recruiting = ItemConfigs::sharedConfigs().getRecruitConfig(getClassType());
    getRow(Stat::Time)
        ->setCountForLocation(
            recruiting ? StringUtil::toHourMinSecString(recruiting->getTimeInSeconds()) : "", {});
    getRow(Stat::Cost)->setCount(recruiting ? std::to_string(recruiting->getCoin()) : "");
}

}  // namespace vh

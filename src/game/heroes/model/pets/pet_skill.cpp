/*
 * Holds a pet skill's prices and effect values by level and turns them into text for the screens.
 * Construction sets what follows from the id alone, and `setWithJsondata` then fills in the
 * numbers. Reading the effects also decides, column by column, whether values are shown as
 * decimals or as whole numbers. The description and the list of changing values both rely on that
 * decision, so they agree with each other.
 */
#include "game/heroes/model/pets/pet_skill.h"

#include <algorithm>
#include <span>

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "game/items/item_icons.h"
#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {
namespace {

constexpr size_t kMostValues = 5;

// A null key means that the column has no name.
struct ValueName {
    const char* key = nullptr;
    bool percent = false;
};

/// The names of the effect values of the skills up to `lastId`.
struct SkillValues {
    int lastId;
    ValueName names[kMostValues];
};

constexpr bool kPercent = true;

// Must stay sorted by `lastId`, because the first row that reaches the id is taken. A row also
// covers the ids between the previous row and itself: 13 uses the row of 14, and 16 to 19 use the
// row of 20.
constexpr SkillValues kSkillValues[] = {
    {1, {{"damage_value"}, {"convert_coin"}}},
    {2, {{"range"}, {"first_damge"}, {"persist_time"}, {"damge_per_second"}}},
    {3, {{"range"}, {"damage_value"}}},
    {4, {{"range"}, {"recover"}, {"persist_time"}, {"promote_defense"}}},
    {5,
     {{"range"},
      {"persist_time"},
      {"promote_attack_power_percent"},
      {"promote_attack_speed_percent", kPercent},
      {"promote_move_speed_percent", kPercent}}},
    {6, {{"reduce_cd_percent", kPercent}}},
    {7, {{"promote_crit_percent", kPercent}, {"promote_unusual_stock_percent", kPercent}}},
    {8, {{"reduce_spell_damage_percent", kPercent}}},
    {9, {{"revive_life", kPercent}, {"revive_mana"}}},
    {10, {{"promote_item_recover", kPercent}}},
    {11, {{"promote_wall_life"}}},
    {12, {{"promote_wall_life"}, {"recover_per_second"}}},
    {14, {{"promote_wall_life"}, {"damage_value"}}},
    {15, {{"promote_wall_life"}, {"stun_stock"}}},
    {20, {{"promote_mine_produce", kPercent}}},
    {25, {{"reduce_mining_time", kPercent}}},
};

ValueName valueName(int skillId, size_t column) {
    for (const SkillValues& values : kSkillValues) {
        if (skillId <= values.lastId)
            return column < kMostValues ? values.names[column] : ValueName{};
    }
    return {};
}

int wholePart(float value) {
    return JsonUtil::asInt(value);
}

}  // namespace

int entryForLevel(const std::vector<int>& table, int level) {
    // The empty table has to be caught first, since the clamp needs an upper bound of at least 1.
    // With entries 10, 20 and 30, level 2 gives 20, level 0 gives 10 and level 9 gives 30.
    return table.empty() ? 0 : table[std::clamp<int>(level, 1, std::ssize(table)) - 1];
}

PetSkill::PetSkill(int skillId) : id(skillId) {
    initTxtresource();
    initIconImage();
}

void PetSkill::initTxtresource() {
    name = tr(HString::format("pet_skill_%d_name", id));
    // The translated pattern has places for the effect values, which `getDesc` fills in for a
    // level.
    descPattern_ = tr(HString::format("pet_skill_%d_des", id));
}

void PetSkill::initIconImage() {
    iconFile_ = HString::format("icon_pet_skill_%d.png", id);
    icon = ItemIcons::frame(iconFile_, image_ui_atlas0);
}

void PetSkill::setWithJsondata(const Json::Value& entry) {
    desc = JsonUtil::getString(entry, "desc");
    unlockCoin = JsonUtil::getInt(entry, "unlock_cost");
    unlockSoul = JsonUtil::getInt(entry, "unlock_cost_soul");
    cd = JsonUtil::getFloat(entry, "cd");

    // Cleared so that reading a second configuration replaces the prices instead of adding to
    // them.
    coinByLevel_.clear();
    soulByLevel_.clear();
    for (const Json::Value& price : JsonUtil::elements(entry, "level_money")) {
        // Each entry is a pair of coins and souls, so both tables always have the same length.
        coinByLevel_.push_back(JsonUtil::asInt(JsonUtil::at(price, 0)));
        soulByLevel_.push_back(JsonUtil::asInt(JsonUtil::at(price, 1)));
    }
    readEffects(JsonUtil::elements(entry, "effect"));
}

void PetSkill::readEffects(const Json::Value& rows) {
    effects.clear();
    // The first row sets the number of columns. Later rows are read to that width, which keeps all
    // rows equally long.
    decimalColumns_.assign(JsonUtil::count(rows, 0), false);

    for (const Json::Value& row : rows) {
        std::vector<float>& values = effects.emplace_back();
        for (size_t column = 0; column < decimalColumns_.size(); ++column) {
            const Json::Value& value = JsonUtil::at(row, column);
            values.push_back(JsonUtil::asFloat(value));
            // One real number at any level makes the whole column decimal. A column of 1, 1.5 and
            // 2 is therefore shown as 1.0, 1.5 and 2.0.
            if (JsonUtil::isReal(value)) decimalColumns_[column] = true;
        }
    }
}

int PetSkill::getMoneyForLv(int level) const {
    return entryForLevel(coinByLevel_, level);
}

int PetSkill::getSoulForLv(int level) const {
    return entryForLevel(soulByLevel_, level);
}

std::string PetSkill::getDesc(int level) const {
    // A skill without columns, such as one whose configuration has not been read, leaves here,
    // before the clamp below that needs at least one row.
    if (decimalColumns_.empty() || decimalColumns_.size() > kMostValues) return {};

    const std::vector<float>& row = effects[std::clamp<int>(level, 1, std::ssize(effects)) - 1];
    std::vector<std::string> texts;
    for (size_t column = 0; column < row.size(); ++column) {
        texts.push_back(decimalColumns_[column] ? HString::format("%.1f", row[column])
                                                : HString::format("%d", wholePart(row[column])));
    }
    return HString::vformat(descPattern_, std::vector<FormatArg>(texts.begin(), texts.end()));
}

std::vector<CanChangedValue> PetSkill::getCanChangedValue(int level) const {
    // Unlike `getDesc`, which shows the nearest level, this does not clamp. With 10 rows, level 11
    // gives an empty list here but the text of level 10 there.
    if (level < 1 || level > std::ssize(effects)) return {};

    const std::vector<float>& row = effects[level - 1];
    std::vector<CanChangedValue> values(row.size());
    for (size_t column = 0; column < row.size(); ++column) {
        // A column without a known name still delivers its value; only `name` stays unset.
        const auto [key, percent] = valueName(id, column);
        CanChangedValue& value = values[column];
        if (key) value.name = tr(key);
        value.percent = percent;

        // Only one of the two value fields is filled, the one that suits the column.
        if (decimalColumns_[column]) {
            value.floatValue = row[column];
        } else {
            value.intValue = wholePart(row[column]);
        }
    }
    return values;
}

}  // namespace vh

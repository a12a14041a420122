/*
 * Turns a spell's level values into the texts and rows of the spell screens. One table, found
 * through wordingOf, says which level fields a spell shows, in what order and with which printf
 * conversion. shownValue scales and truncates them, describedValues collects them as format
 * arguments, and getDetailDescribe merges them into the translated description, with next-level
 * values where they apply. getCanChangedValue uses the same table for the separate upgrade rows.
 */
#include "game/items/spell_texts.h"

#include <algorithm>
#include <cmath>

#include "assets/strings/localized_string.h"
#include "config/battle_configs.h"
#include "util/hstring.h"
#include "util/log.h"

namespace vh {
namespace {

using namespace spell_id;
using Level = SpellLevelConfig;

// A conversion also says how its value is shown: whole or not, and as a percentage or not.
constexpr std::string_view kWhole = "%d";
constexpr std::string_view kTenths = "%0.1f";
constexpr std::string_view kHundredths = "%0.2f";
constexpr std::string_view kPercent = "%0.1f%%";
// The doubled sign prints one percent sign, and shownValue also takes it as the signal to multiply
// a stored fraction by 100.
constexpr std::string_view kWholePercent = "%d%%";

// The order of these entries must follow the placeholders of the translated description, because
// the values are passed to the format by position.
struct Described {
    float Level::*field;
    std::string_view conversion;
};

struct Listed {
    const char* label;
    float Level::*field;
    std::string_view conversion;
    /// A whole number that the screens nevertheless read from the fractional slot.
    bool asFraction = false;
};

/// For some spells: the values of the description in its order, and those of the upgrade list.
struct Wording {
    std::vector<int> spellIds;
    std::vector<Described> described;
    std::vector<Listed> listed;
};

// Finds the first table entry that lists the spell. The tables are static, so the returned
// reference stays valid, and a spell without an entry gets an empty wording rather than an error.
const Wording& wordingOf(int spellId) {
    constexpr Described kDamage{&Level::ap, kWhole};
    constexpr Described kSeconds{&Level::dura, kTenths};
    constexpr Described kChance{&Level::odd, kPercent};
    constexpr Described kWholeChance{&Level::odd, kWholePercent};
    constexpr Listed kDamageRow{"damage_value", &Level::ap, kWhole};
    constexpr Listed kTimeRow{"persist_time", &Level::dura, kTenths};
    constexpr Listed kChanceRow{"probability", &Level::odd, kPercent};

    // clang-format off
    static const std::vector<Wording> kWordings = {
        {{kUndeadFireSmash}, {kDamage, kSeconds}, {kDamageRow, {"extra_damage", &Level::dura, kTenths}}},
        {{kUndeadGrave, kUndeadBlade, kElfSkyRock}, {kDamage}, {kDamageRow}},
        {{kUndeadBlood}, {kDamage, kSeconds}, {{"suck_blood", &Level::ap, kWhole}, kTimeRow}},
        {{kUndeadDodge, kElfHeartPhantom, kElfMagicApprentice}, {kChance}, {kChanceRow}},
        {{kUndeadFireBlade}, {kChance, {&Level::ap, kTenths}}, {{"damage_value", &Level::ap, kTenths}}},
        {{kUndeadRedeyeBlade}, {kChance, {&Level::ap, kTenths}}, {{"suck_blood", &Level::ap, kTenths}}},
        {{kUndeadBlackNight}, {kWholeChance, kDamage}, {kDamageRow}},
        {{kUndeadSword}, {{&Level::attackPercent, kWhole}},
            {{"once_damage", &Level::attackPercent, kWhole}}},

        {{kOrcThrowStone, kOrcEarthShock}, {kSeconds, kDamage}, {kDamageRow, kTimeRow}},
        {{kOrcWarroar}, {{&Level::dp, kPercent}, {&Level::dura, kHundredths}},
            {{"promote_defense_percent", &Level::dp, kPercent}, kTimeRow}},
        {{kOrcTransform}, {{&Level::dp, kPercent}, kSeconds},
            {{"reduce_damage_percent", &Level::dp, kPercent}, kTimeRow}},
        {{kOrcVertigo}, {kChance, {&Level::ap, kHundredths}},
            {kChanceRow, {"persist_time", &Level::ap, kTenths}}},
        {{kOrcRoughSkin}, {kChance, {&Level::ap, kTenths}}, {{"promote_defense", &Level::ap, kTenths}}},
        {{kOrcBrute}, {kChance, {&Level::ap, kTenths}},
            {kChanceRow, {"persist_time", &Level::ap, kTenths}}},
        {{kOrcImmortal}, {kWholeChance, {&Level::ap, kWholePercent}},
            {{"reduce_damage_percent", &Level::ap, kWholePercent, true}}},
        {{kOrcForwardbugle}, {{&Level::attack, kWhole}, {&Level::speed, kPercent}, {&Level::dura, kWhole}},
            {{"damage_value", &Level::attack, kWhole, true}, {"persist_time", &Level::dura, kWhole}}},

        {{kElfPig}, {kSeconds}, {kTimeRow}},
        {{kElfAddHP}, {kDamage, kSeconds}, {{"recover_per_second", &Level::ap, kWhole}, kTimeRow}},
        {{kElfIceFrozen}, {kDamage, kSeconds}, {kDamageRow, kTimeRow}},
        {{kElfNaturePower}, {kDamage}, {{"recover", &Level::ap, kWhole}}},
        {{kElfBlood2MP}, {kWholeChance, {&Level::ap, kHundredths}},
            {{"recover_magic", &Level::ap, kTenths}}},
        {{kElfFlash}, {{&Level::ratio, kWhole}}, {{"damage_value", &Level::ratio, kWhole}}},

        {{kCommonPurge}, {{&Level::mpRestored, kWhole}}, {{"recover_magic", &Level::mpRestored, kWhole}}},
        {{kCommonFallingRocks, kBossBlackSmith2}, {{&Level::damagePersecond, kWhole}},
            {{"once_damage", &Level::damagePersecond, kWhole}}},
    };
    // clang-format on
    static const Wording kConjure{{}, {{&Level::cd, kWhole}}, {}};
    static const Wording kNothing;

    for (const Wording& wording : kWordings) {
        if (std::ranges::count(wording.spellIds, spellId) > 0) return wording;
    }
    // Conjure spells are matched by isConjure, which is why their wording has no spell ids of its
    // own.
    return isConjure(spellId) ? kConjure : kNothing;
}

bool isWhole(std::string_view conversion) {
    // The prefix test accepts both "%d" and "%d%%", so whole percentages are truncated and passed
    // as integers too.
    return conversion.starts_with(kWhole);
}

/// The small additions keep a stored 0.29999998 from showing as 29%.
double shownValue(float value, std::string_view conversion) {
    // Plain whole numbers aren't scaled. A stored 11.999995 becomes 12.000005 and shows as 12.
    if (conversion == kWhole) return std::trunc(value + 0.00001);

    // The addition comes before the scaling. For "%d%%", 0.29999998 becomes about 30.0001 and is
    // cut to 30; for "%0.1f%%", 0.125 becomes about 12.5001 and prints as 12.5%.
    const double shown = (value + 0.000001) * (conversion.ends_with("%%") ? 100 : 1);
    return isWhole(conversion) ? std::trunc(shown) : shown;
}

const ClassType* conjuredClass(int spellId) {
    if (spellId == kConjure1) return ClassType::conjure1_none;
    return spellId == kConjure2 ? ClassType::conjure2_none : nullptr;
}

struct DescribedValue {
    std::string_view conversion;
    FormatArg argument;
};

// Returns the values in placeholder order: first the fields of the wording, then, for a conjured
// unit, its ap, dp and hp. The number of values depends on the spell and not on the level, which
// lets getDetailDescribe pair two levels by index.
std::vector<DescribedValue> describedValues(const SpellConfig& spell, int level) {
    std::vector<DescribedValue> values;
    for (const auto& [field, conversion] : wordingOf(spell.spellId).described) {
        const double shown = shownValue(spell.getLevelConfig(level).*field, conversion);
        // The argument's type has to match its conversion: an int for "%d", a double for the
        // fractional forms.
        values.push_back({conversion, isWhole(conversion) ? FormatArg(static_cast<int>(shown))
                                                          : FormatArg(shown)});
    }

    if (const ClassType* conjured = conjuredClass(spell.spellId)) {
        const ClassConfig* found = BattleConfigs::sharedConfigs().getClassConfig(conjured, level);
        // A level without a class config falls back to a default one, so the three values are
        // still there and the pairing holds.
        const ClassConfig unit = found ? *found : ClassConfig();
        for (const float value : {unit.ap, unit.dp, unit.hp}) {
            values.push_back({kWhole, static_cast<int>(value)});
        }
    }
    return values;
}

}  // namespace

// The config is null for an unknown spell id; the text methods then return empty results.
SpellTexts::SpellTexts(int spellId)
    : spell_(BattleConfigs::sharedConfigs().getSpellConfig(spellId)) {}

std::string SpellTexts::getName() const {
    return spell_ ? tr(HString::format("%d_name", spell_->spellId)) : std::string();
}

std::string SpellTexts::getDescription() const {
    return spell_ ? tr(HString::format("%d_dis", spell_->spellId)) : std::string();
}

std::string SpellTexts::getCommonDescribe(int level, bool isScroll) const {
    if (!spell_) return {};

    std::string text = tr(spell_->isPositive() ? "positive" : "passive") + " ";

    // Truncated before the test, so a cooldown of 0.8 counts as 0 and is left out.
    const int coolDown = static_cast<int>(spell_->coolDown);
    if (coolDown > 0) text += HString::format(tr("cd"), coolDown) + " ";
    // A scroll ends with its own note and never mentions mana.
    if (isScroll) return text + tr("scroll_spell");

    const int mana = static_cast<int>(spell_->getMp(level));
    return mana > 0 ? text + HString::format(tr("Mana"), mana) : text;
}

std::string SpellTexts::getDetailDescribe(int level, bool isScroll) const {
    if (!spell_ || wordingOf(spell_->spellId).described.empty()) return {};

    // The next level is shown only if there is one. With five levels, levels 1 to 4 show it and
    // level 5 stands alone.
    const bool showsNext = !isScroll && level >= 1 && level < spell_->getLevelCount();
    const auto current = describedValues(*spell_, level);
    // Without a next level this repeats the current one, and the loop below doesn't use it.
    const auto next = describedValues(*spell_, showsNext ? level + 1 : level);

    std::vector<FormatArg> arguments;
    std::vector<std::string_view> doubled;
    for (size_t i = 0; i < current.size(); ++i) {
        arguments.push_back(current[i].argument);
        if (!showsNext) continue;

        // Arguments alternate between current and next. Damage and seconds at level 2 give damage
        // 2, damage 3, seconds 2, seconds 3, which is the order of the placeholders once
        // getDescribeFmt has doubled them.
        arguments.push_back(next[i].argument);
        doubled.push_back(current[i].conversion);
    }
    return HString::vformat(getDescribeFmt(doubled), arguments);
}

// Puts a second copy of each conversion, in brackets after the next-level label, right behind the
// first. "%d damage" becomes "%d(label%d) damage". With an empty list the description comes back
// unchanged.
std::string SpellTexts::getDescribeFmt(const std::vector<std::string_view>& conversions) const {
    std::string pattern = getDescription();
    size_t position = 0;
    for (const std::string_view conversion : conversions) {
        const size_t found = pattern.find(conversion, position);
        if (found == std::string::npos) continue;

        const std::string addition = "(" + tr("next_level_colon") + std::string(conversion) + ")";
        pattern.insert(found + conversion.size(), addition);
        // The search resumes behind the inserted text; otherwise a following "%d" would match the
        // copy just added.
        position = found + conversion.size() + addition.size();
    }
    return pattern;
}

std::vector<CanChangedValue> SpellTexts::getCanChangedValue(int level, bool isScroll) const {
    // The last level is accepted here, unlike for the next-level texts, because the rows describe
    // just the given level.
    if (!spell_ || isScroll || level < 1 || level > spell_->getLevelCount()) {
        logInfo("dont have this value");
        return {};
    }
    // A conjure spell has a single row, the level itself, in place of rows from the table.
    if (conjuredClass(spell_->spellId)) return {{.name = tr("conjure_level"), .intValue = level}};

    std::vector<CanChangedValue> values;
    for (const Listed& row : wordingOf(spell_->spellId).listed) {
        const double shown = shownValue(spell_->getLevelConfig(level).*row.field, row.conversion);

        CanChangedValue& value = values.emplace_back();
        value.name = tr(row.label);
        // Exactly one slot of the row is filled. A row marked asFraction is still truncated, so
        // 12.7 arrives as 12.0 in floatValue. Percentages arrive already multiplied by 100 and
        // without a sign.
        if (isWhole(row.conversion) && !row.asFraction) {
            value.intValue = static_cast<int>(shown);
        } else {
            value.floatValue = static_cast<float>(shown);
        }
    }
    return values;
}

}  // namespace vh

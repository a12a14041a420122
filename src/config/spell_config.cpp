/*
 * Fills a spell's settings from its JSON entry and answers questions that depend on its id. The
 * constructor sets `spellId`, and everything after relies on it: `loadConfig` derives the race and
 * some flags from it, and `isAttack` and `getRange` branch on it. Level values reach one shared
 * record type through tables that pair a key with a field, and the getters read them back by level
 * number.
 */
#include "config/spell_config.h"

#include "config/global_type.h"
#include "config/table_util.h"

namespace vh {
namespace {

using namespace spell_id;

// Turns frame counts at 30 per second into seconds: a "dura" of 45 becomes 1.5. The spell's "cd"
// is not converted.
constexpr float kSecPerFrame = 1.0f / 30.0f;

struct IdRange {
    int first;
    int last;
};

// Both ends are included, and the rows must ascend because `allIds` promises ascending ids. Every
// number between the ends is listed too, so the row from `kCommonPurge` brings in the common
// conjures 1401 to 1406.
constexpr IdRange kCatalogue[] = {
    {kUndeadFireSmash, kUndeadSword},
    {kOrcThrowStone, kOrcForwardbugle},
    {kElfSkyRock, kElfFlash},
    {kCommonPurge, kCommonFallingRocks},
    {kBossBlackSmith0, kBossBlackSmith2},
    {kBossOrge0, kBossOrge2},
    {kBossOneeye0, kBossOneeye4},
    {kBossMedusa1, kBossMedusa2},
    {kBossDeathknight1, kBossDeathknight3},
    {kBossCommonIncrease, kBossCommonIncrease},
    {kConjure1, kDirectConjure},
};

// Pairs a JSON key with the field it fills, so that a new level value needs only a row in the
// table of its type.
template <class T>
struct LevelKey {
    const char* key;
    T SpellLevelConfig::*field;
};

constexpr LevelKey<float> kRealKeys[] = {
    {"mp", &SpellLevelConfig::mp},
    {"rg_x", &SpellLevelConfig::rangeX},
    {"rg_y", &SpellLevelConfig::rangeY},
    {"rg_r", &SpellLevelConfig::rangeRadius},
    {"range", &SpellLevelConfig::range},
    {"ap", &SpellLevelConfig::ap},
    {"dp", &SpellLevelConfig::dp},
    {"attach", &SpellLevelConfig::attach},
    {"dura", &SpellLevelConfig::dura},
    {"odd", &SpellLevelConfig::odd},
    {"attack", &SpellLevelConfig::attack},
    {"speed", &SpellLevelConfig::speed},
    {"interval", &SpellLevelConfig::interval},
    {"ratio", &SpellLevelConfig::ratio},
    {"cd", &SpellLevelConfig::cd},
    {"time", &SpellLevelConfig::time},
    {"special", &SpellLevelConfig::special},
    {"share_damage", &SpellLevelConfig::shareDamage},
    {"damage_persecond", &SpellLevelConfig::damagePersecond},
    {"single_damage_ratio", &SpellLevelConfig::singleDamageRatio},
    {"cut_attack_speed", &SpellLevelConfig::cutAttackSpeed},
    {"cut_dp", &SpellLevelConfig::cutDp},
};

// The first four fields belong to `basicLevelConfig`; a pointer to a base member converts
// implicitly to one of the derived record.
constexpr LevelKey<int> kWholeKeys[] = {
    {"unlock_lv", &SpellLevelConfig::unlockLevel},
    {"lv_up_silver", &SpellLevelConfig::lvUpSilver},
    {"lv_up_zeus", &SpellLevelConfig::lvUpZeus},
    {"lv_up_soul", &SpellLevelConfig::lvUpSoul},
    {"num", &SpellLevelConfig::num},
    {"arm_id", &SpellLevelConfig::armId},
    {"call_arms", &SpellLevelConfig::callArms},
    {"attack_time", &SpellLevelConfig::attackTime},
    {"lv", &SpellLevelConfig::lv},
};

SpellLevelConfig readLevel(int spellId, const Json::Value& entry) {
    SpellLevelConfig level;
    for (const auto& [key, field] : kRealKeys) level.*field = JsonUtil::getFloat(entry, key);
    for (const auto& [key, field] : kWholeKeys) level.*field = JsonUtil::getInt(entry, key);
    level.attackPercent = static_cast<float>(JsonUtil::getInt(entry, "attack_percent"));
    level.absorbHurt = static_cast<float>(JsonUtil::getInt(entry, "absorb_hurt"));

    if (spellId == kCommonPurge) {
        // The copy must come first, since the next line overwrites `mp` with the cost.
        level.mpRestored = level.mp;
        level.mp = JsonUtil::getFloat(entry, "cost_mp");
    }
    return level;
}

// Compares with the first id of each block, so it depends on the blocks' order: 1104 is not below
// 1100 but is below 1200, hence orc.
const GlobalType* raceOf(int spellId) {
    if (spellId < kUndeadFireSmash || spellId >= kCommonPurge) return nullptr;
    if (spellId < kOrcThrowStone) return GlobalType::hero_undead;
    return spellId < kElfSkyRock ? GlobalType::hero_orc : GlobalType::hero_elf;
}

}  // namespace

std::vector<int> SpellConfig::allIds() {
    std::vector<int> ids;
    for (const auto& [first, last] : kCatalogue) {
        for (int id = first; id <= last; ++id) ids.push_back(id);
    }
    return ids;
}

// Meant to run once per object, because the levels are appended to those already there.
void SpellConfig::loadConfig(const Json::Value& spell) {
    heroKind = raceOf(spellId);
    coolDown = JsonUtil::getFloat(spell, "cd");
    duration = JsonUtil::getFloat(spell, "dura") * kSecPerFrame;
    attackTiming = JsonUtil::getFloat(spell, "ak_timing") * kSecPerFrame;
    invincibleTime = JsonUtil::getFloat(spell, "invincible_time") * kSecPerFrame;

    launchType = static_cast<LaunchType>(JsonUtil::getInt(spell, "lt"));
    // The id overrides the data: `kBossCommonIncrease` is passive whatever its entry says.
    positive = JsonUtil::getBool(spell, "is_positive") && spellId != kBossCommonIncrease;
    usableWhenSuspended = spellId == kCommonPurge || isConjure(spellId);

    scrollPrice = JsonUtil::getInt(spell, "scroll_price");
    // A spell without a scroll price keeps 0 here, even if its entry names an unlock level.
    scrollUnlockLevel = scrollPrice > 0 ? JsonUtil::getInt(spell, "scroll_unlock_lv") : 0;
    canSell = JsonUtil::getInt(spell, "skill_cansell") != 0;
    priceZeus = JsonUtil::getInt(spell, "skill_price_zeus");

    // Position alone decides the level number: the first element is level 1, and its "lv" value is
    // not consulted.
    for (const Json::Value& entry : JsonUtil::elements(spell, "v")) {
        levels.push_back(readLevel(spellId, entry));
    }
}

// Works by exclusion, so passive spells count as attacks too.
bool SpellConfig::isAttack() const {
    return spellId != kElfAddHP && spellId != kCommonPurge && !isConjure(spellId);
}

const SpellLevelConfig& SpellConfig::getLevelConfig(int level) const {
    // Static, so that the returned reference outlives the call.
    static const SpellLevelConfig kNoLevel;
    if (levels.empty()) return kNoLevel;

    // With five levels, 3 gives `levels[2]`, while 0 and 9 both give `levels[4]`.
    return level >= 1 && level <= getLevelCount() ? levels[level - 1] : levels.back();
}

// The id decides the source of the reach: the level's "rg_x", its "rg_r" or a fixed distance.
// `level` matters only for the first two.
float SpellConfig::getRange(int level) const {
    constexpr float kCloseRange = 1.2f;
    constexpr float kWholeField = 12.0f;

    switch (spellId) {
        case kUndeadFireSmash:
        case kUndeadBlade: return getLevelConfig(level).rangeX;

        case kUndeadBlood:
        case kOrcThrowStone:
        case kOrcEarthShock:
        case kOrcWarroar:
        case kElfSkyRock:
        case kElfPig:
        case kElfAddHP:
        case kElfIceFrozen:
        case kCommonFallingRocks:
        case kBossBlackSmith2:
        case kBossOrge0:
        case kBossOrge1:
        case kBossOneeye0:
        case kBossOneeye1: return getLevelConfig(level).rangeRadius;

        case kUndeadGrave:
        case kCommonPurge:
        case kBossBlackSmith0:
        case kBossBlackSmith1:
        case kBossOrge2:
        case kBossOneeye3:
        case kBossOneeye4: return kCloseRange;

        case kOrcTransform: return 1.0f;
        case kBossOneeye2: return kWholeField;
        // An id with no case above that is no conjure, such as `kElfFlash`, ends up with 0.
        default: return isConjure(spellId) ? kCloseRange : 0.0f;
    }
}

}  // namespace vh

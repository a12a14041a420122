/*
 * Reads the battle statistics of troops, heroes and bosses from JSON and turns a stored record
 * into the numbers for one level or grade. A troop takes its statistics straight from its entry,
 * while a hero keeps a table of levels and a boss a map of grades. Choosing a level overwrites the
 * inherited fields, so atLevel works on a clone and leaves the stored record alone. A boss gathers
 * one grade per fromJson call, and BossDropsConfig merges what such records can drop.
 */
#include "config/class_config.h"

#include "config/class_type.h"
#include "config/combat_types.h"
#include "config/table_util.h"

namespace vh {
namespace {

HeroClassConfig::HeroLevelConfig readHeroLevel(const Json::Value& level) {
    // Designated initialisers must follow the order in which HeroLevelConfig declares its fields,
    // so a new field takes the same place in both.
    return {
        .hp = JsonUtil::getInt(level, "hp"),
        .mp = JsonUtil::getInt(level, "mp"),
        .ap = JsonUtil::getInt(level, "ap"),
        .dp = JsonUtil::getInt(level, "dp"),
        .critical = JsonUtil::getFloat(level, "crtcl"),
        .tenacity = JsonUtil::getFloat(level, "tenacity"),
        .mapMoveRecover = JsonUtil::getInt(level, "mpt"),
        .exp = JsonUtil::getInt(level, "exp"),
        .silver = JsonUtil::getInt(level, "silver"),
        .mpRecover = JsonUtil::getFloat(level, "mpr"),
        .leaderPower = JsonUtil::getInt(level, "leaderPower"),
    };
}

/// A boss's record and its grades name these alike, and they are copied both ways.
template <class From, class To>
void copyGradeValues(const From& from, To& to) {
    // Values outside this list, such as mp, exp, silver and attackTime, do not vary by grade: a
    // boss keeps those of the last entry it read.
    to.hp = from.hp;
    to.attackType = from.attackType;
    to.ap = from.ap;
    to.defenceType = from.defenceType;
    to.dp = from.dp;
    to.rangeX = from.rangeX;
    to.rangeY = from.rangeY;
    to.speed = from.speed;
    to.critical = from.critical;
    to.tenacity = from.tenacity;
    to.attackFlySpeed = from.attackFlySpeed;
}

}  // namespace

void ClassConfig::loadBuild(const Json::Value& entry, const ClassType* type) {
    classType = type;
    unitType = type ? type->toUnitType() : nullptr;
    width = JsonUtil::getInt(entry, "wid");
    height = JsonUtil::getInt(entry, "hei");
    attackTime = JsonUtil::getFloat(entry, "ak_t");
    attackTiming = JsonUtil::getFloat(entry, "ak_timing");
    rOdd = JsonUtil::getFloat(entry, "r_odd");
    bOdd = JsonUtil::getFloat(entry, "b_odd");
    attackType = AttackType::Get(JsonUtil::getInt(entry, "ak_type_id"));
    defenceType = DefenceType::Get(JsonUtil::getInt(entry, "df_type_id"));
    rangeX = JsonUtil::getFloat(entry, "rg_x");
    rangeY = JsonUtil::getFloat(entry, "rg_y");
    speed = JsonUtil::getFloat(entry, "spd");
    attackFlySpeed = JsonUtil::getFloat(entry, "attack_fly_speed");
    attackDistance = JsonUtil::getFloat(entry, "attack_distance");
}

void ClassConfig::loadClassConfig(const Json::Value& entry, const ClassType* type) {
    loadBuild(entry, type);

    hp = JsonUtil::getFloat(entry, "hp");
    mp = JsonUtil::getFloat(entry, "mp");
    ap = JsonUtil::getFloat(entry, "ap");
    dp = JsonUtil::getFloat(entry, "dp");
    critical = JsonUtil::getFloat(entry, "crtcl");
    tenacity = JsonUtil::getFloat(entry, "tenacity");
    exp = static_cast<float>(JsonUtil::getInt(entry, "exp"));
    silver = static_cast<float>(JsonUtil::getInt(entry, "silver"));

    const Json::Value& purchase = JsonUtil::member(entry, "purchase");
    purchaseCost = JsonUtil::getInt(purchase, "cost");
    purchaseLevelLower = JsonUtil::getInt(purchase, "level_lower");
    purchaseLevelUpper = JsonUtil::getInt(purchase, "level_upper");
}

void HeroClassConfig::loadHeroClassConfig(const Json::Value& entry, const ClassType* type) {
    loadBuild(entry, type);
    levels = readNumberedTable(JsonUtil::member(entry, "v"), readHeroLevel);
}

std::unique_ptr<HeroClassConfig> HeroClassConfig::clone() const {
    return std::make_unique<HeroClassConfig>(*this);
}

ClassConfig HeroClassConfig::atLevel(int level) const {
    // clone is virtual, so a boss runs its own initLevelConfig and takes the argument as a grade.
    const std::unique_ptr<HeroClassConfig> copy = clone();
    copy->initLevelConfig(level);
    // Copying into a plain ClassConfig leaves out the level table, the grades and the drops.
    return ClassConfig(*copy);
}

void HeroClassConfig::initLevelConfig(int level) {
    // A level missing from the table writes zeros over the earlier numbers. leadPower is not
    // touched; initLevelLeadPower sets it.
    const HeroLevelConfig values = getLevel(level);
    hp = static_cast<float>(values.hp);
    mp = static_cast<float>(values.mp);
    ap = static_cast<float>(values.ap);
    dp = static_cast<float>(values.dp);
    exp = static_cast<float>(values.exp);
    silver = static_cast<float>(values.silver);
    critical = values.critical;
    tenacity = values.tenacity;
    mpRecover = values.mpRecover;
}

HeroClassConfig::HeroLevelConfig HeroClassConfig::getLevel(int level) const {
    return entryOr(levels, level);
}

void BossClassConfig::fromJson(const Json::Value& entry) {
    loadClassConfig(entry, ClassType::Get(JsonUtil::getInt(entry, "id")));
    attackDistance = 0;
    // This record is the source of the copy, so loadClassConfig must run first. A grade that is
    // read twice keeps the later values.
    copyGradeValues(*this, grades[JsonUtil::getInt(entry, "grade")]);

    box = JsonUtil::getInt(entry, "box", -1);
    gem = JsonUtil::getInt(entry, "gem", -1);
    if (JsonUtil::count(entry, "suit_fragments") > 0) {
        const Json::Value& fragment = JsonUtil::at(entry, "suit_fragments", 0);
        suitId = JsonUtil::getInt(fragment, "suit_id", -1);
        subId = JsonUtil::getInt(fragment, "sub_id", -1);
    }
}

std::unique_ptr<HeroClassConfig> BossClassConfig::clone() const {
    return std::make_unique<BossClassConfig>(*this);
}

void BossClassConfig::initLevelConfig(int grade) {
    // With no grades, rbegin() below would have no element to give, so the fields keep their
    // present values.
    if (grades.empty()) return;

    // With grades 1, 2 and 3, asking for 2 copies grade 2, while asking for 5 copies grade 3.
    copyGradeValues(entryOr(grades, grade, grades.rbegin()->second), *this);
}

void BossDropsConfig::parseBossConfig(const BossClassConfig* boss) {
    if (!boss) return;

    // Box ids of 0 and below are skipped, and repeats are dropped: bosses with boxes 3, -1 and 3
    // leave a single 3.
    if (boss->box > 0 && !isHaveThisElement(boxes, boss->box)) boxes.push_back(boss->box);
    if (boss->gem > 0 && !isHaveThisElement(gems, boss->gem)) gems.push_back(boss->gem);
    // There is room for one suit, so the last boss with a suit id other than -1 decides it.
    if (boss->suitId != -1) suitId = boss->suitId;
}

}  // namespace vh

/*
 * Builds a complete set of battle tables in memory from short JSON texts and hands them to
 * loadBattleTables, and separately makes a world with matching pet skills and gems. The texts hold
 * just what differs between entries; the add functions fill in the shared values and those that
 * depend on the style. All of them write into one JSON root, which has to be complete before it is
 * loaded.
 */
#include "battle/plain_tables.h"

#include "battle/sample_tables.h"

namespace vh::test {
namespace {

// Every "odd" that is missing here is the style's chance.
constexpr const char* kClassActions = R"({
    "orge_steal": {"v": 5}, "orge_rogue": {"v": 7}, "orge_claw": {},
    "orge_shield": {"v": 0}, "orge_hammer": {"v": 0},
    "pikeman_shield": {"v": 0}, "pikeman_armor": {"v": 1},
    "pikeman_sting": {"v": 0.5}, "pikeman_pike": {"v": 0.7}, "pikeman_royal": {"v": 150.9},
    "shooter_sting": {"pos": 2, "v": 0.5, "delay": 0.1},
    "shooter_shit": {}, "shooter_handgun": {}, "shooter_poison": {},
    "mask_speed": {"v": 20, "delay": 4}, "mask_master": {"v": 40, "delay": 4},
    "mask_timer": {"v": 0.4, "delay": 3},
    "goblin_crazy": {"v": 1.5}, "goblin_nipple": {}, "goblin_incisor": {"hurt": 300},
    "goblin_missile": {},
    "knight_dizzy": {"delay": 1.5}, "knight_barbarian": {}, "knight_storm": {}, "knight_blade": {},
    "nightmare_none": {}, "snowman_none": {"odd": 100, "dura": 1.5}, "spider_none": {"hurt": 100}
})";

// Keyed by spell id, with the values of the spell's single level. An entry may leave out "odd" and
// "mp", which addSpells then supplies. The // line below is part of the string, so the parser has
// to accept comments.
constexpr const char* kActiveSpells = R"({
    "1000": {"rg_x": 3.5, "ap": 300, "attach": 10, "dura": 3.1},
    "1001": {"rg_x": 2.7, "rg_y": 0, "ap": 300},
    "1002": {"rg_r": 0.6, "ap": 300, "dura": 3},
    "1003": {"rg_x": 3.5, "ap": 300},
    "1008": {"attack_percent": 400.9},
    "1100": {"rg_r": 0.6, "ap": 300, "dura": 2},
    "1101": {"rg_r": 3.5, "ap": 300, "dura": 2},
    "1102": {"rg_r": 9, "dp": 0.5, "ap": 0.25, "dura": 3},
    "1103": {"dp": 0.4, "dura": 3},
    "1108": {"attack": 50, "speed": 0.4, "dura": 3},
    "1200": {"rg_r": 0.6, "ap": 300},
    "1201": {"rg_r": 0.6, "dura": 2},
    "1202": {"rg_r": 9, "ap": 100, "dura": 2.5, "interval": 1},
    "1203": {"rg_r": 0.6, "ap": 300, "dura": 2},
    "1208": {"num": 6, "ratio": 300},
    "1400": {"cost_mp": 30, "mp": 10},
    // 1406 is left without levels.
    "1401": {"arm_id": 10, "ratio": 0.5, "cd": 3},
    "1402": {"arm_id": 20, "ratio": 0.25, "cd": 3},
    "1403": {"arm_id": 30, "ratio": 0.5, "cd": 3},
    "1404": {"arm_id": 40, "ratio": 0.5, "cd": 3},
    "1405": {"arm_id": 50, "ratio": 0.5, "cd": 3},
    "1407": {"rg_r": 0.6, "damage_persecond": 70, "single_damage_ratio": 9},
    "1597": {"arm_id": 460, "ratio": 0.5, "cd": 3},
    "1598": {"arm_id": 470, "ratio": 2, "cd": 3},
    "1599": {"arm_id": 60, "ratio": 1, "cd": 3},
    "1500": {"dura": 3.1, "share_damage": 3, "damage_persecond": 10},
    "1501": {"single_damage_ratio": 3},
    "1502": {"rg_r": 0.6, "single_damage_ratio": 2, "damage_persecond": 70},
    "1510": {"rg_r": 0.6, "dura": 3.1, "damage_persecond": 0.5},
    "1511": {"rg_r": 0.6, "dura": 2, "single_damage_ratio": 2},
    "1512": {}, "1523": {},
    "1520": {"attack_time": 2, "dura": 1, "rg_r": 20, "single_damage_ratio": 1},
    "1521": {"attack_time": 2, "dura": 1.1, "rg_r": 20, "single_damage_ratio": 1,
             "damage_persecond": 10},
    "1522": {"single_damage_ratio": 2},
    "1524": {"dura": 3, "special": 25},
    "1531": {"num": 3, "cd": 3, "ratio": 0.5},
    "1532": {"num": 6, "ratio": 2},
    "1541": {"lv": 2},
    "1542": {"range": 0.6, "cut_attack_speed": -0.3, "cut_dp": -0.5, "dura": 3},
    "1543": {"absorb_hurt": 1200, "ratio": 0.5, "dura": 5}
})";

// Kept apart from the active spells because the table a spell stands in decides its "is_positive"
// flag; the entries themselves don't say.
constexpr const char* kPassiveSpells = R"({
    "1004": {}, "1005": {"ap": 30}, "1006": {"ap": 70}, "1007": {"ap": 250},
    "1104": {}, "1105": {"ap": 60}, "1106": {"ap": 1}, "1107": {"odd": 0.3, "ap": 0.25},
    "1204": {}, "1205": {}, "1206": {"ap": 80}, "1207": {"ap": 5},
    "1549": {"interval": 5, "ratio": 0.1}
})";

// This object becomes the root that the other tables are added to, so its keys must stay clear of
// boss_l, hero_l, wrd_l, spell_l and classac_l.
constexpr const char* kOtherTables = R"({
    "attr_x_y": {"9": {"x": 100, "y": 50}, "10": {"x": 100, "y": 50},
                 "11": {"x": 100, "y": 50}, "12": {"x": 100, "y": 50}},
    "rb_l": [{"t": 201, "v": 0.4, "cd": 1}, {"t": 202, "v": 0.5, "cd": 1},
             {"t": 301, "v": 0.1, "cd": 8}, {"t": 302, "v": 0.2, "cd": 8}],
    "drop_ball": [
        {"t": 301, "drop_odd": 0.2}, {"t": 302, "drop_odd": 0.2},
        {"t": 303, "drop_odd": 0.2, "range": 0.6, "single_hurt": 2},
        {"t": 304, "drop_odd": 0.2, "range": 0.6, "con_time": 3},
        {"t": 305, "drop_odd": 1, "range": 0.6, "con_time": 3, "second_hurt": 0.5},
        {"t": 306, "drop_odd": 0.2, "range": 0.6, "second_hurt": 0.25},
        {"t": 307, "drop_odd": 0.2, "range": 9, "single_hurt": 0.05},
        {"t": 308, "drop_odd": 0.2, "con_time": 3, "single_hurt": 0.5, "unlock": 5}]
})";

Json::Value parse(const char* text) {
    return JsonUtil::parse(text).value();
}

bool isAmong(const ClassType& type, std::initializer_list<int> ids) {
    return std::ranges::find(ids, type.id()) != ids.end();
}

// Makes the values shared by heroes, bosses and troops. The style changes attack, critical chance,
// reach and speed; the rest is equal for all, apart from the vertical reach of the tall classes.
Json::Value makeClass(const ClassType& type, Tables style) {
    const bool isStill = style == Tables::Still;
    const bool isRanged = ClassType::isLongRangeUnitTypeArray(&type) ||
                          isAmong(type, {450, 470, 520, 901, 911, 903, 913});
    const bool isTall = isAmong(type, {32, 70, 80, 401, 410, 420, 430, 520, 903, 913, 904});

    // The order matters: the extra cell is added to the melee reach, and a ranged class then
    // replaces the whole sum. Class 22 gets 1.2 + 1 = 2.2 when still and 0.3 + 1 = 1.3 when
    // lively, while a ranged one has 3.2 in both styles.
    double reach = isStill ? 1.2 : 0.3;
    if (isAmong(type, {22, 25})) reach += 1;
    if (isRanged) reach = 3.2;

    return JsonUtil::object({{"wid", 1},
                             {"hei", 1},
                             {"ak_t", 1},
                             {"ak_timing", 0.4},
                             {"hp", kFullHp},
                             {"mp", 100},
                             {"ap", isStill ? 200 : 1000},
                             {"dp", 200},
                             {"crtcl", isStill ? 0 : 0.1},
                             {"rg_x", reach},
                             {"rg_y", isTall ? 2.5 : 0},
                             {"spd", isStill ? 0 : 1},
                             {"attack_fly_speed", 10}});
}

// Files each class in the shape its table has: bosses in a list that carries the id inside the
// entry, heroes and troops in objects keyed by the id as text. The first matching branch wins, and
// a class that fits none gets no entry.
void addClasses(Json::Value& tables, Tables style) {
    for (const ClassType& type : ClassType::values()) {
        const std::string id = std::to_string(type.id());
        Json::Value entry = makeClass(type, style);

        if (type.isBoss()) {
            entry["id"] = type.id();
            entry["grade"] = 1;
            tables["boss_l"].append(entry);
        } else if (type.isHero()) {
            // A hero has its values twice, at the top of the entry and again under level "1".
            entry["v"]["1"] = makeClass(type, style);
            tables["hero_l"][id] = entry;
        } else if (type.isCommonUnit() || type.isMonster()) {
            // The assignment copies the entry, so the changes below reach the dummy level and
            // leave level 1 as it was.
            tables["wrd_l"][id]["grade"]["1"] = entry;
            entry["spd"] = 0;
            // With 9999 seconds before the blow lands, a dummy stands as a target with full health
            // and doesn't strike within any ordinary fight.
            entry["ak_t"] = entry["ak_timing"] = 9999;
            tables["wrd_l"][id]["grade"][std::to_string(kDummyLevel)] = entry;
        }
    }
}

// Appends one spell per key, each with a one-element list of levels. The keys must be numeric,
// since std::stoi throws otherwise. Cast times are written in thirtieths of a second: 24 / 30 =
// 0.8 and 21 / 30 = 0.7.
void addSpells(Json::Value& tables, const char* text, bool isActive, double chance) {
    const Json::Value spells = parse(text);
    for (const std::string& id : spells.getMemberNames()) {
        Json::Value level = spells[id];
        // Defaults fill gaps and never override: spell 1400 keeps its own "mp" of 10, while 1000
        // gets 20.9.
        if (!level.isMember("odd")) level["odd"] = chance;
        if (!level.isMember("mp")) level["mp"] = 20.9;

        // The cast takes 0.8 seconds, and its effect comes after 0.7.
        tables["spell_l"].append(JsonUtil::object({{"t", std::stoi(id)},
                                                   {"is_positive", isActive},
                                                   {"cd", 10},
                                                   {"dura", 24},
                                                   {"ak_timing", 21},
                                                   {"v", JsonUtil::array(level)}}));
    }
}

}  // namespace

void loadPlainTables(Tables style) {
    const double chance = style == Tables::Still ? 1 : 0.3;

    // Comes first, because assigning the parsed object later would discard whatever had been
    // added.
    Json::Value tables = parse(kOtherTables);
    addClasses(tables, style);
    addSpells(tables, kActiveSpells, true, chance);
    addSpells(tables, kPassiveSpells, false, chance);

    const Json::Value actions = parse(kClassActions);
    for (const std::string& name : actions.getMemberNames()) {
        // The reference points at the element inside the list, so the name and chance set below
        // land in the table itself. In the still style "orge_claw", empty in the text, ends up
        // with its name and an "odd" of 1.
        Json::Value& entry = tables["classac_l"].append(actions[name]);
        entry["t"] = name;
        if (!entry.isMember("odd")) entry["odd"] = chance;
    }

    loadBattleTables(parse(R"({"aa_l": [[1, 1, 1], [1, 1, 1], [1, 1, 1]],
                               "weapon_l": [{"t": "shooter_none", "x": 0.2, "y": 0.1}]})"),
                     tables);
}

HeadlessWorld makePlainWorld() {
    // A row's position is its skill id, so inserting or moving a row renumbers those after it. The
    // 15 rows become ids 1 to 15, the range from which random fights pick their pet skills.
    const std::vector<std::vector<float>> effects = {
        {300.9f, 40},
        {20, 50, 2, 10},
        {20, 60},
        {20, 500, 3, 0.5f},
        {20, 3, 50, 20, 30},
        {25},
        {50, 100},
        {20},
        {30},
        {50},
        {500},
        {500, 20},
        {500, 70},
        {500, 90},
        {500, 100},
    };

    HeadlessWorld world;
    int skillId = 0;
    // The increment comes before the lookup, so numbering starts at 1 and not 0.
    for (const auto& effect : effects) world.petSkills[++skillId] = {{8, effect}};
    // Random fights deal these same five gem ids to their troops; a new id has to be added in both
    // places.
    world.gems = {
        {2101, {400, 0}}, {2201, {60, 0}}, {2301, {100, 10}}, {2401, {50, 2}}, {2501, {40, 0}}};
    return world;
}

}  // namespace vh::test

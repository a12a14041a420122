/*
 * Turns a fight record into JSON and back, with one set of short member names per side. Both
 * directions follow the record's version, which decides whether health is written and how heroes
 * are laid out. Reading builds each army from its rows first, then fills in heroes, deaths and
 * health, and loads the player's inputs last.
 */
#include "battle/replay/replay_data.h"

#include <charconv>
#include <string>

#include "battle/records/hero_info.h"
#include "battle/replay/battle_input.h"
#include "util/json_util.h"

namespace vh {
namespace {

/// The members of the document that describe one side.
struct SideKeys {
    const char* army;
    const char* deaths;
    const char* health;
    const char* heroes;
};

constexpr SideKeys kLeftKeys = {"la", "lad", "lads", "lh"};
constexpr SideKeys kRightKeys = {"ra", "rad", "rads", "rh"};

constexpr int kFirstVersionWithHealth = 2;
// Below this version the hero member is one flat entry; from it on, it is an object of entries
// keyed by grid place.
constexpr int kFirstVersionWithSeveralHeroes = 3;

Json::Value writeNumberMap(const std::map<int, float>& numbers) {
    Json::Value object = JsonUtil::object();
    for (const auto& [key, value] : numbers) object[std::to_string(key)] = value;
    return object;
}

/// Adds the members whose names are decimal numbers.
void readNumberMap(const Json::Value& object, std::map<int, float>& numbers) {
    // Adds to what the map already holds and overwrites equal keys. A name that does not start
    // with a number, or overflows an int, is skipped.
    for (const std::string& name : JsonUtil::memberNames(object)) {
        int key = 0;
        const auto parsed = std::from_chars(name.data(), name.data() + name.size(), key);
        if (parsed.ec == std::errc()) numbers[key] = JsonUtil::getFloat(object, name);
    }
}

Json::Value fromDamageData(const std::vector<UnitInfo::HpPoints>& maps) {
    Json::Value list = JsonUtil::array();
    for (const auto& points : maps) list.append(writeNumberMap(points));
    return list;
}

std::vector<UnitInfo::HpPoints> fromDamageJson(const Json::Value& list) {
    std::vector<UnitInfo::HpPoints> maps;
    for (const Json::Value& object : JsonUtil::elements(list)) {
        if (!object.isObject()) continue;

        // Each map starts with a zero at key 0, which the document may overwrite: {"5": 80} gives
        // {0: 0, 5: 80}.
        maps.push_back({{0, 0.0f}});
        readNumberMap(object, maps.back());
    }
    return maps;
}

// Left 3 and bottom 2 give "23". Writing and reading must share this formula, or heroes no longer
// find their entries.
std::string placeKeyOf(const HeroInfo& hero) {
    return std::to_string(hero.left + hero.bottom * 10);
}

Json::Value saveHeroInfToJson(const ArmyInfo& army, int version) {
    Json::Value heroes = JsonUtil::object();
    for (const auto& hero : army.getHeroInfos()) {
        // In the flat layout every hero writes to the same object, so the last one's values
        // remain.
        Json::Value& entry =
            version >= kFirstVersionWithSeveralHeroes ? heroes[placeKeyOf(*hero)] : heroes;
        entry["lookID"] = JsonUtil::toJson(hero->lookIds);
        entry["equipAttrs"] = writeNumberMap(hero->equipAttrs);
    }
    return heroes;
}

void setHeroInfo(HeroInfo& hero, const Json::Value& entry) {
    hero.lookIds = JsonUtil::AsVector<int>(JsonUtil::member(entry, "lookID"));
    // Pads a short list with zeros and cuts a long one, so the row ends up with exactly
    // `kLookCount` looks.
    hero.lookIds.resize(HeroInfo::kLookCount, 0);

    // Attributes with the keys 0, 1, 2, ... may come back from the server as an array.
    const Json::Value& attrs = JsonUtil::member(entry, "equipAttrs");
    hero.equipAttrs.clear();
    readNumberMap(attrs, hero.equipAttrs);

    int index = 0;
    // An array takes its positions as keys: [5, 7] becomes {0: 5, 1: 7}.
    for (const float value : JsonUtil::AsVector<float>(attrs)) hero.equipAttrs[index++] = value;
}

void fromHeroInfByJson(ArmyInfo& army, const Json::Value& heroes, int version) {
    for (const auto& hero : army.getHeroInfos()) {
        const Json::Value& entry = version >= kFirstVersionWithSeveralHeroes
                                       ? JsonUtil::member(heroes, placeKeyOf(*hero))
                                       : heroes;
        // A hero without an entry keeps what `initiate` gave it.
        if (entry.isObject()) setHeroInfo(*hero, entry);
    }
}

void writeSide(Json::Value& document, const SideKeys& keys, const ArmyInfo& army, int version) {
    JsonUtil::saveArrayArray(document, keys.army, army.getData());
    JsonUtil::saveArrayArray(document, keys.deaths, army.getDeadData());
    if (version >= kFirstVersionWithHealth) {
        document[keys.health] = fromDamageData(army.getDamageData());
    }
    document[keys.heroes] = saveHeroInfToJson(army, version);
}

std::shared_ptr<ArmyInfo> readSide(const Json::Value& document, const SideKeys& keys, int version) {
    const auto rowsOf = [&document](const char* key) {
        return JsonUtil::getIntegerArrayArray(JsonUtil::member(document, key));
    };

    auto army = std::make_shared<ArmyInfo>();
    // Must come before the heroes are filled in, because that step walks the hero rows the army
    // already has.
    army->initiate(rowsOf(keys.army), version);
    fromHeroInfByJson(*army, JsonUtil::member(document, keys.heroes), version);

    // The test is for presence, so an empty list of deaths still counts as recorded.
    if (JsonUtil::has(document, keys.deaths)) {
        army->initiateDeadData(rowsOf(keys.deaths));
    } else {
        army->initiateDeadDataPre();
    }

    army->initiateDamageData(fromDamageJson(JsonUtil::member(document, keys.health)), version);
    return army;
}

}  // namespace

ReplayData::ReplayData()
    : leftArmy_(std::make_shared<ArmyInfo>()), rightArmy_(std::make_shared<ArmyInfo>()) {}

void ReplayData::fromJson(const Json::Value& document) {
    seed = JsonUtil::getInt(document, "sd");
    // Read before the sides, whose layout depends on it.
    version = JsonUtil::getInt(document, "v");
    leftArmy_ = readSide(document, kLeftKeys, version);
    rightArmy_ = readSide(document, kRightKeys, version);
    initInputDatas(JsonUtil::getIntegerArrayArray(JsonUtil::member(document, "input")));
}

Json::Value ReplayData::ToJson() const {
    // Saves in the record's own version, so a loaded version 2 record is written back with flat
    // heroes.
    Json::Value document = JsonUtil::object({{"sd", seed}, {"v", version}});
    writeSide(document, kLeftKeys, *leftArmy_, version);
    writeSide(document, kRightKeys, *rightArmy_, version);
    JsonUtil::saveArrayArray(document, "input", getInputDatas());
    return document;
}

ArmyInfo::Rows ReplayData::getInputDatas() const {
    ArmyInfo::Rows rows;
    for (const auto& input : inputs) rows.push_back(input->getData());
    return rows;
}

void ReplayData::initInputDatas(const ArmyInfo::Rows& rows) {
    inputs.clear();
    for (const auto& row : rows) {
        // A row that yields no input is dropped, and the rest keep their order.
        if (auto input = BattleInput::load(row)) inputs.push_back(std::move(input));
    }
}

}  // namespace vh

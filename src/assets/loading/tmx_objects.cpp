/*
 * Turns the two descriptions of a map's objects into plain records. `readTmxObjects` walks a group
 * of the tile map, and `readObject` fills each record, completes it from the object's tile and
 * decides whether it is kept. `readTmxServerObjects` does the same for the JSON side file, where
 * the type number selects which fields are read. The two results are not joined here.
 */
#include "assets/loading/tmx_objects.h"

#include <optional>

#include "util/hstring.h"
#include "util/json_util.h"
#include "util/log.h"

namespace vh {
namespace {

constexpr const char* kUnitType = "unittype";

// These keys are erased from the copied properties. "unittype" is not among them, because
// `readObject` still looks it up afterwards.
constexpr const char* kStandardProperties[] = {"x",    "y",    "width", "height",
                                               "name", "type", "gid",   "objid"};

/// Takes size, unit type and facing from the object's tile. False when no tileset has it.
bool applyTile(const engine::TmxInfo& map, TmxObjInfo& info) {
    const engine::TmxTileset* tileset = map.tilesetForGid(info.gid);
    if (!tileset) {
        logError("Map object \"%s\" has gid %u, which no tileset has", info.name.c_str(), info.gid);
        return false;
    }

    // The tile's size replaces the one given for the object, while the position stays.
    info.rect.size = tileset->tileSize;
    info.unitType = map.tileProperty(info.gid, kUnitType);
    // A flip reverses the facing. A tile with "left" faces left, and flipped it does not; a tile
    // without "towards" faces left only when flipped.
    info.facesLeft = (map.tileProperty(info.gid, "towards") == "left") != info.flippedX;
    return true;
}

std::optional<TmxObjInfo> readObject(const engine::TmxInfo& map, const engine::TmxObject& object) {
    TmxObjInfo info;
    info.rect = object.rect;
    info.name = object.name;
    info.type = object.type;
    info.gid = object.gid;
    info.flippedX = (object.flips & engine::TmxLayer::kFlippedX) != 0;
    info.objectId = HString(object.name).to<int32_t>();
    info.properties = object.properties;
    for (const char* key : kStandardProperties) info.properties.erase(key);

    // Name, gid and flip must be set by now, since `applyTile` reads them. An object whose tile is
    // unknown is dropped.
    if (info.gid != 0 && !applyTile(map, info)) return std::nullopt;

    const auto ownType = info.properties.find(kUnitType);
    // The object's own type counts only where the tile gives none.
    if (info.unitType.empty() && ownType != info.properties.end()) info.unitType = ownType->second;

    // A tile without a type is kept as scenery, but an object with neither tile nor type is
    // dropped.
    if (info.gid == 0 && info.unitType.empty()) return std::nullopt;
    return info;
}

void readCamp(const Json::Value& extra, TmxServerObject& camp) {
    for (const Json::Value& formation : JsonUtil::elements(extra, "formations")) {
        camp.formationIds.push_back(JsonUtil::getInt(formation, "id"));
    }
    camp.bossLevel = JsonUtil::asInt(JsonUtil::at(extra, "boss", "level"), 1);
}

void readBarrack(const Json::Value& extra, TmxServerObject& barrack) {
    // Only the first entry of "units" is used for a barrack.
    const Json::Value& unit = JsonUtil::at(extra, "units", 0);
    barrack.unitId = JsonUtil::getInt(unit, "id");
    barrack.unitCount = JsonUtil::getInt(unit, "num");

    const Json::Value& hiring = JsonUtil::member(extra, "employeeInfo");
    barrack.cooldownTime = JsonUtil::getInt(hiring, "cooldownTime");
    barrack.expU = JsonUtil::getFloat(hiring, "expU");
}

void readTools(const Json::Value& extra, TmxServerObject& object) {
    // The array's size sets the limit: entries after the third are ignored.
    for (size_t i = 0; i < object.tools.size(); ++i) {
        const Json::Value& tool = JsonUtil::at(extra, "units", i);
        object.tools[i] = {JsonUtil::getInt(tool, "id"), JsonUtil::getInt(tool, "prob")};
    }
}

/// False for a type that the client needs nothing of.
bool readExtra(const Json::Value& extra, TmxServerObject& object) {
    using enum TmxServerObject::Type;

    switch (object.typeId) {
        case Camp:
        case BossCamp: readCamp(extra, object); return true;
        case Barrack: readBarrack(extra, object); return true;
        case Tool: readTools(extra, object); return true;
        case TaskItem: object.itemId = JsonUtil::getInt(extra, "id"); return true;
    }
    return false;
}

}  // namespace

std::vector<TmxObjInfo> readTmxObjects(const engine::TmxInfo& map, std::string_view groupName) {
    const engine::TmxObjectGroup* group = map.findObjectGroup(groupName);
    if (!group) return {};

    std::vector<TmxObjInfo> objects;
    for (const engine::TmxObject& object : group->objects) {
        if (auto info = readObject(map, object)) objects.push_back(std::move(*info));
    }
    return objects;
}

TmxServerObjects readTmxServerObjects(const Json::Value& mapConf) {
    TmxServerObjects objects;
    for (const Json::Value& json : JsonUtil::elements(mapConf, "objs")) {
        TmxServerObject object;
        object.id = JsonUtil::getInt(json, "id");
        // The cast accepts any number. One that is not listed, such as 104, matches no case in
        // `readExtra`, and the record is left out.
        object.typeId = static_cast<TmxServerObject::Type>(JsonUtil::getInt(json, "typeID"));
        // `emplace` does not overwrite an id that is there. A record that `readExtra` turns down
        // takes no id, so a later one with the same id can still get in.
        if (readExtra(JsonUtil::member(json, "ex"), object)) objects.emplace(object.id, object);
    }
    return objects;
}

}  // namespace vh

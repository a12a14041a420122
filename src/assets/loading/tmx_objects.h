#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/tilemap/tmx_info.h"

namespace Json {
class Value;
}

namespace vh {

/// An object of a tile map, with what its tile says about it.
struct TmxObjInfo {
    engine::Rect rect;
    std::string name;
    std::string type;
    /// 0 when the object is not a tile.
    uint32_t gid = 0;
    /// The name of a `MapItemType`; empty for plain scenery.
    std::string unitType;
    /// The number that the name starts with.
    int32_t objectId = 0;
    bool facesLeft = false;
    /// Mirrored in the map's editor, which turns a figure round and mirrors a picture.
    bool flippedX = false;
    engine::TmxProperties properties;
};

/// What the server's side file says about one object of a map.
struct TmxServerObject {
    enum class Type { Camp = 103, Barrack = 106, Tool = 115, BossCamp = 124, TaskItem = 151 };

    struct ToolChance {
        int32_t id = 0;
        int32_t prob = 0;
    };

    int32_t id = 0;
    Type typeId = Type::Camp;

    // Camps
    std::vector<int32_t> formationIds;
    int32_t bossLevel = 1;

    // Barracks
    int32_t unitId = 0;
    int32_t unitCount = 0;
    int32_t cooldownTime = 0;
    float expU = 0;

    // Tools
    std::array<ToolChance, 3> tools{};

    // Task items
    int32_t itemId = 0;
};

using TmxServerObjects = std::map<int32_t, TmxServerObject>;

/// The objects of a group that are tiles or have a unit type, in file order.
std::vector<TmxObjInfo> readTmxObjects(const engine::TmxInfo& map, std::string_view groupName);

/// The known kinds among a side file's "objs"; the first record of an id wins.
TmxServerObjects readTmxServerObjects(const Json::Value& mapConf);

}  // namespace vh

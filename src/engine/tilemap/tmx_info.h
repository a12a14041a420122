#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

using TmxProperties = std::map<std::string, std::string, std::less<>>;

/// A picture cut into tiles, numbered row by row from `firstGid`.
struct TmxTileset {
    std::string name;
    uint32_t firstGid = 1;
    Size tileSize;
    int spacing = 0;
    int margin = 0;
    /// The <image source>, joined to the folder of the file that names it. It is loaded only if a
    /// visible layer uses the tileset.
    std::string imageFile;
};

struct TmxLayer {
    // The top bits of a stored tile mirror it; the rest is its gid.
    static constexpr uint32_t kFlippedX = 1u << 31;
    static constexpr uint32_t kFlippedY = 1u << 30;
    static constexpr uint32_t kFlippedDiagonally = 1u << 29;
    static constexpr uint32_t kGidMask = kFlippedDiagonally - 1;

    /// Rows count from the top. 0 for an empty tile, and outside the layer.
    uint32_t gidAt(int column, int row) const;

    std::string name;
    int columns = 0;
    int rows = 0;
    bool visible = true;
    float opacity = 1;
    TmxProperties properties;
    std::vector<uint32_t> tiles;
};

struct TmxObject {
    std::string name;
    std::string type;
    /// In whole pixels; the origin is the object's bottom left, from the map's bottom left.
    Rect rect;
    /// 0 unless the object is a tile.
    uint32_t gid = 0;
    TmxProperties properties;
    /// How a tile object is mirrored: the top bits of its gid in the file (`TmxLayer::kFlippedX`).
    uint32_t flips = 0;
};

struct TmxObjectGroup {
    std::string name;
    TmxProperties properties;
    std::vector<TmxObject> objects;  // In file order.
};

/// An orthogonal TMX map of fixed size as plain data: parsing it loads no pictures. Layer data may
/// be XML, CSV or base64, the last also with zlib, gzip or zstd.
struct TmxInfo {
    /// Null, with an error in the log, for a missing or malformed file.
    static std::shared_ptr<TmxInfo> load(const std::string& file);
    static std::shared_ptr<TmxInfo> parse(std::string_view xml, const std::string& file);

    // Each gives null when there is none.
    const TmxLayer* findLayer(std::string_view name) const;
    const TmxObjectGroup* findObjectGroup(std::string_view name) const;
    const TmxTileset* tilesetForGid(uint32_t gid) const;
    const TmxProperties* propertiesForGid(uint32_t gid) const;

    /// "" when the tile has no such property.
    std::string tileProperty(uint32_t gid, std::string_view key) const;

    std::string mapId;  // The <map> element's "id".
    int columns = 0;
    int rows = 0;
    Size tileSize;
    TmxProperties properties;
    std::vector<TmxTileset> tilesets;  // By rising first gid.
    std::vector<TmxLayer> layers;
    std::vector<TmxObjectGroup> objectGroups;
    std::map<uint32_t, TmxProperties> tileProperties;
};

}  // namespace engine

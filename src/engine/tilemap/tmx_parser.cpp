/*
 * Reads TMX text into a `TmxInfo`. `load` fetches the file and passes it to `parse`, where
 * `readMap` takes the tilesets, then the layers, then the object groups from the XML tree. A
 * failed check at any depth throws `Malformed`, which `parse` catches, so a caller gets either a
 * complete map or null. Everything kept is copied out of the tree, since the tree dies with the
 * function that parsed it.
 */
#include <nettle/base64.h>
#include <tinyxml2.h>
#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <stdexcept>

#include "engine/render/asset_path.h"
#include "engine/services/file_utils.h"
#include "engine/tilemap/tmx_info.h"
#include "util/bytes.h"
#include "util/log.h"

namespace engine {
namespace {

using tinyxml2::XMLElement;

/// For the sides of maps, in tiles, and of tiles, in pixels.
constexpr int kMaxSide = 2048;

/// Never leaves this file: `TmxInfo::parse` turns it into a log line.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void require(bool condition, const char* complaint) {
    if (!condition) throw Malformed(complaint);
}

// A missing attribute and an empty one look the same to the caller.
std::string textOf(const XMLElement& element, const char* attribute) {
    const char* value = element.Attribute(attribute);
    return value ? value : "";
}

// A missing or unreadable attribute reads as 0, so it fails where `least` is 1 and counts as 0
// where `least` is 0, as for spacing and margin.
int sideOf(const XMLElement& element, const char* attribute, int least = 1) {
    const int side = element.IntAttribute(attribute);
    require(side >= least && side <= kMaxSide, "a size is out of range");
    return side;
}

// Direct children only, in file order. A null parent gives an empty list, so callers can pass the
// result of a search unchecked.
std::vector<const XMLElement*> childrenOf(const XMLElement* parent, const char* name) {
    std::vector<const XMLElement*> children;
    for (auto* child = parent ? parent->FirstChildElement(name) : nullptr; child;
         child = child->NextSiblingElement(name)) {
        children.push_back(child);
    }
    return children;
}

// The element returned belongs to `document`, which the caller must keep alive for as long as it
// reads from it.
const XMLElement& parseRoot(tinyxml2::XMLDocument& document, std::string_view xml,
                            const char* name) {
    document.Parse(xml.data(), xml.size());
    require(!document.Error() && document.FirstChildElement(name), "the XML is broken");
    return *document.FirstChildElement(name);
}

TmxProperties readProperties(const XMLElement& owner) {
    TmxProperties properties;
    for (const XMLElement* property :
         childrenOf(owner.FirstChildElement("properties"), "property")) {
        // A string of several lines is the element's text instead.
        const char* value = property->Attribute("value");
        // The text is null too for an element with nothing in it, and the value is then "". Of two
        // properties with one name, the later stays.
        if (!value) value = property->GetText();
        properties[textOf(*property, "name")] = value ? value : "";
    }
    return properties;
}

// Layer data

std::string decodeBase64(std::string_view text) {
    // This length is an upper bound worked out from the text; the decoder reports the true one in
    // `length`. It skips white space, so the line breaks and indentation round the data do no
    // harm.
    std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
    size_t length = 0;

    base64_decode_ctx context;
    base64_decode_init(&context);
    require(base64_decode_update(&context, &length, vh::writableBytesOf(bytes), text.size(),
                                 text.data()),
            "the base64 is broken");
    bytes.resize(length);
    return bytes;
}

/// Unpacks zlib or gzip data that must come to exactly `size` bytes.
std::string inflateTo(std::string packed, size_t size) {
    // Adding 32 to the window bits makes zlib tell the two headers apart by itself, so one
    // function serves both names.
    constexpr int kEitherHeader = MAX_WBITS + 32;
    std::string bytes(size, '\0');

    z_stream stream{.next_in = vh::writableBytesOf(packed),
                    .avail_in = static_cast<uInt>(packed.size()),
                    .next_out = vh::writableBytesOf(bytes),
                    .avail_out = static_cast<uInt>(size)};
    // Data of the wrong length fails either way. For 4 tiles, 16 bytes are due: a stream of 12
    // ends with 4 bytes of output still free, and one of 20 runs out of room before it reaches its
    // end.
    const bool whole = inflateInit2(&stream, kEitherHeader) == Z_OK &&
                       inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0;
    // Comes before the check, because a throw would otherwise leave the inflate state allocated.
    inflateEnd(&stream);

    require(whole, "the compressed tiles are broken");
    return bytes;
}

/// Unpacks zstd data that must come to exactly `size` bytes.
std::string unpackZstdTo(const std::string& packed, size_t size) {
    std::string bytes(size, '\0');
    // Data that unpacks to more than `size` is reported as an error, and data that unpacks to less
    // shows in `length`.
    const size_t length = ZSTD_decompress(bytes.data(), size, packed.data(), packed.size());
    require(!ZSTD_isError(length) && length == size, "the compressed tiles are broken");
    return bytes;
}

std::vector<uint32_t> readBinaryTiles(std::string_view text, const std::string& compression,
                                      size_t count) {
    require(compression.empty() || compression == "zlib" || compression == "gzip" ||
                compression == "zstd",
            "unknown compression");

    const size_t size = count * sizeof(uint32_t);
    std::string bytes = decodeBase64(text);
    if (compression == "zstd") {
        bytes = unpackZstdTo(bytes, size);
    } else if (!compression.empty()) {
        bytes = inflateTo(std::move(bytes), size);
    }
    // The unpackers have made sure of this already; for uncompressed data it is the first check,
    // and the copy below reads exactly `size` bytes.
    require(bytes.size() == size, "a layer has the wrong number of tiles");

    std::vector<uint32_t> tiles(count);
    // The format stores each tile as four little-endian bytes, and the copy keeps their order, so
    // it counts on a little-endian machine.
    std::memcpy(tiles.data(), bytes.data(), size);
    return tiles;
}

// Runs of separators are skipped as one, so "1,2,\n3" gives 1, 2, 3 and a comma at the end adds
// nothing. The number of tiles is left for `readLayer` to check.
std::vector<uint32_t> readCsvTiles(std::string_view text) {
    constexpr std::string_view kSeparators = ", \t\r\n";

    std::vector<uint32_t> tiles;
    for (size_t at = text.find_first_not_of(kSeparators); at != text.npos;) {
        // Each number is parsed straight into a new last element. A sign, a letter or a value too
        // large for 32 bits gives an error; "12x" yields 12 and then fails at the "x".
        const auto [end, error] =
            std::from_chars(text.data() + at, text.data() + text.size(), tiles.emplace_back());
        require(error == std::errc(), "a tile is not a number");
        at = text.find_first_not_of(kSeparators, end - text.data());
    }
    return tiles;
}

std::vector<uint32_t> readTiles(const XMLElement& data, size_t count) {
    const std::string encoding = textOf(data, "encoding");
    const std::string_view text = data.GetText() ? data.GetText() : "";
    if (encoding == "base64") return readBinaryTiles(text, textOf(data, "compression"), count);
    if (encoding == "csv") return readCsvTiles(text);
    require(encoding.empty(), "unknown encoding");

    std::vector<uint32_t> tiles;
    for (const XMLElement* tile : childrenOf(&data, "tile")) {
        // A <tile> without a gid reads as 0, the empty tile.
        tiles.push_back(tile->UnsignedAttribute("gid"));
    }
    return tiles;
}

// Elements

TmxLayer readLayer(const XMLElement& element) {
    // The opacity is held to 0..1 because `TileLayer::init` scales it to a byte: 1.5 would become
    // 383 and wrap to 127.
    TmxLayer layer{.name = textOf(element, "name"),
                   .columns = sideOf(element, "width"),
                   .rows = sideOf(element, "height"),
                   .visible = element.BoolAttribute("visible", true),
                   .opacity = std::max(0.f, std::min(element.FloatAttribute("opacity", 1), 1.f)),
                   .properties = readProperties(element)};

    // Each side is at most 2048, so the product is at most 4194304 and fits an int.
    const size_t count = layer.columns * layer.rows;
    if (const XMLElement* data = element.FirstChildElement("data")) {
        layer.tiles = readTiles(*data, count);
    }
    // `gidAt` and the drawing code index `tiles` by row and column, trusting that it has exactly
    // this many entries. A layer without <data> fails here as well.
    require(layer.tiles.size() == count, "a layer has the wrong number of tiles");
    return layer;
}

// `file` is the one that holds the element, the map or the tileset's own, since the picture's path
// is relative to it. `firstGid` comes separately because only the map states it.
void addTileset(const XMLElement& element, uint32_t firstGid, const std::string& file,
                TmxInfo& map) {
    const XMLElement* image = element.FirstChildElement("image");
    map.tilesets.push_back(
        {.name = textOf(element, "name"),
         .firstGid = firstGid,
         .tileSize = {sideOf(element, "tilewidth"), sideOf(element, "tileheight")},
         .spacing = sideOf(element, "spacing", 0),
         .margin = sideOf(element, "margin", 0),
         .imageFile = image ? pathBeside(file, textOf(*image, "source")) : ""});

    for (const XMLElement* tile : childrenOf(&element, "tile")) {
        // Ids count from 0 within the tileset: id 5 under first gid 101 is stored as 106. A tile
        // listed without properties still gets an entry, so `propertiesForGid` gives an empty map
        // for it, not null.
        map.tileProperties[firstGid + tile->UnsignedAttribute("id")] = readProperties(*tile);
    }
}

/// A tileset is described in place, or in a file of its own.
void readTileset(const XMLElement& element, const std::string& mapFile, TmxInfo& map) {
    const uint32_t firstGid = element.UnsignedAttribute("firstgid", 1);
    if (!element.Attribute("source")) return addTileset(element, firstGid, mapFile, map);

    const std::string file = pathBeside(mapFile, textOf(element, "source"));
    const std::optional<std::string> xml = FileUtils::instance().readFile(file);
    require(xml.has_value(), "a tileset's file is missing");

    tinyxml2::XMLDocument document;
    addTileset(parseRoot(document, *xml, "tileset"), firstGid, file, map);
}

// `mapHeight` is in pixels. In a map 320 high, an object at y 100 with height 32 has its bottom at
// 320 - 100 - 32 = 188; a tile object with the same numbers has it at 220.
TmxObject readObject(const XMLElement& element, float mapHeight) {
    // Such an object keeps most of what it is in a file of its own, which nothing here reads.
    require(!element.Attribute("template"), "object templates are not supported");
    const auto pixels = [&](const char* name) {
        return static_cast<float>(element.IntAttribute(name));
    };
    // Read as unsigned because a tile mirrored in X sets the top bit, which is beyond a signed
    // int.
    const uint32_t storedGid = element.UnsignedAttribute("gid");
    const uint32_t gid = storedGid & TmxLayer::kGidMask;

    // The file's y runs down, to the foot of a tile but to the top of any other object.
    const float bottom = mapHeight - pixels("y") - (gid ? 0 : pixels("height"));
    return {.name = textOf(element, "name"),
            .type = textOf(element, "type"),
            .rect = {pixels("x"), bottom, pixels("width"), pixels("height")},
            .gid = gid,
            .properties = readProperties(element),
            .flips = storedGid & ~TmxLayer::kGidMask};
}

TmxObjectGroup readObjectGroup(const XMLElement& element, float mapHeight) {
    TmxObjectGroup group{textOf(element, "name"), readProperties(element)};
    for (const XMLElement* object : childrenOf(&element, "object")) {
        group.objects.push_back(readObject(*object, mapHeight));
    }
    return group;
}

TmxInfo readMap(const XMLElement& root, const std::string& file) {
    // A map that does not name its orientation counts as orthogonal.
    require(!root.Attribute("orientation") || root.Attribute("orientation", "orthogonal"),
            "it is not orthogonal");
    // Their layers are chunks round the origin, which no board here could place.
    require(!root.BoolAttribute("infinite"), "infinite maps are not supported");
    // Only the map's own layers are read, and a layer inside a group would be left out.
    require(!root.FirstChildElement("group"), "group layers are not supported");

    TmxInfo map{.mapId = textOf(root, "id"),
                .columns = sideOf(root, "width"),
                .rows = sideOf(root, "height"),
                .tileSize = {sideOf(root, "tilewidth"), sideOf(root, "tileheight")},
                .properties = readProperties(root)};

    for (const XMLElement* tileset : childrenOf(&root, "tileset")) readTileset(*tileset, file, map);
    // `tilesetForGid` does a binary search, so the order must rise whatever order the file has.
    std::ranges::stable_sort(map.tilesets, {}, &TmxTileset::firstGid);

    // Hidden layers are read and checked too, so a broken one fails the whole map.
    for (const XMLElement* layer : childrenOf(&root, "layer")) {
        map.layers.push_back(readLayer(*layer));
    }
    for (const XMLElement* group : childrenOf(&root, "objectgroup")) {
        map.objectGroups.push_back(readObjectGroup(*group, map.rows * map.tileSize.height));
    }
    return map;
}

}  // namespace

std::shared_ptr<TmxInfo> TmxInfo::load(const std::string& file) {
    if (const auto xml = FileUtils::instance().readFile(file)) return parse(*xml, file);

    vh::logError("missing tile map %s", file.c_str());
    return nullptr;
}

std::shared_ptr<TmxInfo> TmxInfo::parse(std::string_view xml, const std::string& file) {
    try {
        tinyxml2::XMLDocument document;
        // Only `Malformed` is caught below; anything else, such as running out of memory, passes
        // on to the caller.
        return std::make_shared<TmxInfo>(readMap(parseRoot(document, xml, "map"), file));
    } catch (const Malformed& fault) {
        vh::logError("malformed tile map %s: %s", file.c_str(), fault.what());
        return nullptr;
    }
}

}  // namespace engine

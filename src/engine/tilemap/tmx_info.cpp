/*
 * Answers lookups on a parsed map with pointers into its own containers, which hold good only
 * while the info lives and those containers stay unchanged.
 */
#include "engine/tilemap/tmx_info.h"

#include <algorithm>

namespace engine {
namespace {

template <class Item>
const Item* findNamed(const std::vector<Item>& items, std::string_view name) {
    // The first of several items with the same name wins.
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

uint32_t TmxLayer::gidAt(int column, int row) const {
    if (column < 0 || column >= columns || row < 0 || row >= rows) return 0;
    return tiles[row * columns + column] & kGidMask;
}

const TmxLayer* TmxInfo::findLayer(std::string_view name) const {
    return findNamed(layers, name);
}

const TmxObjectGroup* TmxInfo::findObjectGroup(std::string_view name) const {
    return findNamed(objectGroups, name);
}

const TmxTileset* TmxInfo::tilesetForGid(uint32_t gid) const {
    gid &= TmxLayer::kGidMask;
    // Finds the last tileset that starts at or before the gid, which needs them sorted. With first
    // gids 1 and 101, gid 100 gives the first and 101 the second; no upper end is checked, so 5000
    // gives the second too.
    const auto after = std::ranges::upper_bound(tilesets, gid, {}, &TmxTileset::firstGid);
    return gid == 0 || after == tilesets.begin() ? nullptr : &*(after - 1);
}

const TmxProperties* TmxInfo::propertiesForGid(uint32_t gid) const {
    const auto found = tileProperties.find(gid & TmxLayer::kGidMask);
    return found == tileProperties.end() ? nullptr : &found->second;
}

std::string TmxInfo::tileProperty(uint32_t gid, std::string_view key) const {
    const TmxProperties* all = propertiesForGid(gid);
    if (!all) return "";

    const auto found = all->find(key);
    return found == all->end() ? "" : found->second;
}

}  // namespace engine

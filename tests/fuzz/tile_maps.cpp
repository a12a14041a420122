// A tile map and the tileset file that it may name ("tiles.tsx"), which the server may replace,
// read as the map's board reads them. The two documents are separated by a line "----".

#include "assets/loading/tmx_objects.h"
#include "engine/tilemap/tmx_info.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vh::fuzz::muteLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr std::string_view kSeparator = "\n----\n";
    const std::string_view input = vh::fuzz::textOf(data, size);
    const size_t cut = input.find(kSeparator);
    const std::string_view map = input.substr(0, cut);
    const std::string_view tileset =
        cut == input.npos ? std::string_view() : input.substr(cut + kSeparator.size());

    vh::fuzz::writeScratchFile("tiles.tsx", tileset);
    const std::string file = vh::fuzz::scratchDirectory() + "/map.tmx";
    const auto info = engine::TmxInfo::parse(map, file);
    if (!info) return 0;

    for (const engine::TmxLayer& layer : info->layers) {
        for (int row = -1; row <= layer.rows; ++row) {
            (void)info->tilesetForGid(layer.gidAt(0, row));
            (void)info->tileProperty(layer.gidAt(layer.columns - 1, row), "pathinfo");
        }
    }
    for (const engine::TmxObjectGroup& group : info->objectGroups) {
        (void)vh::readTmxObjects(*info, group.name);
    }
    return 0;
}

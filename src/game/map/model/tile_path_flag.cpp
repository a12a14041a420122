/*
 * Packs the passages and arches of a tile into one byte and answers questions about them. A
 * letter's position in `kLetters` is its bit number, and opposite sides sit on neighbouring bits,
 * which getOpposite relies on.
 */
#include "game/map/model/tile_path_flag.h"

#include <bit>

namespace vh {
namespace {

/// By bit, so that opposites are neighbours.
constexpr std::string_view kLetters = "TBLRtblr";

}  // namespace

WalkDirection opposite(WalkDirection direction) {
    const TilePathFlag flag(static_cast<uint8_t>(direction));
    return static_cast<WalkDirection>(flag.getOpposite().bits());
}

engine::Vec2 unitVector(WalkDirection direction) {
    switch (direction) {
        case WalkDirection::Up: return {0, 1};
        case WalkDirection::Down: return {0, -1};
        case WalkDirection::Left: return {-1, 0};
        case WalkDirection::Right: return {1, 0};
        case WalkDirection::None: break;
    }
    return {};
}

// Unknown letters are skipped. "TR" sets bits 0 and 3, which gives 0x09.
TilePathFlag::TilePathFlag(std::string_view letters) {
    for (const char letter : letters) {
        if (const size_t bit = kLetters.find(letter); bit != kLetters.npos) bits_ |= 1 << bit;
    }
}

PathArch TilePathFlag::arch() const {
    for (const PathArch arch : {PathArch::Up, PathArch::Down, PathArch::Left, PathArch::Right}) {
        if (bits_ & static_cast<uint8_t>(arch)) return arch;
    }
    return PathArch::None;
}

// Each axis must have exactly one passage open: "TR" is a corner, "TB" and "TBR" are not.
bool TilePathFlag::isCorner() const {
    using enum WalkDirection;
    return leads(Up) != leads(Down) && leads(Left) != leads(Right);
}

TilePathFlag TilePathFlag::getOpposite() const {
    if (!std::has_single_bit(bits_)) return {};
    // Flipping the lowest bit of the bit number swaps a pair: Left is bit 2, 2 ^ 1 is 3, and bit 3
    // is Right.
    return TilePathFlag(static_cast<uint8_t>(1 << (std::countr_zero(bits_) ^ 1)));
}

}  // namespace vh

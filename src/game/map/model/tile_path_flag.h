#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/geometry.h"

namespace vh {

/// The ways out of a tile. The values are bits of a `TilePathFlag`.
enum class WalkDirection : uint8_t { None = 0, Up = 0x01, Down = 0x02, Left = 0x04, Right = 0x08 };

/// The side to which the drawn road bulges. The values are bits of a `TilePathFlag`.
enum class PathArch : uint8_t { None = 0, Up = 0x10, Down = 0x20, Left = 0x40, Right = 0x80 };

WalkDirection opposite(WalkDirection direction);

/// One unit that way, with y upwards.
engine::Vec2 unitVector(WalkDirection direction);

/// Where a walker may leave a tile, and how its road is curved.
class TilePathFlag {
public:
    constexpr TilePathFlag() = default;
    constexpr explicit TilePathFlag(uint8_t bits) : bits_(bits) {}

    /// From a tile's "pathinfo": T, B, L and R are passages, t, b, l and r arches.
    explicit TilePathFlag(std::string_view letters);

    uint8_t bits() const { return bits_; }
    bool isWalkable() const { return bits_ != 0; }
    bool leads(WalkDirection direction) const { return bits_ & static_cast<uint8_t>(direction); }

    /// The first of up, down, left and right that is set.
    PathArch arch() const;

    /// Exactly two passages, at a right angle.
    bool isCorner() const;

    /// Empty unless exactly one bit is set.
    TilePathFlag getOpposite() const;

    bool operator==(const TilePathFlag&) const = default;

private:
    uint8_t bits_ = 0;
};

}  // namespace vh

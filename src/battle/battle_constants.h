#pragma once

#include <algorithm>
#include <cmath>

namespace vh {

/// The length of one simulation step, in seconds.
inline constexpr float kStepTime = 0.02f;

/// The field in battle coordinates, which count grid cells: x runs from the left wall (0) to the
/// right wall (`kWidth`), y from the lowest row upward. Grid columns, unlike x, count from the
/// centre outward on both sides.
struct BattleGrid {
    static constexpr int kGridColums = 7;
    static constexpr int kGridRows = 6;
    static constexpr int kCenterGap = 1;
    static constexpr int kWidth = 2 * kGridColums + kCenterGap;
    /// Walls stand, and conjured units appear, just behind the last column.
    static constexpr int kWallColumn = kGridColums;
    /// The edge of a cell on screen, in pixels.
    static constexpr int kGridSize = 61;
};

/// A place on the field, in cells.
struct BattlePoint {
    float x = 0;
    float y = 0;
};

/// A place on the screen, in design pixels.
struct ScreenPoint {
    float x = 0;
    float y = 0;
};

/// Cuts a number to its whole part. Amounts follow from outside data, so they may be any size.
inline int toWhole(double value) {
    constexpr double kLimit = 2e9;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

}  // namespace vh

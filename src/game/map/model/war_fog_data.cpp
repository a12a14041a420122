/*
 * Keeps the fog of war as a grid of cells, each with a bit for every corner that has been seen.
 * `spread` finds the corners inside a circle, changeFlag passes each new one on to the cells that
 * share it, and setFlag stores the result, reports the explored tile and notifies the observers.
 * Corners are added by this path but not taken away. The text form has one letter per cell, row by
 * row.
 */
#include "game/map/model/war_fog_data.h"

#include <algorithm>

#include "game/map/model/map_geo.h"
#include "game/map/model/map_missions.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kCellsPerTile = 2;
constexpr char kFirstLetter = 'a';

/// A corner, the side of its cell on which it lies, and what it is to the cell next to it and to
/// the one above or below.
struct Corner {
    uint8_t bit;
    int dx;
    int dy;
    uint8_t inSideCell;
    uint8_t inStackedCell;
};

using Fog = WarFogData;
// Read a row like this: the lower left corner of a cell is the lower right one of the cell to its
// left and the upper left one of the cell below.
constexpr Corner kCorners[] = {
    {Fog::kLowerLeft, -1, -1, Fog::kLowerRight, Fog::kUpperLeft},
    {Fog::kLowerRight, 1, -1, Fog::kLowerLeft, Fog::kUpperRight},
    {Fog::kUpperRight, 1, 1, Fog::kUpperLeft, Fog::kLowerRight},
    {Fog::kUpperLeft, -1, 1, Fog::kUpperRight, Fog::kLowerLeft},
};

constexpr float squared(float value) {
    return value * value;
}

}  // namespace

WarFogData::WarFogData(const MapGeo& geo)
    : columns_(kCellsPerTile * geo.getColumns()),
      rows_(kCellsPerTile * geo.getRows()),
      cellSize_(geo.getTileSize() * (1.0f / kCellsPerTile)),
      flags_(columns_ * rows_) {}

// Flags of 0 are written as 'a', flags of 3 as 'd'.
std::string WarFogData::toString() const {
    std::string text;
    for (const uint8_t flags : flags_) text += static_cast<char>(kFirstLetter + flags);
    return text;
}

// A text of another length belongs to a different grid and is ignored, leaving the flags as they
// are. The mask drops bits that are no corners. Nothing is reported or notified here, since
// setFlag is bypassed.
void WarFogData::fromString(const std::string& text) {
    if (text.size() != flags_.size()) return;

    std::ranges::transform(text, flags_.begin(), [](char letter) {
        return static_cast<uint8_t>((letter - kFirstLetter) & kClear);
    });
}

// Outside the grid nothing counts as seen, so isInFog is true there.
uint8_t WarFogData::getFlag(int column, int row) const {
    return contains(column, row) ? flags_[row * columns_ + column] : 0;
}

// The cell is split into quarters at its centre, and the corner in the point's quarter decides. A
// point right of the centre and above it needs kUpperRight.
bool WarFogData::isInFog(Vec2 point) const {
    const int column = gridCellOf(point.x, cellSize_.width);
    const int row = gridCellOf(point.y, cellSize_.height);
    const Vec2 center = pointAt(column + 0.5, row + 0.5);

    const bool right = point.x > center.x;
    const uint8_t upper = right ? kUpperRight : kUpperLeft;
    const uint8_t lower = right ? kLowerRight : kLowerLeft;
    return !(getFlag(column, row) & (point.y > center.y ? upper : lower));
}

void WarFogData::spread(Vec2 point, float radius) {
    // This runs on every frame of a walk, so only the cells around the circle are looked at.
    const float reach = std::abs(radius) + cellSize_.width;
    // A cell is touched when its centre lies within the radius plus half a cell width, so a margin
    // of one width misses none. The clamping keeps the loops inside the grid.
    const int firstColumn = std::max(0, gridCellOf(point.x - reach, cellSize_.width));
    const int lastColumn = std::min(columns_ - 1, gridCellOf(point.x + reach, cellSize_.width));
    const int firstRow = std::max(0, gridCellOf(point.y - reach, cellSize_.height));
    const int lastRow = std::min(rows_ - 1, gridCellOf(point.y + reach, cellSize_.height));

    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            changeFlag(column, row, cornersInSight(column, row, point, radius));
        }
    }
}

void WarFogData::startScopeSpread(Vec2 point, float radius) {
    scopePoint_ = point;
    scopeRadius_ = radius;
    spread(point, radius);
}

// With cells 20 wide and a radius of 100, a cell whose centre is nearer than 90 is fully seen and
// one farther than 110 not at all. Between the two, each corner is judged by itself.
uint8_t WarFogData::cornersInSight(int column, int row, Vec2 point, float radius) const {
    const auto pointDistanceSq = [&](double across, double up) {
        return (pointAt(column + across, row + up) - point).lengthSquared();
    };

    const float toCenter = pointDistanceSq(0.5, 0.5);
    if (toCenter < squared(radius - cellSize_.width / 2)) return kClear;
    if (toCenter > squared(radius + cellSize_.width / 2)) return 0;

    uint8_t seen = 0;
    for (const Corner& corner : kCorners) {
        // The test point is the middle of the corner's quarter, at 0.25 or 0.75 of the cell, not
        // the corner itself.
        const float toQuarter = pointDistanceSq(0.5 + corner.dx * 0.25, 0.5 + corner.dy * 0.25);
        if (toQuarter < squared(radius)) seen |= corner.bit;
    }
    return seen;
}

// Four cells meet at a corner, and the recursion reaches all of them. kUpperRight of cell (2,2)
// sets kUpperLeft of (3,2) and kLowerRight of (2,3), and from there kLowerLeft of (3,3).
void WarFogData::changeFlag(int column, int row, uint8_t corners) {
    const uint8_t old = getFlag(column, row);
    const uint8_t added = corners & ~old;
    // Cells outside the grid read as 0, so without the `contains` check the recursion would not
    // stop at the border.
    if (!added || !contains(column, row)) return;

    // Must be stored before the loop: the neighbours call back with the same corner, and finding
    // it already set is what ends the recursion.
    setFlag(column, row, old | added);
    for (const Corner& corner : kCorners) {
        if (!(added & corner.bit)) continue;

        changeFlag(column + corner.dx, row, corner.inSideCell);
        changeFlag(column, row + corner.dy, corner.inStackedCell);
    }
}

void WarFogData::setFlag(int column, int row, uint8_t flags) {
    if (!contains(column, row) || getFlag(column, row) == flags) return;

    flags_[row * columns_ + column] = flags;
    if (flags != 0) {
        // Missions count in tiles, so cell column 5 is reported as tile column 2. A tile can be
        // reported repeatedly as its cells clear.
        reportMapMission(MapTaskType::ExploreAll, column / kCellsPerTile, row / kCellsPerTile);
    }
    // Set before notifyAll so that it describes the change being announced. Observers hear of one
    // cell at a time, before changeFlag has gone on to that cell's neighbours.
    lastChange_ = {column, row, flags};
    notifyAll();
}

bool WarFogData::contains(int column, int row) const {
    return column >= 0 && column < columns_ && row >= 0 && row < rows_;
}

// Takes fractions of a cell, so that column + 0.5 and row + 0.5 give its centre.
Vec2 WarFogData::pointAt(double column, double row) const {
    return {column * cellSize_.width, row * cellSize_.height};
}

}  // namespace vh

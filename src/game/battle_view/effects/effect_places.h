#pragma once

#include <algorithm>
#include <array>

#include "engine/base/geometry.h"

// Where on the screen an effect belongs.

namespace vh {

class Skeleton;
class Unit;

/// The skeleton of a fighter's view; null for walls, pets and fighters without a view.
Skeleton* figureOf(const Unit& unit);
/// The middle of a fighter's figure, or the origin when it has none.
engine::Vec2 centerOf(const Unit& unit);

/// Puts a skeleton among the fighters, in front of this one's row or behind it.
void addToRowOf(const Unit& unit, Skeleton* skeleton, bool front = true);

int widthOf(const Unit& unit);

/// The entry for the fighter's width in cells. The last serves all wider ones.
template <class T, std::size_t N>
const T& forWidthOf(const Unit& unit, const std::array<T, N>& table) {
    return table[std::clamp<std::size_t>(widthOf(unit), 1, N) - 1];
}

}  // namespace vh

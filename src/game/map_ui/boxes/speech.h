#pragma once

#include "engine/base/geometry.h"

namespace engine {
class NineSlice;
class Node;
}  // namespace engine

/// What the map's speech bubbles and its stories share.
namespace vh::speech {

/// How long `popIn` and `popOut` take.
inline constexpr float kPopTime = 0.2f;

engine::NineSlice* createBoard(engine::Size size);

void popIn(engine::Node& node);
void popOut(engine::Node& node);

}  // namespace vh::speech

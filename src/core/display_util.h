#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {
class Node;
}

namespace vh {

/// The design screen. Wider displays show more to the sides; the height never changes.
inline constexpr float ORIGWIDTH = 960;
inline constexpr float ORIGHEIGHT = 640;

// From "RRGGBB" or "RRGGBBAA", with or without a "#". A shorter text is black, and a missing alpha
// is 1 (of 255).
engine::Color3 hex2Color3B(std::string_view text);
engine::Color4 hex2Color4B(std::string_view text);

/// Makes a node cover the design screen.
void setFullSceenNode(engine::Node* node);

// The point at fractions of the width and the height.
engine::Vec2 pointInRect(const engine::Rect& rect, float fx, float fy);
engine::Vec2 pointInSize(engine::Size size, float fx, float fy);

}  // namespace vh

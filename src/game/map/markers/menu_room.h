#pragma once

#include <functional>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {
class Node;
}

namespace vh::menu_room {

/// Moves the item into the window, in its parent's space. One over a thing near the window's top
/// would stand partly off the screen: it hangs below its point instead, as pushing it down would
/// cover the thing and whatever stands on it.
void keepInside(engine::Node& item, const engine::Rect& window);

/// Whether the two share more than an edge.
bool overlap(const engine::Rect& one, const engine::Rect& other);

/// Whether none of the thing shows in the room that the menu leaves in the window: each part that
/// covers some of it takes its side of the window, as in `placeClearOf`, so that a thing under a
/// part, or in the margin between the part and the window's edge, counts as hidden.
bool hides(const std::vector<engine::Rect>& parts, const engine::Rect& thing, engine::Rect window);

/// Where the parts of the map's menu that stay in sight stand, or will once they have grown, in
/// the node's space; none without a menu.
std::vector<engine::Rect> partsInSight(const engine::Node& space);

/// Stands the item with `place` in the window, in its parent's space. Each part of the menu that
/// covers it then takes its side of the window, as the window's edges do, and the item is stood
/// again in what is left, until no part covers it.
void placeClearOf(engine::Node& item, engine::Rect window, std::vector<engine::Rect> parts,
                  const std::function<void(engine::Node&, const engine::Rect&)>& place);

}  // namespace vh::menu_room

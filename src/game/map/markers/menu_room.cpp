/*
 * Finds room on the screen for an item, inside a window and clear of the map's menu.
 * `partsInSight` gives the menu's rectangles, and `placeClearOf` and `hides` shrink the window by
 * them through `without`. Nothing is kept between calls, but the window, the parts and the item's
 * box must all be in the space of the item's parent.
 */
#include "game/map/markers/menu_room.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "game/map_ui/menu/map_menu.h"

namespace vh::menu_room {

using namespace engine;

namespace {

/// How far to move a span into the window's; a span longer than the window keeps its low end in.
float shiftInto(float low, float length, float windowLow, float windowLength) {
    // With a window from 0 to 100, a span of 30 at 90 gets -20, and one of 120 at 10 gets -10,
    // which puts its low end on 0.
    return std::max(windowLow, std::min(low, windowLow + windowLength - length)) - low;
}

/// The window less the side of it that the part takes: of the four, the one that costs it the
/// least room.
Rect without(const Rect& window, const Rect& part) {
    const float top = window.maxY() - part.minY();
    const float bottom = part.maxY() - window.minY();
    const float left = part.maxX() - window.minX();
    const float right = window.maxX() - part.minX();

    Rect rest = window;
    // Compares the areas lost. In a window of 1000 by 600, a part of 200 by 100 in the top left
    // corner costs 100 * 1000 at the top but 200 * 600 at the left, so the top strip goes.
    if (std::min(top, bottom) * window.size.width <= std::min(left, right) * window.size.height) {
        rest.size.height -= std::min(top, bottom);
        if (bottom < top) rest.origin.y += bottom;
    } else {
        rest.size.width -= std::min(left, right);
        if (left < right) rest.origin.x += left;
    }
    return rest;
}

}  // namespace

void keepInside(Node& item, const Rect& window) {
    Rect box = item.getBoundingBox();
    // The low edge of the box once it is flipped about the item's y: with y at 550, a box from 560
    // to 640 would span 460 to 540. Without room for that below, the item is merely shifted.
    const float mirroredMinY = 2 * item.getPositionY() - box.maxY();
    if (box.maxY() > window.maxY() && mirroredMinY >= window.minY()) {
        item.setPositionY(item.getPositionY() + mirroredMinY - box.minY());
        box = item.getBoundingBox();
    }
    item.setPosition(
        item.getPosition() +
        Vec2{shiftInto(box.minX(), box.size.width, window.minX(), window.size.width),
             shiftInto(box.minY(), box.size.height, window.minY(), window.size.height)});
}

bool overlap(const Rect& one, const Rect& other) {
    const Rect shared = one.intersection(other);
    return shared.size.width > 0 && shared.size.height > 0;
}

bool hides(const std::vector<Rect>& parts, const Rect& thing, Rect window) {
    for (const Rect& part : parts) {
        if (overlap(thing, part)) window = without(window, part);
    }
    return !overlap(thing, window);
}

std::vector<Rect> partsInSight(const Node& space) {
    std::vector<Rect> parts;
    if (!MapMenu::_currentMapMenu) return parts;

    for (const Rect& part : MapMenu::_currentMapMenu->getPartsInSight()) {
        const Vec2 low = space.convertToNodeSpace(part.origin);
        const Vec2 high =
            space.convertToNodeSpace(part.origin + Vec2(part.size.width, part.size.height));
        parts.push_back({low, Size(high.x - low.x, high.y - low.y)});
    }
    return parts;
}

void placeClearOf(Node& item, Rect window, std::vector<Rect> parts,
                  const std::function<void(Node&, const Rect&)>& place) {
    const Vec2 point = item.getPosition();
    for (;;) {
        // Starts again from the original point, so that the shifts of earlier rounds do not add
        // up. Each round that goes on drops one part, so the loop ends.
        item.setPosition(point);
        place(item, window);

        const Rect box = item.getBoundingBox();
        const auto cover =
            std::ranges::find_if(parts, [&](const Rect& part) { return overlap(box, part); });
        if (cover == parts.end()) return;

        window = without(window, *cover);
        parts.erase(cover);
    }
}

}  // namespace vh::menu_room

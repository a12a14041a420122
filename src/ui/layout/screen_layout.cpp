/*
 * Works out where a node goes from the visible rectangle of the screen, and sets its position
 * without adding it to a parent. The corner calls pass through `putCorner`, which turns size and
 * margin into a distance; `pointFrom` then measures that distance inwards from the corner.
 * `smartPut` uses the same `pointFrom`, but lets the distance grow from node to node. Nodes are
 * read without a null check, so callers must pass real ones.
 */
#include "ui/layout/screen_layout.h"

#include "core/display_util.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"

namespace vh {

using namespace engine;

namespace {

using Corner = ScreenLayout::Corner;

/// The signs of the way from a corner into the screen.
Vec2 inwardsFrom(Corner corner) {
    const bool right = corner == Corner::RightBottom || corner == Corner::RightTop;
    const bool top = corner == Corner::LeftTop || corner == Corner::RightTop;
    return {right ? -1 : 1, top ? -1 : 1};
}

// With a visible rectangle from (0, 0) to (640, 960), the right top corner and a distance of (50,
// 20) give (590, 940), so callers never deal with signs.
Vec2 pointFrom(Corner corner, Vec2 distance) {
    const Vec2 inwards = inwardsFrom(corner);
    const Vec2 start = pointInRect(ScreenLayout::getVisibleRect(), inwards.x < 0, inwards.y < 0);
    return start + Vec2(inwards.x * distance.x, inwards.y * distance.y);
}

}  // namespace

Rect ScreenLayout::getVisibleRect() {
    return Director::get().getVisibleRect();
}

void ScreenLayout::putLeftBottom(Node* node, bool centred, float margin) {
    putCorner(node, Corner::LeftBottom, centred, margin);
}

void ScreenLayout::putRightBottom(Node* node, bool centred, float margin) {
    putCorner(node, Corner::RightBottom, centred, margin);
}

void ScreenLayout::putLeftTop(Node* node, bool centred, float margin) {
    putCorner(node, Corner::LeftTop, centred, margin);
}

void ScreenLayout::putRightTop(Node* node, bool centred, float margin) {
    putCorner(node, Corner::RightTop, centred, margin);
}

void ScreenLayout::putCorner(Node* node, Corner corner, bool centred, float margin) {
    const Size size = node->getContentSize() * (centred ? 0.5f : 1.0f);
    node->setPosition(pointFrom(corner, {size.width + margin, size.height + margin}));
}

void ScreenLayout::putCenter(Node* node, bool centred) {
    const Vec2 middle = getVisibleRect().center();
    node->setPosition(centred ? middle : middle - node->getContentSize().center());
}

void ScreenLayout::smartPut(const Option& option, const std::vector<Node*>& nodes) {
    Vec2 distance(option.offsetX, option.offsetY);

    for (Node* node : nodes) {
        const Size size = node->getContentSize();
        node->setPosition(pointFrom(option.corner, distance + size.center()));
        // Only the stacking axis grows. In a row with no offset and a gap of 10, widths 100 and 60
        // put the centres at 50 and 140 from the side.
        distance +=
            option.vertical ? Vec2(0, size.height + option.gap) : Vec2(size.width + option.gap, 0);
    }
}

}  // namespace vh

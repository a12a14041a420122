/*
 * Holds the geometry of `UIHelper`: placing nodes in a parent, lining them up, testing hits,
 * scaling and adapting to the screen. The calls that place a node inside its parent rest on
 * `setInside`, which sets the position outright, while the alignment calls rest on `alignTo`,
 * which adds to the position the node already has. The variants that add a child do so after
 * placing it, and skip it when either node is null. The lining up and scaling calls have no such
 * check and need real nodes.
 */
#include "core/display_util.h"
#include "engine/scene/director.h"
#include "engine/sprites/sprite.h"
#include "ui/layout/ui_helper.h"

namespace vh {

using namespace engine;

namespace {

/// Lays the node's rectangle against the same point of the parent's.
bool setInside(const Node* parent, Node* node, Vec2 place, bool centred) {
    if (!parent || !node) return false;

    const Size size = node->getContentSize();
    // In a parent of 200 by 100, a node of 40 by 20 placed at `kRight` gets the corner (200, 50) -
    // (40, 10) = (160, 40), and when centred the position (180, 50). The node's own scale is not
    // taken into account.
    const Vec2 corner = pointInSize(parent->getContentSize(), place.x, place.y) -
                        pointInSize(size, place.x, place.y);
    node->setPosition(centred ? corner + size.center() : corner);
    return true;
}

void addInside(Node* parent, Node* node, Vec2 place, int z, bool centred) {
    if (setInside(parent, node, place, centred)) parent->addChild(node, z);
}

bool alignTo(const Node* parent, Node* node, Vec2 anchor) {
    if (!parent || !node) return false;

    node->setAnchorPoint(anchor);
    // Adds to the old position, so aligning the same node twice moves it twice. A node at (-10, 0)
    // aligned right in a parent of 200 by 100 lands at (190, 50), which is 10 inside the edge.
    UIHelper::moveNode(node, pointInSize(parent->getContentSize(), anchor.x, anchor.y));
    return true;
}

// Replaces the scale on each axis separately, so proportions may change. An axis without length
// keeps its scale, which avoids a division by zero.
void stretchTo(Size size, Node* node) {
    const Size own = node->getContentSize();
    if (own.width != 0) node->setScaleX(size.width / own.width);
    if (own.height != 0) node->setScaleY(size.height / own.height);
}

float excessOver(float design, float visible, bool half) {
    // A screen smaller than the design counts as no excess. A design of 500 and a visible 560 give
    // 60, or 30 when halved.
    const float excess = std::max(visible - design, 0.0f);
    return half ? excess / 2 : excess;
}

}  // namespace

void UIHelper::setNodeToCenter(Node* parent, Node* node, bool centred) {
    setInside(parent, node, Anchor::kCenter, centred);
}

void UIHelper::setNodeToLeftCenter(Node* parent, Node* node, bool centred) {
    setInside(parent, node, Anchor::kLeft, centred);
}

void UIHelper::setNodeToLeftTop(Node* parent, Node* node, bool centred) {
    setInside(parent, node, Anchor::kTopLeft, centred);
}

void UIHelper::setNodeToCenterTop(Node* parent, Node* node, bool centred) {
    setInside(parent, node, Anchor::kTop, centred);
}

void UIHelper::setNodeToLeftBottom(Node* parent, Node* node, bool centred) {
    setInside(parent, node, Anchor::kBottomLeft, centred);
}

void UIHelper::setNodeToRightCenter(Node* parent, Node* node, bool centred) {
    setInside(parent, node, Anchor::kRight, centred);
}

void UIHelper::setNodeToRightTop(Node* parent, Node* node, bool centred) {
    setInside(parent, node, Anchor::kTopRight, centred);
}

void UIHelper::setNodeToRightBottom(Node* parent, Node* node, bool centred) {
    setInside(parent, node, Anchor::kBottomRight, centred);
}

void UIHelper::addNodeToCenter(Node* parent, Node* node, int z, bool centred) {
    addInside(parent, node, Anchor::kCenter, z, centred);
}

void UIHelper::addNodeToLeftCenter(Node* parent, Node* node, int z, bool centred) {
    addInside(parent, node, Anchor::kLeft, z, centred);
}

void UIHelper::addNodeToLeftTop(Node* parent, Node* node, int z, bool centred) {
    addInside(parent, node, Anchor::kTopLeft, z, centred);
}

void UIHelper::addNodeToCenterTop(Node* parent, Node* node, int z, bool centred) {
    addInside(parent, node, Anchor::kTop, z, centred);
}

void UIHelper::addNodeToLeftBottom(Node* parent, Node* node, int z, bool centred) {
    addInside(parent, node, Anchor::kBottomLeft, z, centred);
}

void UIHelper::addNodeToRightCenter(Node* parent, Node* node, int z, bool centred) {
    addInside(parent, node, Anchor::kRight, z, centred);
}

void UIHelper::addNodeToRightTop(Node* parent, Node* node, int z, bool centred) {
    addInside(parent, node, Anchor::kTopRight, z, centred);
}

void UIHelper::addNodeToRightBottom(Node* parent, Node* node, int z, bool centred) {
    addInside(parent, node, Anchor::kBottomRight, z, centred);
}

void UIHelper::addNodeToCenterAndToCenter(Node* parent, Node* node) {
    // Not centred, so the position is the node's bottom left corner, as suits a layer: a node of
    // 40 by 20 in a parent of 200 by 100 is put at (80, 40).
    addNodeToCenter(parent, node, 0, false);
}

void UIHelper::addNodeAt(Node* parent, Node* node, Vec2 anchor, int z) {
    if (!parent || !node) return;

    // Makes the position mean the anchor point even for nodes that ignore it, such as layers. The
    // position is then zeroed because `alignTo` adds to it.
    node->setIgnoreAnchorPointForPosition(false);
    node->setPosition(Vec2());
    alignTo(parent, node, anchor);
    parent->addChild(node, z);
}

void UIHelper::addNodeToPosition(Node* parent, Node* node, const WidgetInfo& info, bool centred,
                                 bool scaleToSize) {
    if (!parent || !node) return;

    // The record's position is its bottom left corner. For a centred node half of the record's
    // size is added, not half of the node's: position (10, 20) and size 100 by 40 give (60, 40).
    node->setPosition(info.getPosition() + (centred ? info.getContentSize().center() : Vec2()));
    if (scaleToSize) stretchTo(info.getContentSize(), node);
    parent->addChild(node, info.getTag());
}

void UIHelper::moveNode(Node* node, Vec2 offset) {
    // This null check also covers `adaptIphon5s`, which passes its node straight on.
    if (node) node->setPosition(node->getPosition() + offset);
}

void UIHelper::setNodeAlignmentRight(Node* parent, Node* node) {
    alignTo(parent, node, Anchor::kRight);
}

void UIHelper::setNodeAlignmentLeft(Node* parent, Node* node) {
    alignTo(parent, node, Anchor::kLeft);
}

void UIHelper::setNodeAlignmentTop(Node* parent, Node* node) {
    alignTo(parent, node, Anchor::kTop);
}

void UIHelper::setNodeAlignmentBottom(Node* parent, Node* node) {
    alignTo(parent, node, Anchor::kBottom);
}

void UIHelper::addNodeAlignmentRight(Node* parent, Node* node) {
    if (alignTo(parent, node, Anchor::kRight)) parent->addChild(node, 0);
}

void UIHelper::addNodeAlignmentLeft(Node* parent, Node* node) {
    if (alignTo(parent, node, Anchor::kLeft)) parent->addChild(node, 0);
}

void UIHelper::addNodeAlignmentTop(Node* parent, Node* node) {
    if (alignTo(parent, node, Anchor::kTop)) parent->addChild(node, 0);
}

void UIHelper::addNodeAlignmentBottom(Node* parent, Node* node) {
    if (alignTo(parent, node, Anchor::kBottom)) parent->addChild(node, 0);
}

// Measures the whole line first, then walks it again placing the centres. With lengths 100 and 60,
// a gap of 10 and a parent of 300, the total is 170 and the spare room 130; centred, the line
// starts at 65 and the centres fall at 115 and 205.
void UIHelper::setNodesPositionAlign(Node* parent, const Nodes& nodes, bool vertical, Align align,
                                     float gap) {
    const auto lengthOf = [vertical](const Node* node) {
        return (vertical ? node->getHeight() : node->getWidth()) * node->getScale();
    };

    // Starts one gap below zero, because the loop adds a gap for each node and there is one fewer
    // between them.
    float total = -gap;
    for (const Node* node : nodes) total += lengthOf(node) + gap;

    // Negative when the nodes do not fit; a centred line then sticks out equally at both ends.
    const float spare = (vertical ? parent->getHeight() : parent->getWidth()) - total;
    float next = 0;
    if (align == Align::Center) next = spare / 2;
    // A row with `End` keeps `next` at 0 and so lies as with `Start`.
    if (align == Align::End && vertical) next = spare;

    const Vec2 middle = parent->getContentSize().center();
    for (Node* node : nodes) {
        const float centre = next + lengthOf(node) / 2;
        // The position computed is a centre, so the anchor has to be the centre and has to count,
        // for layers too. Both settings stay on the node afterwards.
        node->setAnchorPoint(Anchor::kCenter);
        node->setIgnoreAnchorPointForPosition(false);
        node->setPosition(vertical ? Vec2(middle.x, centre) : Vec2(centre, middle.y));
        next += lengthOf(node) + gap;
    }
}

bool UIHelper::hitTest(Vec2 point, const Node* node, float width, float height) {
    if (!node) return false;

    // The width alone decides which size is used: a height without a width is ignored, and a width
    // needs a height above 0 for any point to hit.
    const Size size = width == 0 ? node->getContentSize() : Size(width, height);
    // In the node's own space its scale is already undone, so the unscaled content size is the
    // right measure.
    const Vec2 local = node->convertToNodeSpace(point);
    return local.x > 0 && local.x < size.width && local.y > 0 && local.y < size.height;
}

// Scaling

void UIHelper::setScaleAsWidaget(const Node* widget, Node* node) {
    stretchTo(widget->getContentSize(), node);
}

void UIHelper::setScaleAsWidagetWidth(const Node* widget, Node* node) {
    // One scale for both axes, taken from the width, so the proportions stay and the height may
    // differ from the widget's.
    if (node->getWidth() != 0) node->setScale(widget->getWidth() / node->getWidth());
}

void UIHelper::setScaleAsWidagetHeight(const Node* widget, Node* node) {
    setScaleAsHeight(widget->getHeight(), node);
}

void UIHelper::setScaleAsHeight(float height, Node* node) {
    if (node->getHeight() != 0) node->setScale(height / node->getHeight());
}

void UIHelper::shrinkToFit(Node* node, Size room) {
    const Size drawn = node->getBoundingBox().size;
    if (drawn.width == 0 || drawn.height == 0) return;

    // The box is measured as drawn, so the factor multiplies the present scale. Drawn at 200 by 50
    // with room for 100 by 100, the factor is min(1, 0.5, 2) = 0.5, and a scale of 0.8 becomes
    // 0.4.
    const float factor = std::min({1.0f, room.width / drawn.width, room.height / drawn.height});
    node->setScale(node->getScale() * factor);
}

void UIHelper::setSpriteWidthScale(Sprite* sprite, float width, float factor) {
    Rect rect = sprite->getTextureRect();
    // Narrows the part of the texture shown, so the picture is cut and not squeezed. `width` must
    // be the full width on every call, since the present rectangle may already be cut: 200 at 0.25
    // shows 50.
    rect.size.width = width * factor;
    sprite->setTextureRect(rect);
}

// The screen

int UIHelper::getVisibleWidth() {
    return static_cast<int>(Director::get().getVisibleSize().width);
}

int UIHelper::getVisibleHeight() {
    return static_cast<int>(Director::get().getVisibleSize().height);
}

float UIHelper::xOffsetIphone4s(bool half) {
    // The visible size comes as a whole number with its fraction dropped, so the excess is
    // measured from that.
    return excessOver(ORIGWIDTH, getVisibleWidth(), half);
}

float UIHelper::yOffsetIphone4s(bool half) {
    return excessOver(ORIGHEIGHT, getVisibleHeight(), half);
}

void UIHelper::adaptIphon5s(Node* node, bool half) {
    moveNode(node, {xOffsetIphone4s(half), yOffsetIphone4s(half)});
}

}  // namespace vh

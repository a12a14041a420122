/*
 * Builds the animated hints and the spotlight that draw the player's eye to a node. A Hint moves
 * only while its holder calls update, and after remove it is empty and ignores further updates. A
 * Spotlight hangs its shade and glow on the target once, then show switches both together.
 */
#include "game/battle_ui/hints.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/color_layer.h"
#include "engine/sprites/sprite.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "ui/layout/ui_helper.h"

namespace vh {

using namespace engine;

void pivotOnCentre(Node& node) {
    // The corner must be read before the anchor changes. A 100 by 40 node with its corner at (20,
    // 30) stays there but now scales about its middle, (70, 50).
    const Vec2 corner = node.getBoundingBox().origin;

    node.setIgnoreAnchorPointForPosition(true);
    node.setAnchorPoint(Anchor::kCenter);
    node.setPosition(corner);
}

Hint::Hint(const ResourceData& record)
    : figure_(RenderUnitHelper::createLooping(record, SkeletonFactory::kDefaultAni)) {}

Hint Hint::fingerOn(Node* target) {
    Hint finger(spine_ui_guide_finger);
    finger.hideDragArrow();
    UIHelper::addNodeToCenter(target, finger.getSkeleton(), 10);
    return finger;
}

void Hint::setVisible(bool visible) {
    if (*this) figure_.skeleton->setVisible(visible);
}

void Hint::hideDragArrow() {
    // A skeleton without this bone is left as it is.
    if (Bone* arrow = figure_.skeleton->findBone("bone3")) arrow->setForceNodraw(true);
}

void Hint::setHostile(bool hostile) {
    if (Bone* arrow = figure_.skeleton->findBone("bone")) arrow->setAttachIndex(hostile ? 0 : 1);
}

void Hint::update(float dt) {
    if (figure_.player) figure_.player->update(dt);
}

void Hint::remove() {
    if (*this) figure_.skeleton->removeFromParent();
    // Dropping the figure makes later calls of setVisible and update do nothing.
    figure_ = {};
}

void Spotlight::attach(Node& target, int zOrder) {
    constexpr Color4 kShade{15, 15, 15, 128};
    constexpr float kGlowMargin = 40;

    target.setZOrder(zOrder);

    // Large enough to cover the screen from wherever the target stands.
    const float width = UIHelper::getVisibleWidth();
    const float height = UIHelper::getVisibleHeight();
    shade_ = create<ColorLayer>(kShade, Size(2 * width, 2 * height));
    // On an 800 by 480 screen the shade is 1600 by 960 and starts at (-800, -480), so it reaches a
    // full screen from the target's origin in each direction.
    shade_->setPosition(-width, -height);
    target.addChild(shade_, -2);

    glow_ = ResourceDataHelper::createSpirte(image_ui_button__backlight);
    // For a target 120 wide and a glow 80 wide, the scale is (120 + 40) / 80 = 2.
    glow_->setScale((target.getWidth() + kGlowMargin) / glow_->getWidth());
    UIHelper::addNodeToCenter(&target, glow_, -1);
    UIHelper::startAnimation(glow_, 1.02f);

    show(false);
}

void Spotlight::show(bool on) {
    // Nothing exists to switch before attach.
    if (!shade_) return;

    shade_->setVisible(on);
    glow_->setVisible(on);
}

}  // namespace vh

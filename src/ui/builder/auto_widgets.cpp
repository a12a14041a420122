/*
 * Gives the document nodes their own behaviour: how a button scales when pressed, how a group
 * finds and fires its buttons, and how fonts and stretching middles are chosen. A group drives a
 * button through `selected`, `unselected` and `activate`.
 */
#include "ui/builder/auto_widgets.h"

#include "ui/layout/ui_helper.h"
#include "ui/widgets/bm_label.h"

namespace vh {

using namespace engine;

AutoNodeRGBA::AutoNodeRGBA() {
    setTouchEnabled(false);
    setContentSize({});
    setAnchorPoint(Anchor::kBottomLeft);
    setIgnoreAnchorPointForPosition(false);
}

void AutoButton::setScale(float scale) {
    baseScale_ = scale;
    ControlButton::setScale(scale);
}

void AutoButton::showPressed(bool pressed) {
    if (!isEnabled()) return;

    selected_ = pressed;
    // Calls the base class so that `baseScale_` stays as it is: at rest scale 2 and factor 1.5 the
    // button grows to 3, and a release returns it to 2.
    ControlButton::setScale(pressed ? baseScale_ * pressFactor_ : baseScale_);
}

void AutoButton::activate() {
    if (isEnabled()) handler_(this);
}

AutoButton* AutoButtonGroups::hitTest(Vec2 point) const {
    // The casts in this class rely on the group holding nothing but `AutoButton` nodes.
    return static_cast<AutoButton*>(findAt(point));
}

bool AutoButtonGroups::covers(const Node& node, Vec2 point) const {
    return node.isVisible() && UIHelper::hitTest(point, &node);
}

void AutoButtonGroups::showPressed(Node& node, bool pressed) {
    auto& button = static_cast<AutoButton&>(node);
    pressed ? button.selected() : button.unselected();
}

void AutoButtonGroups::fire(Node& node) {
    static_cast<AutoButton&>(node).activate();
}

void AutoLabelBMFont::setFntFile(const std::string& path) {
    // Only the file's name counts: a resolved path also holds the device's folders.
    const bool isLanguageFont = path.find("font_", path.rfind('/') + 1) != std::string::npos;
    BitmapLabel::setFntFile(isLanguageFont ? getLanguageFont() : path);
}

void AutoScale9Sprite::updateCapInset() {
    if (insets == Insets()) return setCapInsets({});

    // A picture of 100 by 60 with insets 10, 5, 20 and 15 gets a middle at (10, 5) of 70 by 40.
    const Size picture = getOriginalSize();
    setCapInsets({insets.left, insets.top, picture.width - insets.left - insets.right,
                  picture.height - insets.top - insets.bottom});
}

bool AutoScrollView::init() {
    inputLayer_ = InputLayer::create(this);
    return ScrollView::init();
}

}  // namespace vh

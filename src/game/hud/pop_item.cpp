/*
 * Builds small boards that point at a node, one with text and one with buttons, and keeps them on
 * the screen. Both kinds are shown in the same order: the popup enters the running scene under its
 * tag, gets its content and with it its size, then a background, then its place, and fades in. The
 * size must be known before `pointAt`, which uses it to choose a side and to shift the board. The
 * tag limits each kind to one at a time, so `close` gives it up before the fade-out ends.
 */
#include "game/hud/pop_item.h"

#include <algorithm>
#include <cmath>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/sprites/sprite.h"
#include "ui/widgets/button_info_popup.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"
#include "ui/widgets/super_label_ttf.h"

namespace vh {

using namespace engine;

namespace {

/// What a popup leaves free at the edges of the screen.
constexpr float kScreenMargin = 45;

constexpr int kDescZOrder = 99999;
constexpr float kDescMinHeight = 110;
constexpr int kButtonsTouchPriority = -130;
constexpr int kButtonsZOrder = 1001;
constexpr float kPadding = 15;
/// How far a highlighted button's glow reaches past it, and how it pulses.
constexpr float kGlowMargin = 24;
constexpr float kGlowPulse = 1.04f;

/// How far a span about `centre` must move to keep its margins within 0 to `length`.
float shiftOnScreen(float centre, float span, float length) {
    // In a window 960 long, a span of 480 about 100 has a reach of 240 + 45 = 285 and moves by 285
    // - 100 = 185; about 900 it moves by 960 - 900 - 285 = -225. If span and margins fit the
    // window, at most one of the two terms is not 0.
    const float reach = span / 2 + kScreenMargin;
    return std::max(reach - centre, 0.0f) - std::max(centre + reach - length, 0.0f);
}

/// Where a pointer stands along a side of a board that has been shifted; clear of the corners.
float pointerPlace(float side, float shift) {
    constexpr float kCorner = 30;
    // The target lies as far from the board's middle as the board was moved, but the other way. A
    // side of 480 moved by 185 has its pointer at 240 - 185 = 55; moved by 225 it would be at 15,
    // which is raised to 30.
    return std::min(std::max(side / 2 - shift, kCorner), side - kCorner);
}

}  // namespace

// PointingPopup

Node* PointingPopup::sceneWithout(int tag) {
    // Null both when no scene runs and when the tag is taken, so `addToScene` creates nothing in
    // either case.
    Node* scene = Director::get().getRunningScene();
    return scene && !scene->getChildByTag(tag) ? scene : nullptr;
}

bool PointingPopup::init(int touchPriority) {
    setTouchPriority(touchPriority);
    setIgnoreAnchorPointForPosition(false);
    return MyWidgetLayer::init();
}

void PointingPopup::popIn() {
    UIHelper::nodeFadeIn(this, 1, 0.1f);
}

void PointingPopup::close() {
    // A second call during the fade must not start the closing actions again.
    if (getState() == State::FadeOut) return;

    toFadeOut();
    getMyMenuItemGroup()->removeAll();

    // The touch that closes this popup may ask for the next one.
    setTag(kNoTag);
    // What the popup still runs is stopped, so that the closing actions have it to themselves. It
    // shrinks for 0.1 s, then grows while it fades for 0.2 s, and leaves the scene only after
    // that.
    stopAllActions();
    runAction(sequence(scaleTo(0.1f, 0.9f), spawn(engine::fadeOut(0.2f), scaleTo(0.2f, 1.15f)),
                       removeSelf()));
}

bool PointingPopup::onTouchBegan(const Touch& touch) {
    // A popup on its way out claims no touch, so it does not block what lies under it.
    if (getState() == State::FadeOut) return false;

    if (!hitTest(touch.getLocation())) {
        close();
        return false;
    }
    // The answer of the base is dropped on purpose: a touch on the board is claimed even where no
    // item wants it.
    MyWidgetLayer::onTouchBegan(touch);
    return true;
}

// PopItemDesc

void PopItemDesc::showDescPop(Node* node, const std::string& title, const std::string& text,
                              int width) {
    // The node is tested first, because `addToScene` would already have put an empty popup into
    // the scene.
    PopItemDesc* popup = node ? addToScene<PopItemDesc>(kDescZOrder) : nullptr;
    if (!popup) return;

    popup->addTexts(title, text, width);
    UIHelper::setBackground(popup, image_ui_clickunitboardnew9, {32, 39, 1, 1});
    popup->pointAt(node->getWorldBoundingBox().center());
    popup->popIn();
}

bool PopItemDesc::init() {
    return PointingPopup::init(kBoxTouchPriority);
}

void PopItemDesc::addTexts(const std::string& title, const std::string& text, int width) {
    TtfLabel* body =
        MyLabel::create(text, ccFontName, 20, Size(width - 40, 0), TextAlignment::Center);
    body->setColor(SELECT_HERO_NAME_COLOR);

    if (title.empty()) {
        // Without a title the body stands alone. A text 40 high needs 40 + 2 * 15 = 70 and gets
        // the least height of 110; one 100 high gets 130.
        setContentSize(Size(width, std::max(body->getHeight() + 2 * kPadding, kDescMinHeight)));
        return UIHelper::addNodeAt(this, body, Anchor::kCenter);
    }

    TtfLabel* heading = SuperLabelTTF::textAddOutline(title, ccFontName, 24, SELECT_HERO_NAME_COLOR,
                                                      1, ccClorWhite);
    // A titled board is never narrower than `kUsualWidth`, though the body was wrapped for the
    // width asked for: 300 gives a body of 260 on a board of 480. The three paddings lie above the
    // heading, between the texts and below the body.
    setContentSize(Size(std::max(width, kUsualWidth),
                        std::trunc(heading->getHeight() + body->getHeight() + 3 * kPadding)));

    UIHelper::addNodeAt(this, heading, Anchor::kTop);
    UIHelper::moveNode(heading, {0, -kPadding});
    UIHelper::addNodeAt(this, body, Anchor::kBottom);
    UIHelper::moveNode(body, {0, kPadding});
}

void PopItemDesc::pointAt(Vec2 target) {
    const Size window = Director::get().getWinSize();
    Sprite* pointer = ResourceDataHelper::createSpirte(image_ui_clickunitboardtri2);
    const float gap = pointer->getHeight();
    // Above is preferred, if pointer and board fit under the top edge. With a window 640 high, a
    // pointer of 20 and a board of 110, a target at 500 has 140 > 130 and gets it above; one at
    // 520 has 120 and gets it below.
    const bool above = window.height - target.y > gap + getHeight();
    const float shift = shiftOnScreen(target.x, getWidth(), window.width);

    setAnchorPoint(above ? Anchor::kBottom : Anchor::kTop);
    setPosition(target + Vec2(shift, above ? gap : -gap));

    pointer->setRotation(above ? 0 : 180);
    pointer->setPosition(pointerPlace(getWidth(), shift), above ? -12 : getHeight() + 12);
    addChild(pointer, -2);
}

// PopItemBtns

void PopItemBtns::showBtnsPop(Node* node, const std::vector<PopItemBtnsData>& entries) {
    // An empty list must be turned away here, since `addButtons` reads the size of the first
    // button.
    if (!node || entries.empty()) return;

    PopItemBtns* popup = addToScene<PopItemBtns>(kButtonsZOrder);
    if (!popup) return;

    popup->addButtons(entries);
    UIHelper::setBackground(popup, image_spell_jumpboard9, {30, 30, 1, 1});
    popup->pointAt(node->getWorldBoundingBox().center());
    popup->popIn();
}

// Goes by the tag, so a popup that is already closing is not found.
PopItemBtns* PopItemBtns::current() {
    const Node* scene = Director::get().getRunningScene();
    return scene ? scene->getChildByTag<PopItemBtns>(kTag) : nullptr;
}

void PopItemBtns::fadeOut() {
    if (PopItemBtns* popup = current()) popup->close();
}

bool PopItemBtns::init() {
    return PointingPopup::init(kButtonsTouchPriority);
}

void PopItemBtns::addGlow(RectTextButton& button) {
    Sprite* glow = ResourceDataHelper::createSpirte(image_ui_button__backlight);
    if (!glow) return;
    // Scaled by the width alone and then centred: a button 176 wide gets a glow of 200, which is
    // 12 more on either side.
    glow->setScale((button.getWidth() + kGlowMargin) / glow->getWidth());
    UIHelper::addNodeToCenter(&button, glow, -1);
    UIHelper::startAnimation(glow, kGlowPulse);
}

void PopItemBtns::addButtons(const std::vector<PopItemBtnsData>& entries) {
    for (const PopItemBtnsData& entry : entries) {
        RectTextButton* button = RectTextButton::create(entry.caption, 20);
        button->setCallback(entry.handler);
        // Lets the caption and the glow fade together with the button.
        button->setCascadeOpacityEnabled(true);
        if (entry.highlight) addGlow(*button);
        // Kept in step with `buttons_`, so that `isHighlighted(i)` speaks of `getButtons()[i]`.
        highlighted_.push_back(entry.highlight);
        addButtonToSelf(button);
        buttons_.push_back(button);
    }

    // The first button stands for the size of them all. Three of 150 by 50 make a board 150 + 30 =
    // 180 wide and 3 * 65 + 15 = 210 high.
    const Size button = buttons_.front()->getContentSize();
    const float count = static_cast<float>(buttons_.size());
    setContentSize({button.width + 2 * kPadding, count * (button.height + kPadding) + kPadding});
    UIHelper::setNodesPositionAlign(this, {buttons_.begin(), buttons_.end()}, true,
                                    UIHelper::Align::Center, kPadding);
}

// Works like the one of `PopItemDesc` with the axes exchanged: the room to the right chooses the
// side, and the shift runs up and down.
void PopItemBtns::pointAt(Vec2 target) {
    const Size window = Director::get().getWinSize();
    Sprite* pointer = ResourceDataHelper::createSpirte(image_spell_jumpboardtriangle);
    const float gap = pointer->getWidth();
    const bool atRight = window.width - target.x > gap + getWidth();
    const float shift = shiftOnScreen(target.y, getHeight(), window.height);

    setAnchorPoint(atRight ? Anchor::kLeft : Anchor::kRight);
    setPosition(target + Vec2(atRight ? gap : -gap, shift));

    pointer->setRotation(atRight ? -90 : 90);
    pointer->setPosition(atRight ? -6 : getWidth() + 6, pointerPlace(getHeight(), shift));
    addChild(pointer, -2);
}

}  // namespace vh

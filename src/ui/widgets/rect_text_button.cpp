/*
 * Puts a caption on a board, with a number, an icon and a badge as extras. The `create` functions
 * lead to the `init` that takes a node, which sets the board first because the caption is fitted
 * to the button's size. That `init` makes either `text_` or `plainText_`, so the caption setters
 * test both. Setting or showing a number that was never made does nothing.
 */
#include "ui/widgets/rect_text_button.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/sprite.h"
#include "ui/effects/anima_helper.h"
#include "ui/layout/ui_helper.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kCaptionMargins = 20;
constexpr float kBadgeOverhang = 10;

}  // namespace

RectTextButton* RectTextButton::create(const std::string& text, float fontSize) {
    return engine::create<RectTextButton>(text, fontSize);
}

RectTextButton* RectTextButton::create(const std::string& text, const ImageData& board) {
    return engine::create<RectTextButton>(text, board);
}

RectTextButton* RectTextButton::create(const std::string& text, Node* board, float fontSize) {
    return engine::create<RectTextButton>(text, board, fontSize);
}

RectTextButton* RectTextButton::createPlain(const std::string& text, Node* board, float fontSize) {
    return engine::create<RectTextButton>(text, board, fontSize, true);
}

bool RectTextButton::init(const std::string& text, float fontSize) {
    init(text, ResourceDataHelper::createSpirte(image_ui_button_longboard), fontSize);

    // The number starts empty and hidden. `setNumber` changes its value without showing it, so
    // `showNumber(true)` is needed as well.
    number_ = MyNumber::create("", 20);
    number_->setVisible(false);
    UIHelper::addNodeToCenter(this, number_, 1);
    return true;
}

bool RectTextButton::init(const std::string& text, const ImageData& board) {
    return init(text, ResourceDataHelper::createSpirte(board), kFontSize);
}

bool RectTextButton::init(const std::string& text, Node* board, float fontSize, bool plain) {
    setNormalImage(board);

    if (plain) {
        plainText_ = MyLabel::create(text, ccFontName, fontSize);
        UIHelper::addNodeToCenter(this, plainText_, 1);
        UIHelper::moveNode(plainText_, {0, 3});
    } else {
        text_ = MyLabel::create(text, fontSize);
        // A board 200 wide leaves 180 for the caption. The plain caption above gets no such limit.
        text_->setMaxWidth(getWidth() - kCaptionMargins);
        UIHelper::addNodeToCenter(this, text_, 1);
    }
    return true;
}

void RectTextButton::setString(const std::string& text) {
    if (text_) text_->setString(text);
    if (plainText_) plainText_->setString(text);
}

void RectTextButton::setLabelScale(float scale) {
    if (text_) text_->setScale(scale);
    if (plainText_) plainText_->setScale(scale);
}

void RectTextButton::setNumber(int number) {
    if (number_) number_->setNumber(number);
}

void RectTextButton::showNumber(bool show) {
    if (number_) number_->setVisible(show);
}

void RectTextButton::setIcon(const ImageData* image) {
    if (!image) {
        // Clearing the member lets the next `setIcon` start with a new sprite in the centre.
        if (icon_) std::exchange(icon_, nullptr)->removeFromParent();
        return;
    }

    icon_ = ResourceDataHelper::createSpirte(image, icon_);
    // An icon that is already a child is not centred again, so a place given by `setIconPos`
    // outlasts a change of picture.
    if (!icon_->getParent()) UIHelper::addNodeToCenter(this, icon_);
}

void RectTextButton::showIcon(bool show) {
    if (icon_) icon_->setVisible(show);
}

// Takes effect only on an existing icon. The position is not remembered, so `setIcon` has to come
// first.
void RectTextButton::setIconPos(int x, int y) {
    if (icon_) icon_->setPosition(Vec2(x, y));
}

// The badge exists only while it is shown, and `isNotifyShown` just tests the pointer. A repeated
// call with true returns early, so there is no second badge or shake.
void RectTextButton::showNotify(bool show) {
    if (!show) {
        if (notify_) std::exchange(notify_, nullptr)->removeFromParent();
        return;
    }
    if (notify_) return;

    notify_ = Sprite::createWithFrameName("notify");
    addChild(notify_, 1);
    placeNotify();
    AnimaHelper::doNotifyShakeAnima(notify_, true);
}

void RectTextButton::setNotifyYOffset(int offset) {
    // Kept even while no badge exists, so that a badge shown later gets the offset from
    // `placeNotify`.
    notifyYOffset_ = offset;
    placeNotify();
}

// Starts from the corner each time, so repeated calls do not add up. An offset of 5 moves the
// badge by 10 in x and 15 in y.
void RectTextButton::placeNotify() {
    UIHelper::setNodeToRightTop(this, notify_);
    UIHelper::moveNode(notify_, {kBadgeOverhang, kBadgeOverhang + notifyYOffset_});
}

}  // namespace vh

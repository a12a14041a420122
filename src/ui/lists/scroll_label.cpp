/*
 * Shows one label inside a scroll view, running either down or sideways. The direction given to
 * `init` fixes which side of the label is bounded by the window and which grows with the text.
 * `setString` then measures the open side and passes it on as the length of the content.
 */
#include "ui/lists/scroll_label.h"

namespace vh {

using namespace engine;

namespace {

// Room for the scroll bar.
constexpr float kRightMargin = 12;
constexpr float kBottomMargin = 6;

}  // namespace

ScrollLabel* ScrollLabel::create(Size viewSize, ScrollDirection direction, float fontSize,
                                 TextAlignment alignment) {
    return engine::create<ScrollLabel>(viewSize, direction, fontSize, alignment);
}

bool ScrollLabel::init(Size viewSize, ScrollDirection direction, float fontSize,
                       TextAlignment alignment) {
    initWithViewSize(viewSize);
    setDirection(direction);
    setScrolledEnable(false);
    setSuperClassType(SUPERCLASSTYPE::Scroll);

    const bool horizontal = direction == ScrollDirection::Horizontal;
    // The side set to 0 is left open for the text to grow. A vertical window 300 wide wraps its
    // lines at 288, which keeps them clear of the bar.
    const Size box = horizontal ? Size(0, viewSize.height - kBottomMargin)
                                : Size(viewSize.width - kRightMargin, 0);

    content_ = engine::create<TtfLabel>("", ccFontName, fontSize, box, alignment);
    content_->setColor(ccClorWhiteGray);
    content_->setAnchorPoint({0, 0});
    content_->setPositionY(horizontal ? kBottomMargin : 0);
    addChild(content_);
    return true;
}

void ScrollLabel::setString(const std::string& text) {
    // Setting the same text again returns here and so keeps the reader's place.
    if (text == content_->getString()) return;

    content_->setString(text);
    if (getDirection() == ScrollDirection::Horizontal) {
        showContentOfWidth(content_->getWidth());
    } else {
        showContentOfHeight(content_->getHeight());
    }
}

void ScrollLabel::showContentOfWidth(float width) {
    // Only the width follows the text; the height stays that of the window, so there is nothing to
    // scroll up or down.
    setContentSize({width, getViewSize().height});
    if (width > getViewSize().width) {
        setScrolledEnable(true);
    } else {
        setScrollBarVisible(false);
    }
    setContentOffset(maxContainerOffset());
}

}  // namespace vh

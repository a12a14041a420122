/*
 * Draws a scroll bar inside the content of a scroll view and ties it to scrolling and touches. A
 * scroll reaches didScroll, which refreshes the bar before the table does its own work. A touch
 * that is taken fades the bar in, and its end fades it out. Disabling scrolling hides the bar and
 * refuses new touches.
 */
#include "ui/lists/base_scroll_view.h"

#include "engine/actions/actions.h"
#include "ui/layout/touch_groups.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kBarThickness = 6;
constexpr float kShareWhenAllShows = 0.1f;
constexpr uint8_t kFaintestVisible = 10;

}  // namespace

ScrollBar* ScrollBar::create(ScrollView* view, Direction direction) {
    return engine::create<ScrollBar>(view, direction);
}

bool ScrollBar::init(ScrollView* view, Direction direction) {
    const bool loaded =
        direction == Direction::Vertical
            ? NineSlice::init("image/spIcon/scrollbar/barV.png", {0, 0, 6, 16}, {3, 8, 1, 1})
            : NineSlice::init("image/spIcon/scrollbar/barH.png", {0, 0, 16, 6}, {8, 3, 1, 1});
    if (!loaded) return false;

    view_ = view;
    direction_ = direction;
    Refresh();
    view->addChild(this, 0, kTag);
    return true;
}

float ScrollBar::lengthOf(Size size) const {
    return direction_ == Direction::Vertical ? size.height : size.width;
}

void ScrollBar::Refresh() {
    // Size first, because RefreshPosition uses the bar's length.
    RefreshBarSize();
    RefreshPosition();
}

void ScrollBar::RefreshBarSize() {
    if (!view_) return;

    const float window = lengthOf(view_->getViewSize());
    const float content = lengthOf(view_->getContentSize());
    // A window of 200 on content of 800 gives 200 * 200 / 800 = 50; with content that fits, the
    // bar is 20 long.
    const float length = window * (content > window ? window / content : kShareWhenAllShows);
    setContentSize(direction_ == Direction::Vertical ? Size(kBarThickness, length)
                                                     : Size(length, kBarThickness));
}

// The bar is part of the content, so it has to move against the scrolling to stay in the window.
void ScrollBar::RefreshPosition() {
    if (!view_) return;

    const bool vertical = direction_ == Direction::Vertical;
    const Vec2 offset = view_->getContentOffset();
    const float scrolled = vertical ? -offset.y : -offset.x;
    const float window = lengthOf(view_->getViewSize());
    const float range = lengthOf(view_->getContentSize()) - window;

    // t runs from 0 at the low end of the content to 1 at the high end, and the test avoids
    // dividing by zero when content and window are equal. Window 200, content 800 and bar 50 give
    // along = 25 at offset 0 and 600 + 200 - 25 = 775 at offset -600, so the bar ends flush with
    // the content.
    const float t = range == 0 ? 0 : scrolled / range;
    const float along = scrolled + t * window + (0.5f - t) * lengthOf(getContentSize());
    setPosition(vertical ? Vec2(view_->getViewSize().width - getWidth() / 2, along)
                         : Vec2(along, getHeight() / 2));
}

void ScrollBar::FadeIn(float seconds) {
    // Ends a fade still running, which would otherwise work against the new one.
    stopAllActions();
    runAction(fadeIn(seconds));
}

void ScrollBar::FadeOut(float seconds) {
    stopAllActions();
    runAction(fadeOut(seconds));
}

BaseScrollView::BaseScrollView() = default;
BaseScrollView::~BaseScrollView() = default;

bool BaseScrollView::initWithViewSize(Size size, Node* container) {
    TableView::init(nullptr, size);
    setContainer(container);
    setCascadeOpacityEnabled(true);

    // The bar measures the view and joins it at once, so size and container are set beforehand.
    bar_ = ScrollBar::create(this, ScrollBar::Direction::Vertical);
    inputLayer_ = InputLayer::create(this);
    return true;
}

void BaseScrollView::setScrollBarVisible(bool visible) {
    if (bar_) bar_->setVisible(visible);
}

bool BaseScrollView::getScrolledVisible() const {
    return bar_ && bar_->isVisible() && bar_->getOpacity() >= kFaintestVisible;
}

void BaseScrollView::setScrolledEnable(bool enabled) {
    scrolledEnable_ = enabled;
    setScrollBarVisible(enabled);
}

void BaseScrollView::showContentOfHeight(float height) {
    setContentSize({getViewSize().width, height});
    // A height equal to the window's counts as fitting. The bar's visibility is settled before the
    // offset changes, because scrollViewDidScroll skips a hidden bar.
    setScrolledEnable(height > getViewSize().height);
    setContentOffset(minContainerOffset());
}

void BaseScrollView::didScroll() {
    // The qualified call refreshes the bar even if a subclass overrides scrollViewDidScroll.
    BaseScrollView::scrollViewDidScroll(this);
    TableView::didScroll();
}

void BaseScrollView::scrollViewDidScroll(ScrollView*) {
    if (bar_ && bar_->isVisible()) bar_->Refresh();
}

bool BaseScrollView::onTouchBegan(const Touch& touch) {
    if (!scrolledEnable_) return false;

    const bool taken =
        actsAsTable() ? TableView::onTouchBegan(touch) : ScrollView::onTouchBegan(touch);
    if (taken && fades_ && bar_) bar_->FadeIn(kFadeSeconds);
    return taken;
}

void BaseScrollView::onTouchMoved(const Touch& touch) {
    actsAsTable() ? TableView::onTouchMoved(touch) : ScrollView::onTouchMoved(touch);
}

void BaseScrollView::onTouchEnded(const Touch& touch) {
    if (fades_ && bar_) bar_->FadeOut(kFadeSeconds);
    actsAsTable() ? TableView::onTouchEnded(touch) : ScrollView::onTouchEnded(touch);
}

}  // namespace vh

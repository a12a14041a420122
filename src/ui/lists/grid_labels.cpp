/*
 * Puts one text label into a grid of one row and one column, so that the grid's dragging moves the
 * text. Each cell that is built receives the same label node, and the grid learns the size of its
 * row from `rowSize_`. A change of text or direction therefore updates the label or `rowSize_`
 * first and calls `reloadData` last.
 */
#include "ui/lists/grid_labels.h"

#include <algorithm>

#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

GridLabel::GridLabel(const std::string& font, float fontSize, Size viewSize,
                     TextAlignment alignment)
    : viewSize_(viewSize),
      rowSize_(viewSize),
      label_(MyLabel::create("", font, fontSize, {viewSize.width, 0}, alignment)),
      grid_(GridView::create(this, viewSize)),
      inputLayer_(InputLayer::create(grid_)) {
    setIsReusedCell(true);
    grid_->setDelegate(this);
}

Node* GridLabel::createCellView(int, int) {
    // The label may still hang in an earlier cell, and a node has one parent at a time.
    label_->removeFromParent();
    return label_;
}

void GridLabel::updateGridViewCellAtIndex(GridView*, GridViewCell* cell, int) {
    cell->setPosition(0, 0);
    cell->setContentSize(rowSize_);
    // With a centred anchor the text starts at the top of the row: a label 80 high in a row of 300
    // goes to y = 260 and covers 220 to 300.
    label_->setPosition(viewSize_.width / 2, rowSize_.height - label_->getHeight() / 2);
}

ScrollTextLabel::ScrollTextLabel(const std::string& text, const std::string& font, float fontSize,
                                 Size viewSize, TextAlignment alignment, bool fit)
    : GridLabel(font, fontSize, viewSize, alignment), fit_(fit) {
    setString(text);
}

void ScrollTextLabel::setString(const std::string& text) {
    label_->setString(text);

    const float textHeight = label_->getHeight();
    // In a window 200 high, a text of 120 gives a view and a row of 120 with `fit_`, and of 200
    // without it. A text of 500 gives a view of 200 and a row of 500 either way.
    const float viewHeight = fit_ ? std::min(textHeight, viewSize_.height) : viewSize_.height;
    rowSize_.height = std::max(textHeight, viewHeight);
    grid_->setViewSize({viewSize_.width, viewHeight});
    grid_->reloadData();
}

SlideLabel::SlideLabel(const std::string& text, const std::string& font, float fontSize,
                       Size viewSize, TextAlignment alignment)
    : GridLabel(font, fontSize, viewSize, alignment) {
    label_->setString(text);
    setDirection(ScrollDirection::Vertical);
}

void SlideLabel::setDirection(ScrollDirection direction) {
    constexpr float kSlack = 1.1f;

    // Starting again from the window's size keeps repeated calls from adding up, and takes the
    // slack off the other axis. A window 200 high gets a row of 220.
    rowSize_ = viewSize_;
    (direction == ScrollDirection::Horizontal ? rowSize_.width : rowSize_.height) *= kSlack;
    grid_->setDirection(direction);
    grid_->reloadData();
}

void SlideLabel::setString(const std::string& text) {
    label_->setString(text);
    grid_->reloadData();
}

}  // namespace vh

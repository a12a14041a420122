/*
 * Collects captioned nodes on one page and writes that page out as a picture when it is full or
 * when the sheet is destroyed. add() fills the grid from the top left, row by row, and cellsUsed_
 * tells both the next place and whether anything is left to save.
 */
#include "assets/contact_sheet.h"

#include <gtest/gtest.h>

#include "engine/text/ttf_label.h"
#include "support/gl_context.h"
#include "support/paths.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

using namespace engine;

constexpr Rect kPage(0, 0, kSurfaceWidth, kSurfaceHeight);
constexpr Color4 kGrass{128, 182, 84, 255};
constexpr float kCaptionHeight = 14;
constexpr float kCaptionSize = 11;
constexpr float kGap = 4;

}  // namespace

// Partial columns and rows are cut off. The cell must fit the surface, since add() divides by the
// number of columns.
ContactSheet::ContactSheet(std::string name, Size cell)
    : name_(std::move(name)),
      cell_(cell),
      columns_(static_cast<int>(kSurfaceWidth / cell.width)),
      rows_(static_cast<int>(kSurfaceHeight / cell.height)),
      page_(create<Node>()) {
    useOffscreenGl();
}

ContactSheet::~ContactSheet() {
    if (cellsUsed_ > 0) savePage();
}

void ContactSheet::add(Node* node, const Rect& bounds, const std::string& caption) {
    const int column = cellsUsed_ % columns_;
    const int row = cellsUsed_ / columns_;
    // The middle of the cell's lower edge. Rows count from the top while y grows upwards, hence
    // the subtraction.
    const Vec2 foot(cell_.width * (column + 0.5f), kSurfaceHeight - cell_.height * (row + 1));

    const Size room(cell_.width - kGap, cell_.height - kCaptionHeight - kGap);
    // Nodes shrink but never grow, and sizes below 1 count as 1, so empty bounds do not divide by
    // zero.
    const float scale = std::min({1.0f, room.width / std::max(bounds.size.width, 1.0f),
                                  room.height / std::max(bounds.size.height, 1.0f)});
    node->setScale(scale);
    // Centres the scaled bounds, not the node's position, above the caption.
    node->setPosition(foot + Vec2(0, kCaptionHeight + room.height / 2) - bounds.center() * scale);
    page_->addChild(node);

    auto* label = create<TtfLabel>(caption, "Arial", kCaptionSize);
    label->setColor(kBlack);
    label->setScaleX(std::min(1.0f, room.width / label->getWidth()));
    label->setPosition(foot + Vec2(0, kCaptionHeight / 2));
    page_->addChild(label, 1);

    if (++cellsUsed_ == columns_ * rows_) savePage();
}

void ContactSheet::savePage() {
    renderer_.beginFrame(kPage, kPage.size);
    renderer_.fillRect(kPage, kGrass, {});
    page_->visit(renderer_, {});
    renderer_.endFrame();

    const std::string file = HString::format("%s/%s_%d.png", screensDir(), name_, ++pageNumber_);
    // Captured before the page is emptied and the next frame is drawn.
    EXPECT_TRUE(Picture::capture(kSurfaceWidth, kSurfaceHeight).savePng(file));

    page_->removeAllChildren();
    cellsUsed_ = 0;
}

}  // namespace vh::test

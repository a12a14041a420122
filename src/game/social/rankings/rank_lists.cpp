/*
 * Feeds two scrolling grids, one of players and one of leagues, from rows that the caller owns.
 * setData() gathers pointers to the rows, reloads the grid and scrolls to the player's own entry;
 * the grid then asks for cell views and has them filled by index. Touches come back through the
 * delegate methods, where a flag set during the moves keeps a drag from counting as a tap.
 */
#include "game/social/rankings/rank_lists.h"

#include "game/league/model/league_manager.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/rank_data.h"
#include "game/social/rankings/rank_item.h"
#include "ui/layout/touch_groups.h"
#include "ui/layout/widget_json_storage.h"

namespace vh {

using namespace engine;

namespace {

/// Rows stand a little apart.
constexpr float kRowSpacing = 1.1f;
/// A step longer than this makes the touch a drag over the list.
constexpr float kDragStep = 10;

// A tenth is added to the layout's height as the gap: 100 becomes 110. The grid and
// makeRowVisible() must use this same height, or the scroll would miss the row.
Size rowSizeOf(std::string_view layout) {
    const Size row = WidgetJsonStorage::shareLayoutStorage()->getWidgetSize(layout);
    return {row.width, row.height * kRowSpacing};
}

GridView* makeView(GridViewDataSource* source, GridViewDelegate* delegate, Size size) {
    GridView* view = GridView::create(source, size);
    view->setDelegate(delegate);
    // Row 0 stands at the top, which makeRowVisible() counts on when it measures downwards.
    view->setVerticalFillOrder(FillOrder::TopDown);
    view->setCascadeOpacityEnabled(true);
    return view;
}

template <class Row>
Row* rowIn(GridViewCell* cell) {
    return cell ? cell->getView<Row>() : nullptr;
}

}  // namespace

// With rows 110 high and 500 in view, row 9 ends at 1100, so `below` is 600; adding 250 and taking
// off 55 moves the view by 795, which brings the row's centre from 1045 to 250, the middle. The
// step is added to the current offset, so the view must stand at its top beforehand. A negative
// index, a short list or a row on the first screen changes nothing.
void makeRowVisible(GridView& view, int index, float rowHeight) {
    if (index < 0) return;

    const float content = view.getContainer()->getContentSize().height;
    const float shown = view.getViewSize().height;
    const float below = static_cast<float>(index + 1) * rowHeight - shown;
    if (content <= shown || below <= 0) return;

    Vec2 offset = view.getContentOffset();
    offset.y += below + shown / 2 - rowHeight / 2;
    view.setContentOffset(offset);
}

// The players

RankList::RankList(Size size) : rowSize_(rowSizeOf("rank_item")) {
    view_ = makeView(this, this, size);
    inputLayer_ = InputLayer::create(view_);
}

// The pointers lead into the caller's vector, which must neither go away nor reallocate until the
// next call.
void RankList::setData(const std::vector<RankData>& rows) {
    rows_.clear();
    int own = -1;
    for (const RankData& row : rows) {
        if (own < 0 && row.getPlayerID() == player().getPlayerId())
            own = static_cast<int>(rows_.size());
        rows_.push_back(&row);
    }
    // The reload comes first, because makeRowVisible() reads the height of the content. If the
    // player is not among the rows, `own` is still -1 and the list is not scrolled.
    view_->reloadData();
    makeRowVisible(*view_, own, rowSize_.height);
}

Node* RankList::createCellView(int, int) {
    return RankItem::create();
}

void RankList::updateGridViewCellAtIndex(GridView*, GridViewCell* cell, int index) {
    RankItem* row = rowIn<RankItem>(cell);
    if (!row) return;

    // A cell without a row is hidden rather than emptied, and shown again once it gets a valid
    // index.
    const bool shown = index >= 0 && index < std::ssize(rows_);
    if (shown) row->setData(rows_[index]);
    row->setVisible(shown);
}

void RankList::gridViewCellTouchDown(GridView*, GridViewCell* cell, const Touch& touch) {
    if (RankItem* row = rowIn<RankItem>(cell)) row->onTouchBegan(touch);
}

void RankList::gridViewCellTouchMoved(GridView*, GridViewCell* cell, const Touch& touch) {
    if (RankItem* row = rowIn<RankItem>(cell)) row->onTouchMoved(touch);
    if (touch.getDelta().length() > kDragStep) moving_ = true;
}

void RankList::gridViewCellTouchUp(GridView* grid, GridViewCell* cell, const Touch& touch) {
    if (RankItem* row = rowIn<RankItem>(cell)) {
        // A slow drag scrolls the list in steps shorter than a drag's step: it is no tap either.
        if (!moving_ && !grid->wasDragged()) row->showPopBtns(touch);
        row->onTouchEnded(touch);
    }
    // Cleared even when the cell has no row, so that one drag does not block the next tap.
    moving_ = false;
}

// The leagues

LeagueRankList::LeagueRankList(Size size) : rowSize_(rowSizeOf("league_rank_item")) {
    view_ = makeView(this, this, size);
    inputLayer_ = InputLayer::create(view_);
}

void LeagueRankList::setData(const std::vector<LeagueRankData>& rows) {
    // Remembered as it was when these rows were given, for getLitLeagueId().
    litLeague_ = leagues().getMyLeagueId();
    rows_.clear();
    int own = -1;
    for (const LeagueRankData& row : rows) {
        if (own < 0 && row.getLeagueId() == leagues().getMyLeagueId()) {
            own = static_cast<int>(rows_.size());
        }
        rows_.push_back(&row);
    }
    view_->reloadData();
    makeRowVisible(*view_, own, rowSize_.height);
}

Node* LeagueRankList::createCellView(int, int) {
    return LeagueRankItem::create();
}

void LeagueRankList::updateGridViewCellAtIndex(GridView*, GridViewCell* cell, int index) {
    LeagueRankItem* row = rowIn<LeagueRankItem>(cell);
    if (!row) return;

    const bool shown = index >= 0 && index < std::ssize(rows_);
    if (shown) row->setData(rows_[index]);
    row->setVisible(shown);
}

void LeagueRankList::gridViewCellTouchMoved(GridView*, GridViewCell* cell, const Touch& touch) {
    if (LeagueRankItem* row = rowIn<LeagueRankItem>(cell)) row->onTouchMoved(touch);
    // Any movement at all is a drag here: a tap opens a whole dialog.
    if (touch.getDelta().length() > 0) moved_ = true;
}

void LeagueRankList::gridViewCellTouchUp(GridView*, GridViewCell* cell, const Touch& touch) {
    LeagueRankItem* row = rowIn<LeagueRankItem>(cell);
    // After a drag the row gets neither the end of the touch nor the call that opens the league.
    if (row && !moved_) {
        row->onTouchEnded(touch);
        row->viewBtnCallback();
    }
    moved_ = false;
}

}  // namespace vh

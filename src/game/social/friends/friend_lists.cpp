/*
 * Feeds the three columns of the friends' tab: the base class makes the view, hides cells past the
 * end and decides whether a touch was a drag, while each page's class counts, makes and fills its
 * own rows. Rows are read from the friends model when a cell is updated, so a change there needs
 * fresh() or another cell update to be seen. Touches go from the view to the cell's row and end in
 * touchUp, where the pages differ.
 */
#include "game/social/friends/friend_lists.h"

#include <cmath>

#include "game/player/model/data_manager.h"
#include "game/social/friends/friend_items.h"
#include "game/social/model/friends/friends_data.h"
#include "ui/layout/touch_groups.h"
#include "ui/layout/widget_json_storage.h"

namespace vh {

using namespace engine;

namespace {

/// Rows stand a little apart.
constexpr float kRowSpacing = 1.1f;
/// A sideways step longer than this makes the touch a drag.
constexpr float kDragStep = 1;

FriendsData& friends() {
    return *player().getFriendData();
}

// The layout gives the size and the gap is added to the height only: a row 100 high takes 110.
Size rowSize() {
    const Size row = WidgetJsonStorage::shareLayoutStorage()->getWidgetSize("friend_item");
    return {row.width, row.height * kRowSpacing};
}

Node* rowIn(GridViewCell* cell) {
    return cell ? cell->getView() : nullptr;
}

}  // namespace

FriendListBase::FriendListBase() : rowSize_(rowSize()) {}

// The view calls back into this object's virtual row methods, so a page's own constructor has to
// run this: while the base constructor runs, the overrides can't be reached.
void FriendListBase::build(Size size) {
    view_ = GridView::create(this, size);
    view_->setDelegate(this);
    view_->setVerticalFillOrder(FillOrder::TopDown);
    view_->setCascadeOpacityEnabled(true);
    inputLayer_ = InputLayer::create(view_);
}

FriendListBase::~FriendListBase() = default;

void FriendListBase::fresh(bool keepOffset) {
    if (keepOffset) {
        view_->reloadDataKeepingOffset();
    } else {
        view_->reloadData();
    }
}

void FriendListBase::updateGridViewCellAtIndex(GridView*, GridViewCell* cell, int index) {
    Node* row = rowIn(cell);
    if (!row) return;

    // The count is taken from the model anew, so fillRow may use the index unchecked: with 5
    // entries, 5 or -1 only hides the row.
    const bool shown = index >= 0 && index < numberOfRowsInGridView();
    if (shown) fillRow(*row, index);
    row->setVisible(shown);
}

void FriendListBase::gridViewCellTouchDown(GridView*, GridViewCell* cell, const Touch& touch) {
    if (auto* row = dynamic_cast<MyWidgetLayer*>(rowIn(cell))) row->onTouchBegan(touch);
}

void FriendListBase::gridViewCellTouchMoved(GridView*, GridViewCell* cell, const Touch& touch) {
    // Steps are judged one by one, not summed: -1.5 marks a drag, 1 does not. The mark then lasts
    // until the touch ends.
    if (std::abs(touch.getDelta().x) > kDragStep) moved_ = true;
    if (auto* row = dynamic_cast<MyWidgetLayer*>(rowIn(cell))) row->onTouchMoved(touch);
}

void FriendListBase::gridViewCellTouchUp(GridView*, GridViewCell* cell, const Touch& touch) {
    // A scroll of the list is a drag too, however straight up it went.
    const bool moved = moved_ || view_->wasDragged();
    // Cleared even when the cell has no row, or the next tap would count as a drag.
    moved_ = false;
    if (Node* row = rowIn(cell)) touchUp(*row, touch, moved);
}

// The friends

int FriendManageList::numberOfRowsInGridView() {
    return static_cast<int>(friends().friendList.size());
}

Node* FriendManageList::createCellView(int, int) {
    return FriendManageItem::create();
}

void FriendManageList::fillRow(Node& row, int index) {
    static_cast<FriendManageItem&>(row).setData(index);
}

void FriendManageList::touchUp(Node& node, const Touch& touch, bool moved) {
    auto& row = static_cast<FriendManageItem&>(node);
    // Goes before the check below, which must see a click flag set while the row handles the end
    // of the touch.
    row.onTouchEnded(touch);
    // The gift button has had the tap.
    if (!moved && !row.getIsBtnClicked()) row.showFriendManageDlg();
    row.setIsBtnClicked(false);
}

// The gifts

int FriendContactList::numberOfRowsInGridView() {
    return static_cast<int>(friends().giftList.size());
}

Node* FriendContactList::createCellView(int, int) {
    return FriendContactItem::create();
}

void FriendContactList::fillRow(Node& row, int index) {
    static_cast<FriendContactItem&>(row).setData(index);
}

void FriendContactList::touchUp(Node& row, const Touch& touch, bool moved) {
    // After a drag the row is not told that the touch ended, unlike the other two pages.
    if (!moved) static_cast<FriendContactItem&>(row).onTouchEnded(touch);
}

// The players found

int FriendSearchList::numberOfRowsInGridView() {
    return static_cast<int>(friends().searchList.size());
}

Node* FriendSearchList::createCellView(int, int) {
    return FriendSearchItem::create();
}

void FriendSearchList::fillRow(Node& row, int index) {
    static_cast<FriendSearchItem&>(row).setData(friends().searchList[index], index);
}

void FriendSearchList::touchUp(Node& row, const Touch& touch, bool) {
    static_cast<FriendSearchItem&>(row).onTouchEnded(touch);
}

}  // namespace vh

#include "game/social/chat/chat_message_list.h"

#include "game/social/chat/chat_dailog.h"
#include "game/social/chat/chat_message_item.h"
#include "game/social/model/chat/chat_management.h"
#include "ui/layout/touch_groups.h"
#include "ui/layout/widget_json_storage.h"

namespace vh {

using namespace engine;

namespace {

/// Rows stand a little apart.
constexpr float kRowSpacing = 1.05f;
/// A step longer than this makes the touch a drag over the list.
constexpr float kDragStep = 10;
/// The room that each line keeps below its row.
constexpr float kRowGap = 4;

/// The height that a record takes in the list: its row's and the gap after it.
Size placeOf(const ChatDataBase* record) {
    const Size row = ChatMessageItem::getItemSize(record);
    return row.height > 0 ? Size{row.width, row.height + kRowGap} : row;
}

ChatMessageItem* rowIn(GridViewCell* cell) {
    return cell ? cell->getView<ChatMessageItem>() : nullptr;
}

}  // namespace

ChatMessageList::ChatMessageList(ChatDailog* dialog, Size viewSize) : dialog_(dialog) {
    const Size row = WidgetJsonStorage::shareLayoutStorage()->getWidgetSize("new_chat_message");
    rowSize_ = {row.width, row.height * kRowSpacing};

    view_ = GridView::create(this, viewSize);
    view_->setDelegate(this);
    // The oldest line lies at the bottom, so the newest is the first in sight.
    view_->setVerticalFillOrder(FillOrder::BottomUp);
    view_->setCascadeOpacityEnabled(true);
    inputLayer_ = InputLayer::create(view_);

    chat().addObserver(this);
}

ChatMessageList::~ChatMessageList() {
    chat().removeObserver(this);
}

const std::vector<ChatRecordPtr>& ChatMessageList::records() const {
    return chat().getLeagueList();
}

ChatMessageItem* ChatMessageList::createRow() {
    return ChatMessageItem::create(dialog_.get());
}

int ChatMessageList::numberOfRowsInGridView() {
    return static_cast<int>(records().size());
}

Size ChatMessageList::rowSizeForGridViewIndex(GridView*, int row) {
    if (row < 0 || row >= std::ssize(sizes_)) {
        const auto& list = records();
        return row >= 0 && row < std::ssize(list) ? placeOf(list[row].get()) : Size{};
    }
    return sizes_[row];
}

Node* ChatMessageList::createCellView(int, int) {
    return createRow();
}

void ChatMessageList::updateGridViewCellAtIndex(GridView*, GridViewCell* cell, int index) {
    ChatMessageItem* row = rowIn(cell);
    if (!row) return;

    const auto& list = records();
    const bool shown = index >= 0 && index < std::ssize(list);
    row->setData(shown ? list[index] : nullptr);
    row->setVisible(shown);
    // The cell is centred on its row, whose height is the record's.
    if (shown) row->setPosition(0, 0);
}

void ChatMessageList::update(float dt) {
    for (GridViewCell* cell : view_->getItemCells()) {
        if (ChatMessageItem* row = rowIn(cell)) row->update(dt);
    }
}

void ChatMessageList::reload() {
    // Each record's row is measured once a reload, by laying its text out.
    const auto& list = records();
    sizes_.clear();
    sizes_.reserve(list.size());
    for (const ChatRecordPtr& record : list) {
        sizes_.push_back(placeOf(record.get()));
    }

    const Vec2 offset = view_->getContentOffset();
    const bool scrolledAway = offset.y > view_->minContainerOffset().y;
    view_->reloadData();
    if (view_->getContainer()->getContentSize().height > view_->getViewSize().height &&
        scrolledAway) {
        view_->setContentOffset(offset);
    }
}

void ChatMessageList::onDataChange(DataSubject*) {
    reload();
}

void ChatMessageList::gridViewCellTouchDown(GridView*, GridViewCell* cell, const Touch& touch) {
    if (ChatMessageItem* row = rowIn(cell)) row->onTouchBegan(touch);
}

void ChatMessageList::gridViewCellTouchMoved(GridView*, GridViewCell* cell, const Touch& touch) {
    if (ChatMessageItem* row = rowIn(cell)) row->onTouchMoved(touch);
    if (touch.getDelta().length() > kDragStep) moving_ = true;
}

void ChatMessageList::gridViewCellTouchUp(GridView* grid, GridViewCell* cell, const Touch& touch) {
    if (ChatMessageItem* row = rowIn(cell)) {
        row->onTouchEnded(touch);
        // A slow drag scrolls the list in steps shorter than a drag's step: it is no tap either.
        if (!moving_ && !grid->wasDragged()) row->showPopBtns(touch.getLocation());
    }
    moving_ = false;
}

const std::vector<ChatRecordPtr>& WorldChatMessageList::records() const {
    return chat().getWorldList();
}

ChatMessageItem* WorldChatMessageList::createRow() {
    return WorldChatMessageItem::create(dialog_.get());
}

}  // namespace vh

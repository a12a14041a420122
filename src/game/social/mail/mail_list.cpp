#include "game/social/mail/mail_list.h"

#include "game/social/mail/mail_item.h"
#include "game/social/model/mail/mail_data.h"
#include "ui/layout/touch_groups.h"
#include "ui/layout/widget_json_storage.h"

namespace vh {

using namespace engine;

namespace {

/// Rows stand a little apart.
constexpr float kRowSpacing = 1.1f;

MailItem* rowIn(GridViewCell* cell) {
    return cell ? cell->getView<MailItem>() : nullptr;
}

}  // namespace

MailList::MailList(Size size) {
    const Size row = WidgetJsonStorage::shareLayoutStorage()->getWidgetSize("activityItem");
    rowSize_ = {size.width, row.height * kRowSpacing};

    view_ = GridView::create(this, size);
    view_->setDelegate(this);
    view_->setVerticalFillOrder(FillOrder::TopDown);
    view_->setCascadeOpacityEnabled(true);
    inputLayer_ = InputLayer::create(view_);
}

void MailList::setData(Mails mails) {
    mails_ = std::move(mails);
    view_->reloadData();
}

Node* MailList::createCellView(int, int) {
    return MailItem::create();
}

void MailList::updateGridViewCellAtIndex(GridView*, GridViewCell* cell, int index) {
    MailItem* row = rowIn(cell);
    if (!row) return;

    const bool shown = index >= 0 && index < std::ssize(mails_);
    row->setData(shown ? mails_[index] : nullptr);
    row->setVisible(shown);
}

void MailList::gridViewCellTouchDown(GridView*, GridViewCell* cell, const Touch& touch) {
    if (MailItem* row = rowIn(cell)) row->onTouchBegan(touch);
}

void MailList::gridViewCellTouchMoved(GridView*, GridViewCell* cell, const Touch& touch) {
    if (MailItem* row = rowIn(cell)) row->onTouchMoved(touch);
}

void MailList::gridViewCellTouchUp(GridView*, GridViewCell* cell, const Touch& touch) {
    if (MailItem* row = rowIn(cell)) row->onTouchEnded(touch);
}

}  // namespace vh

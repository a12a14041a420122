/*
 * Shows a dialog whose list is filled with cells made from a builder document. The dialog owns the
 * AutoList, which is data source and delegate of its own list view and passes touches on to the
 * cells. The list's input layer joins the dialog's group.
 */
#include "app/developer/test_auto_dialog.h"

#include "ui/builder/auto_parse_data.h"
#include "ui/layout/touch_groups.h"

namespace vh {

using namespace engine;

namespace {

/// A touch reaches a cell only if it is one of the builder's.
AutoUiBaseNode* builderCell(Node* cell) {
    return dynamic_cast<AutoUiBaseNode*>(cell);
}

}  // namespace

AutoList::AutoList(Size size) {
    const RefPtr<Node> sample =
        AutoParseData::getRootNode(nullptr, "auto_datas/wg_test_listItem.json", nullptr);
    // The sample is built only to be measured. A root 90 high gives cells of 100, and a missing
    // one gives 10. The size is set before the list view exists, because the list view asks this
    // object for it.
    cellSize_ = {size.width, (sample ? sample->getHeight() : 0) + 10};

    listView_ = ListView::create(this, size);
    listView_->setDirection(ScrollDirection::Vertical);
    listView_->setDelegate(this);
    listView_->setCascadeOpacityEnabled(true);
    listView_->setVerticalFillOrder(FillOrder::TopDown);
    listView_->reloadData();
    inputLayer_ = InputLayer::create(listView_);
}

void AutoList::listViewCellTouchDown(ListView*, Node* cell, const Touch& touch) {
    if (auto* node = builderCell(cell)) node->onTouchBegan(touch);
}

void AutoList::listViewCellTouchMoved(ListView*, Node* cell, const Touch& touch) {
    if (auto* node = builderCell(cell)) node->onTouchMoved(touch);
}

void AutoList::listViewCellTouchUp(ListView*, Node* cell, const Touch& touch) {
    if (auto* node = builderCell(cell)) node->onTouchEnded(touch);
}

void AutoList::setData(std::vector<std::shared_ptr<HeroDetailData>> records) {
    records_ = std::move(records);
    listView_->reloadData();
}

bool TestAutoDialog::init() {
    if (!AutoBaseDialog::init()) return false;

    // The document must contain a widget named "listview": its content size becomes the list's.
    WidgetLayout* room = widget("listview");
    list_ = std::make_unique<AutoList>(room->getContentSize());
    room->addChild(list_->getListView());
    getInputLayerGroup()->addInputLayer(list_->getInputLayer());
    return true;
}

}  // namespace vh

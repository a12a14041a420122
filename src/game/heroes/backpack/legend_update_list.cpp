/*
 * Lists the attributes that an upgrade changes, as text values prepared by the caller. The list
 * owns the rows it is given and reloads its view, which then asks for row views and has each
 * filled from the entry at its index. The view reads the row count and size from the list, so both
 * must be valid before a reload.
 */
#include "game/heroes/backpack/legend_update_list.h"

#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "ui/layout/widget_json_storage.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

// Sets the value after the step apart from the present one.
constexpr Color3 kGain{89, 239, 109};
constexpr float kRowGap = 10;

}  // namespace

// A row

bool LegendUpdateItem::init() {
    if (!MyWidgetLayer::init()) return false;
    setRootLayout("attribute_item");
    UIHelper::setBackground(getRootWidget(), "ui_smallboardback0909", {9, 9, 1, 1});

    name_ = addText("name", "none", 20, TextAlignment::Left);
    place("lv_arrow", Sprite::createWithFrameName("ui_level_arrow"));
    now_ = addNumber("lvfrom", "", 20);
    next_ = addNumber("lvto", "", 20);
    next_->setColor(kGain);
    top_ = addNumber("lvtop", "", 20);
    return true;
}

void LegendUpdateItem::setData(const LegendUpdateData& row) {
    name_->setString(row.name);
    now_->setString(row.now);
    next_->setString(row.next);
    // A top value of "120" is shown as "(120)".
    top_->setString(HString::format("(%s)", row.top));
}

// The list

bool LegendUpdateList::init(Size size) {
    const float height =
        WidgetJsonStorage::shareLayoutStorage()->getWidgetSize("attribute_item").height;
    // The width comes from the caller and the height from the layout, so a change to the layout
    // resizes the rows.
    rowSize_ = {size.width, height + kRowGap};

    view_ = ListView::create(this, size);
    view_->setDelegate(this);
    view_->setVerticalFillOrder(FillOrder::TopDown);
    view_->reloadData();
    return true;
}

void LegendUpdateList::setData(std::vector<LegendUpdateData> rows) {
    // The rows are replaced before the reload, since the view reads them back through this object.
    rows_ = std::move(rows);
    view_->reloadData();
}

Node* LegendUpdateList::createCellView(int) {
    return LegendUpdateItem::create();
}

void LegendUpdateList::updateGridViewCellAtIndex(ListView*, Node* view, int row) {
    auto* item = dynamic_cast<LegendUpdateItem*>(view);
    // The index is checked against the present rows, so a view without an entry is left as it is.
    if (item && row < std::ssize(rows_)) item->setData(rows_[row]);
}

}  // namespace vh

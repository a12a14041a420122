/*
 * Shows the items of an opened level box in a grid of two rows and three columns, with an OK
 * button as the visible way to accept them. The box passes itself to the grid as owner, so the
 * grid reports touched cells back to it.
 */
#include "game/heroes/blacksmith/level_box_message_box.h"

#include "assets/strings/localized_string.h"
#include "engine/widgets/menu_item.h"
#include "ui/widgets/rect_button.h"

namespace vh {

namespace {

constexpr int kRows = 2;
constexpr int kColumns = 3;

}  // namespace

LevelBoxMessageBox* LevelBoxMessageBox::showConfirm(BoxCallback callback, const ItemList& items) {
    return open<LevelBoxMessageBox>(std::move(callback), items);
}

bool LevelBoxMessageBox::init(BoxCallback callback, const ItemList& items) {
    if (!MessageBoxBase::init(tr("network_title"), "", std::move(callback))) return false;
    title_ = tr("pick");

    addOkButton()->setCascadeColorEnabled(true);
    getCloseBtn()->setVisible(false);
    addLabel("titile", title_, 40);

    WidgetLayout* content = widget("content");
    grid_ = engine::create<UnidentifyedGrid>();
    grid_->initGridView(content->getContentSize(), this, items, kRows, kColumns, true);
    grid_->attachTo(content);
    // Set after attaching, so the list starts at the origin of the content area.
    grid_->getListView()->setPosition(0, 0);
    return true;
}

}  // namespace vh

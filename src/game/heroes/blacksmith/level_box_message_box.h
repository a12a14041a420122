#pragma once

#include "game/heroes/blacksmith/unidentifyed_grid.h"
#include "ui/dialogs/message_box_base.h"

namespace vh {

/// What came out of a level box, with one button to take it. It owns none of the items.
class LevelBoxMessageBox : public MessageBoxBase, public ItemCellOwner {
public:
    static LevelBoxMessageBox* showConfirm(BoxCallback callback, const ItemList& items);
    bool init(BoxCallback callback, const ItemList& items);

    /// A touched cell has nothing more to tell.
    void activeItemChanged(MyWidgetLayer*) override {}

    UnidentifyedGrid* getUnidentifiedGrid() const { return grid_; }

protected:
    WidgetLayout* createRootWidget() override { return loadLayout("ms_treasure_box"); }

private:
    RefPtr<UnidentifyedGrid> grid_;
};

}  // namespace vh

#pragma once

#include "game/items/item_base.h"
#include "ui/dialogs/message_box_base.h"

namespace vh {

class ItemTreasure;
class NoticeData;
class UnidentifyedGrid;

/// Lists rewards for the player to take: a mail's gift, a chest from the map or the bag. OK answers
/// `Ok`; taking the rewards is the caller's.
class TreasureMessageBox : public MessageBoxBase {
public:
    static constexpr int kRows = 2;
    static constexpr int kColumns = 3;

    static TreasureMessageBox* showConfirm(ItemList items, BoxCallback callback);
    static TreasureMessageBox* showConfirm(const ItemTreasure& treasure, BoxCallback callback);
    static TreasureMessageBox* showConfirm(const NoticeData& gift, BoxCallback callback);

    bool init(ItemList items, BoxCallback callback);

    UnidentifyedGrid* getUnidentifiedGrid() const { return grid_; }
    engine::MenuItem* getButtonOk() const { return MessageBoxBase::getButtonOk(); }

private:
    WidgetLayout* createRootWidget() override { return loadLayout("ms_treasure_box"); }

    ItemList items_;
    RefPtr<UnidentifyedGrid> grid_;
};

}  // namespace vh

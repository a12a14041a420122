#pragma once

#include "game/items/item_base.h"
#include "game/player/model/saved_slots.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/lists/item_grid.h"

namespace vh {

class DescrPanel;
class MyItemUI;
class ItemEquip;

/// Chooses the piece that a saved set names for one position, among those that the player owns
/// and may wear there now.
class SetEquipChooseEquipMessageBox : public MessageBoxBase {
public:
    using Answer = Callback<void(BoxResult, ItemPtr)>;

    static SetEquipChooseEquipMessageBox* showConfirm(Answer answer, int position,
                                                      const SetEquipData::Entries& entries) {
        return open<SetEquipChooseEquipMessageBox>(std::move(answer), position, entries);
    }
    bool init(Answer answer, int position, const SetEquipData::Entries& entries);

    /// Too high a level, or the piece of the other decoration position, are left out: all of
    /// them, not only the first.
    static ItemList listCandidates(int position, const SetEquipData::Entries& entries);

private:
    WidgetLayout* createRootWidget() override { return loadLayout("ms_identify_choose_gem"); }
    void fill(MyItemUI& icon, int index);
    void choose(int index);
    void onAnswer(BoxResult result);

    ItemList candidates_;
    int chosen_ = -1;
    Answer answer_;
    DescrPanel* description_ = nullptr;
    ItemGrid<MyItemUI>* grid_ = nullptr;
};

}  // namespace vh

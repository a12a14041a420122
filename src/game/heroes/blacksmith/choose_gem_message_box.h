#pragma once

#include <memory>

#include "game/heroes/blacksmith/unidentifyed_grid.h"
#include "ui/dialogs/message_box_base.h"

namespace vh {

class DescrPanel;
class ItemEquip;
class UnidentifyedItem;

/// Picks one item of a list: the gem for a piece or a troop class, or the piece or class for a
/// gem. Its OK goes on to the result box, which previews the piece with its new gem; in the direct
/// form it answers at once, and `getChosenItem` tells what was picked.
class ChooseGemMessageBox : public MessageBoxBase, public ItemCellOwner {
public:
    /// The open one.
    static inline WeakPtr<ChooseGemMessageBox> s_current;

    /// The callback hears the result box's answer, or in the direct form this box's. The box is
    /// alive while its callback runs.
    static ChooseGemMessageBox* showConfirm(BoxCallback callback, const ItemList& items,
                                            std::shared_ptr<ItemEquip> equip, bool directResult);
    /// The direct form over the gems that a pack can hold: `onAnswer` hears the answer and the gem
    /// picked, null when none was.
    static void chooseFrom(const ItemList& gems,
                           Callback<void(BoxResult, const ItemPtr&)> onAnswer);
    bool init(BoxCallback callback, const ItemList& items, std::shared_ptr<ItemEquip> equip,
              bool directResult);

    void activeItemChanged(MyWidgetLayer* cell) override;
    void toFinish() override;

    UnidentifyedGrid* getUnidentifiedGrid() const { return grid_; }
    engine::MenuItem* getButtonOk() const { return MessageBoxBase::getButtonOk(); }
    UnidentifyedItem* getCurrentItem() const { return current_.get(); }
    const ItemPtr& getChosenItem() const { return chosen_; }
    /// In the direct form, the pick.
    const ItemPtr& getEquip() const { return equip_; }

protected:
    WidgetLayout* createRootWidget() override { return loadLayout("ms_identify_choose_gem"); }

private:
    void updateItemInfo();

    RefPtr<UnidentifyedGrid> grid_;
    WeakPtr<UnidentifyedItem> current_;
    ItemPtr chosen_;
    ItemPtr equip_;
    bool directResult_ = false;
    RefPtr<DescrPanel> description_;
    RefPtr<MyLabel> nothingChosen_;
};

}  // namespace vh

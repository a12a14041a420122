#pragma once

#include <memory>
#include <vector>

#include "game/items/item_base.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/lists/item_grid.h"

namespace vh {

class UnidentifyedItem;

/// A strip of the smaller things that a mine or a pet yields. It always shows five cells at
/// least, so that a short list still reads as a row of slots.
class MineRewardList : public ItemGridBase {
public:
    static constexpr int kLeastCells = 5;

    /// Fills the rectangle `where` of the owner's layout.
    static MineRewardList* addTo(MyWidgetLayer& owner, std::string_view where);

    void setData(ItemList items);
    const ItemList& getItems() const { return items_; }

private:
    engine::Node* makeView() override;
    void fillView(engine::Node& view, int index) override;

    ItemList items_;
};

/// The box of what a mine or a robbed pet has yielded: the main products large, the others in a
/// strip below. Without OK it only informs.
class PetTreasureMessageBox : public MessageBoxBase {
public:
    /// The box that is open, if one is.
    static inline WeakPtr<PetTreasureMessageBox> s_instance;

    /// `item` is the treasure of the products; any other item leaves the box plain.
    static PetTreasureMessageBox* showConfirm(const std::string& title, const std::string& text,
                                              std::shared_ptr<ItemBase> item, bool showOk,
                                              BoxCallback callback = {});

    bool init(const std::string& title, const std::string& text, std::shared_ptr<ItemBase> item,
              bool showOk, BoxCallback callback);

    MineRewardList* getMineRewardGrid() const { return rewards_; }
    engine::MenuItem* getButtonOk() const { return MessageBoxBase::getButtonOk(); }

private:
    WidgetLayout* createRootWidget() override { return loadLayout("ms_treasure_box_pet"); }
    void showMainProducts(const ItemList& products);

    std::shared_ptr<ItemBase> item_;
    RefPtr<MineRewardList> rewards_;
};

}  // namespace vh

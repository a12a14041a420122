#pragma once

#include <memory>

#include "game/heroes/blacksmith/unidentifyed_grid.h"
#include "game/hud/my_camp_dialog.h"

namespace vh {

class DescrPanel;
class IdentifyingGrid;
class IdentifyingItem;
class ImageNumberPair;
class ItemEquip;
class MyToggleTab;
class RectTextButton;
class Reply;
class UnidentifyedItem;

/// The blacksmith: the work slots on the left; on the right the pieces to identify, to melt down
/// and the legend pieces that he can forge, and the description of the one selected. Starting,
/// hurrying, cancelling and picking up work, and buying slots, are done here.
class IdentifyDialog : public MyCampDialog, public ItemCellOwner {
public:
    enum Tab { kIdentifyTab = 0, kRecycleTab = 1, kComposeTab = 2 };
    using EquipPtr = std::shared_ptr<ItemEquip>;

    IdentifyDialog();
    ~IdentifyDialog() override;
    /// Opens on that tab. The forge's tab has no button of its own: only this shows it.
    bool init(int tab = kIdentifyTab);

    /// Whether a work slot is free; a toast says why not. Other screens ask before they start.
    static bool checkIdentifySlotAvailable(const std::string& noSlotKey,
                                           const std::string& noEmptySlotKey);

    void refresh();
    void updateDetailInfo();
    void syncData() override;
    void showMsg(const ItemBase* item) override;
    void activeItemChanged(MyWidgetLayer* cell) override;
    void showPopBtns(UnidentifyedItem* cell) override;
    void identifyCallback();

    // The work slots' buttons
    void cancelCallback(IdentifyingItem* cell);
    void speedupOrPickupCallback(IdentifyingItem* cell);
    void showBuySlotDialog(int coin, int zeus);

    void update(float dt) override;
    void toFadeOut() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    // For the guide and the tests
    IdentifyingGrid* getIdentifyingGrid() const { return slots_; }
    UnidentifyedGrid* getUnidentifiedGrid() const { return grids_[kIdentifyTab]; }
    UnidentifyedGrid* getRecycleGrid() const { return grids_[kRecycleTab]; }
    UnidentifyedGrid* getComposeEquipGrid() const { return grids_[kComposeTab]; }
    RectTextButton* getIdentifyBtn() const { return actionButton_; }
    UnidentifyedItem* getCurrentItem() const { return current_.get(); }
    MyToggleTab* getTabs() const { return tabs_; }
    engine::Node* getComposeTabBtn() const;
    const ItemList& getRemainItems() const { return remainItems_; }

protected:
    std::string getTitleText() const override;
    WidgetLayout* createRootWidget() override;

private:
    class UnlockAnimDelegate;

    // Building
    void addBoards();
    void addCounters();
    void addTabs();
    void addWorkSlots();
    UnidentifyedGrid* addGrid(const ItemList& items, int rows);

    // Starting work
    int activeTab() const;
    void showIdentifyDialog(const EquipPtr& equip);
    void showRecycleDialog(const EquipPtr& equip);
    void showComposeEquipDialog(const EquipPtr& pattern);
    void confirmToIdentifyCallback(BoxResult result, EquipPtr equip);
    void confirmToRecycleCallback(BoxResult result, EquipPtr equip);
    void confirmToComposeEquipCallback(BoxResult result, EquipPtr pattern);
    void afterStarting(const ItemPtr& worked);
    void startIdentifyEffect(const ItemPtr& item);

    // The work actions
    void showUnidentifyDialog(ItemPtr item);
    void confirmToUnidentifyCallback(BoxResult result, ItemPtr item);
    void showSpeedupDialog(ItemPtr item);
    void confirmToSpeedupCallback(BoxResult result, ItemPtr item);
    void finishShareToSpeedupCallback(BoxResult result, ItemPtr item);
    void showCompleteDialog(ItemPtr item);
    void confirmCompleteCallback(BoxResult result, ItemPtr item);
    void confirmCompleteRecycleCallback(BoxResult result);
    void onRequestCompleted(const Reply& reply);
    void onRecyclePickedUp(const Reply& reply);
    void onComposePickedUp(const Reply& reply);
    void onIdentifyCompleted(const EquipPtr& equip);
    void confirmToBuySlotCallback(BoxResult result);
    void playSpeedupEffect(const ItemPtr& item);
    void reselect();
    /// The purse and the materials held, as they are now.
    void showHoldings();

    /// Commits one step of the work. False, and nothing sent, when the step has no operation.
    /// `bagGrid`: where a piece whose work starts lay in the bag, or -1.
    bool postQuest(int type, const ItemPtr& item, int bagGrid = -1);

    RefPtr<IdentifyingGrid> slots_;
    RefPtr<UnidentifyedGrid> grids_[3];
    RefPtr<MyToggleTab> tabs_;
    RefPtr<RectTextButton> actionButton_;
    RefPtr<DescrPanel> description_;
    RefPtr<ImageNumberPair> normalCost_;
    RefPtr<ImageNumberPair> coreCost_;
    RefPtr<ImageNumberPair> normalHeld_;
    RefPtr<ImageNumberPair> coreHeld_;
    WeakPtr<UnidentifyedItem> current_;
    RefPtr<engine::Sprite> flyer_;
    engine::Vec2 flyFrom_;
    int reservedBagIndex_ = -1;
    int composeSlot_ = -1;
    ItemList remainItems_;
    std::shared_ptr<UnlockAnimDelegate> unlockDelegate_;
    WeakPtr<engine::Node> unlockAnimation_;
};

}  // namespace vh

#pragma once

#include "game/heroes/backpack/base_group_grid.h"
#include "game/hud/my_camp_dialog.h"

namespace vh {

class AnimEffectItem;
class BackpackTabItem;
class BaseItemGrid;
class BpFlashBar;
class DescrPanel;
class GuidePumkinSpine;
class ItemEquip;
class Reply;
class ItemTreasure;
class MyToggleTab;
class RectTextButton;
class ShopZeusGrid;
class ShopZeusItem;
class SoldierTabItem;
class Pet;
class PetSkill;
class PetsTabItem;
class BpLengendGrid;
class ItemLengendEquip;
class LengendItemGrid;

/// What the banner of the first purchase says when it is chosen.
std::string firstPurchaseTitle();

/// The player's inventory: the bag, and the premium packs and coin packs for sale. Below the tabs
/// the chosen item's description, the sell (or purchase) button and the bag's capacity bar; a tap
/// on an item shows what can be done with it.
class BackpackDialog : public MyCampDialog, public BagGridOwner {
public:
    /// What each tab is, whatever its place in the bar.
    enum Tab { kBagTab = 0, kSoldierTab = 1, kLegendTab = 2, kPetsTab = 3, kPacksTab = 4 };

    /// The open one, if any.
    static inline WeakPtr<BackpackDialog> s_backpackDlg;

    static BackpackDialog* create(bool arrangeOpen = false);
    ~BackpackDialog() override;
    bool init(bool arrangeOpen);

    /// Activates a tab by what it is.
    void showTab(Tab tab);
    int getCurrentTab() const { return currentTab_; }
    bool getArrangeOpen() const { return arrangeOpen_; }
    void setArrangeOpen(bool open) { arrangeOpen_ = open; }

    void syncData() override { syncData(true); }
    void syncData(bool rollPurse);
    /// One operation of the bag: kind 0 or 1 moves or swaps slots a and b, 2 tidies the bag, 3
    /// sells b of slot a, 4 opens a slots. False, and nothing sent, when the bag refuses it.
    bool postQuest(int a, int b, int kind);
    void afterRearrangeBackpack();

    // The item shown and acted on
    BaseItemGrid* getSellItem() const { return sellItem_.get(); }
    void setSellItem(const ItemPtr& item) override;
    void showMsg(const ItemBase* item) override;
    void showPetsMsg(const Pet* pet);
    void showPetsSkillMsg(const PetSkill* skill);
    /// The pet-skill souls held, beside the pets.
    void showPetSoulCount(int count);
    void activeItemChanged(MyWidgetLayer* cell) override;
    void showPopBtns(BaseItemGrid* cell);
    /// Offers the locked slots up to a tapped one.
    void showBuyedDialog(int coin, int zeus, int count);

    void setDescriptionPanelVisible(bool visible);
    void currentTabChanged();

    // The pop-up's buttons
    void refreshBtnCallback();
    void sellBtnCallback();
    void sellItemBtnCallback();
    void sellUsedGemItemBtnCallback();
    void useUsedBtnCallback();
    void useSummonBossBtnCallback();
    void openTreasureBtnCallback();
    void openLevelBoxBtnCallback();
    void identifyBtnCallback();
    void recycleCallback();
    void putonEquipBtnCallback();
    void updateEquipCallBack() { upgradeEquip(false); }
    void updateEquipToTopCallBack() { upgradeEquip(true); }
    void updateEquipLevel();
    void resetEquipCallBack();
    void decorateEquipCallBack();
    void decorateSoldierCallBack();
    void dismantleEquipCallBack();
    void composeCallback() { composeGem(false); }
    void composeToTopCallback() { composeGem(true); }

    // The legend suits' buttons
    void unlockLegendItem();
    void updateLegendEquipCallBack() { upgradeLegend(false); }
    void updateLegendEquipToTopCallBack() { upgradeLegend(true); }
    void equipLegendEquipCallBack();
    /// The legend pack's word that fragments became a piece.
    void exchangeLegendItemSuccessCallBack(std::shared_ptr<ItemLengendEquip> piece);

    // The banner of the first purchase beside the packs, and its mascot
    /// Chooses the banner instead of a pack: the purchase is then the first one.
    void firstPurchaseSelected();
    bool isFirstPurchaseSelected() const { return bannerSelected_; }
    void showPumkinSpine();
    void hidePumkinSpine();
    void purchaseZeusSuccess();

    void update(float dt) override;
    void toFadeOut() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    // For the tests
    MyToggleTab* getMyTab() const { return tabs_; }
    BackpackTabItem* getBagTab() const { return bagTab_; }
    SoldierTabItem* getSoldierTab() const { return soldierTab_; }
    PetsTabItem* getPetsTab() const { return petsTab_; }
    BpLengendGrid* getLengendGrid() const { return legendGrid_; }
    BpFlashBar* getFlashBar() const { return flashBar_; }
    RectTextButton* getSellButton() const { return sellButton_; }
    ShopZeusGrid* getPackGrid() const { return packGrid_; }
    engine::Node* getFirstPurchaseBanner() const { return firstPurchase_; }
    GuidePumkinSpine* getPumkinSpine() const { return mascot_.get(); }
    bool isOpening() const { return opening_; }

protected:
    std::string getTitleText() const override;
    WidgetLayout* createRootWidget() override;
    /// A way to the shop opens over the bag, which stays as the player left it (an arrangement
    /// included).
    bool canCloseByPurchaseDlg() const override { return false; }

private:
    void addDescription();
    void addTabs();
    void addPackTab();
    void addPetsTab();
    void addLegendTab();
    void showLegendTab();
    void showLegendPopBtns(LengendItemGrid* cell);
    void upgradeLegend(bool toTop);
    void confirmToBuyLengendCallback(BoxResult result);
    void confirmToLegendComposeCallback(BoxResult result);
    void afterLegendChange();
    void onPieceExchanged();
    void onMsg_ItemReset();
    /// What the pop-up's buttons act on: the chosen legend part on its tab, else the sell item.
    ItemPtr actedItem() const;
    void showPetsTab();
    void hideHead(engine::Node* head);
    int positionOf(Tab tab) const;
    void selectTab(Tab tab);
    ItemPtr sellItemData() const;

    // Item actions
    void confirmToSellCallback(BoxResult result, ItemPtr item);
    void confirmToSellUsedGemCallback(BoxResult result, ItemPtr item, int count);
    void afterOpenAnimation(std::shared_ptr<ItemTreasure> treasure);
    void onPickTreasureCallback(BoxResult result, std::shared_ptr<ItemTreasure> treasure);
    void composeGem(bool toTop);
    void afterGemWork(BoxResult result);
    void confirmDecoratedCallback(BoxResult result);
    void useUsedItem(const ItemPtr& item);
    void applyUse(const ItemPtr& item);
    void onUseNameChange(const ItemPtr& card);
    void confirmToIdentifyCallback(BoxResult result, std::shared_ptr<ItemEquip> equip);
    void confirmToRecycleCallback(BoxResult result, std::shared_ptr<ItemEquip> equip);
    void upgradeEquip(bool toTop);
    void openLevelBox(const ItemPtr& box);
    void onLevelBoxOpened(const Reply& reply, const ItemPtr& box);
    void confirmLevelBoxCallback();
    /// The camp or the map places the bag's overflow, or offers to sell it.
    void askSceneToArrange();
    void confirmToBuyCallback(BoxResult result, int count);
    void confirmToBuyPack(const ItemPtr& pack);

    // The packs
    void addFirstPurchaseBanner();
    void deselectFirstPurchase();
    /// The row of packs beside the banner, or over the whole width.
    void placePackGrid(bool besideBanner);
    void showBuyZeusDialog(const ItemPtr& pack);

    bool arrangeOpen_ = false;
    int currentTab_ = -1;
    std::vector<Tab> tabOrder_;
    RefPtr<MyToggleTab> tabs_;
    RefPtr<BackpackTabItem> bagTab_;
    RefPtr<SoldierTabItem> soldierTab_;
    RefPtr<PetsTabItem> petsTab_;
    RefPtr<BpLengendGrid> legendGrid_;
    RefPtr<engine::Node> legendShelf_;
    // The legend part being bought or composed, and the fragments that it still lacks.
    WeakPtr<LengendItemGrid> legendCell_;
    std::shared_ptr<ItemLengendEquip> exchangedPiece_;
    int fragmentShortfall_ = 0;
    RefPtr<engine::Node> soulCounter_;
    RefPtr<MyNumber> soulNumber_;
    RefPtr<ShopZeusGrid> packGrid_;
    RefPtr<engine::Node> packShelf_;
    ItemList packs_;
    RefPtr<MyLabel> packDescription_;
    RefPtr<engine::Node> firstPurchase_;
    bool canFirstPurchase_ = false;
    bool bannerSelected_ = false;
    RefPtr<GuidePumkinSpine> mascot_;
    WeakPtr<BaseItemGrid> sellItem_;
    RefPtr<BpFlashBar> flashBar_;
    RefPtr<DescrPanel> description_;
    RefPtr<RectTextButton> sellButton_;
    RefPtr<AnimEffectItem> openAnimation_;
    bool opening_ = false;
    ItemList levelBoxItems_;
    ItemList levelBoxRemainItems_;
};

}  // namespace vh

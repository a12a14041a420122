#pragma once

#include <array>
#include <memory>
#include <optional>

#include "game/hud/my_camp_dialog.h"
#include "game/items/item_base.h"
#include "game/player/model/packs/pack_ops.h"

namespace vh {

class BaseItemGrid;
class BpFlashBar;
class CampUnit;
class DescrPanel;
class HeroDetailPanel;
class HeroEquipGroupGrid;
class HeroInfoPanel;
class HeroPutOnView;
class ItemEquip;
class ItemLengendEquip;
class MyToggleTab;
class RectTextButton;
class ScaleButton;

/// Where the player dresses the hero: the figure with the seven worn places in the middle, his
/// numbers on the left, the weapons, armour and rings he owns in three tabs on the right, and the
/// chosen piece's description below. Whatever can be done with a piece is offered in buttons over
/// the tapped cell. Wearing changes are made at once and reported as they close.
class HeroEquipDialog : public MyCampDialog {
public:
    /// How a wearing change is reported.
    enum class Wearing { PutOn = 0, TakeOff = 1, SwapRings = 4 };
    /// What the put button does: a grid cell is chosen, or a worn place.
    enum class PutMode { PutOn = 0, TakeOff = 1 };
    /// The tabs, by what they list.
    enum Tab { kWeaponTab = 0, kArmourTab = 1, kRingTab = 2 };

    static constexpr int kGridColumns = 4;
    /// The bubble of the hero's remarks.
    static constexpr int kPopDialogTag = 999;

    static HeroEquipDialog* create() { return engine::create<HeroEquipDialog>(); }
    HeroEquipDialog();
    ~HeroEquipDialog() override;
    virtual bool init();

    /// The weapons, armour or rings (tabs 0 to 2): the legend pieces that can be worn, then the
    /// bag's.
    static ItemList getOwnedEquips(int tab);
    /// Rows enough for the longest list of the three, and two to spare past two rows' worth.
    static int gridRowsFor(std::size_t longest);

    CampUnit* getCampUnit() const { return figure_; }
    BaseItemGrid* getActiveItem() const { return active_.get(); }
    MyToggleTab* getEquipTab() const { return tabs_; }
    HeroEquipGroupGrid* getGroupGrids() const { return grid_; }
    HeroPutOnView* getPutOnView() const { return putOnView_.get(); }
    HeroInfoPanel* getInfoPanel() const { return infoPanel_; }
    HeroDetailPanel* getDetailPanel() const { return detailPanel_; }
    bool isDetailShown() const { return detailShown_; }
    PutMode getPutMode() const { return putMode_; }
    void setPutMode(PutMode mode);

    virtual void setActiveItem(BaseItemGrid* cell);
    virtual void showPopBtns(BaseItemGrid* cell);
    /// The guide's lesson offers only the "puton" button.
    void showPopBtnForGuide11(BaseItemGrid* cell);
    /// The migration dialog lists templates, and drags nothing onto the hero.
    virtual bool isMigration() const { return false; }

    // The pop-up's buttons
    void putOnOrPutOffBtnCallback();
    void identifyBtnCallback();
    void recycleCallback();
    void decorateEquipCallBack();
    void replaceEquipCallBack();
    void dismantleEquipCallBack();
    void updateEquipCallBack() { upgradeEquip(false); }
    void updateEquipToTopCallBack() { upgradeEquip(true); }
    void updateEquipLevel();
    void resetEquipCallBack();
    void onDetailCallback();

    // For the worn places
    /// Commits one wearing change: false, with a toast where it says why, when it was refused.
    bool postQuest(int slot, int bagIndex, Wearing kind, bool legend,
                   const std::shared_ptr<ItemLengendEquip>& legendItem);
    void swapDecorate();
    void reflashGridByEquipType(int type);
    /// Dresses the figure in what is worn again.
    void showHeroEquipByPosition(int slot);
    engine::Node* getPutonRegion() const;
    engine::Node* getPutonRegionLeft() const;
    engine::Node* getPutonRegionRight() const;
    engine::Node* getGridArea() const;
    void playSpellAnim();
    void playClickAnim();
    /// One of the hero's remarks on a kind of equipment.
    void showPopDialog(int type);
    /// The grid shows a candidate's difference, or none.
    void showEquipPreView(const std::shared_ptr<ItemEquip>& candidate);

    /// A purchase opened from here does not close the dialog.
    bool canCloseByPurchaseDlg() const override { return false; }
    void showMsg(const ItemBase* item) override;
    void update(float dt) override;
    void toFadeOut() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    std::string getTitleText() const override;
    WidgetLayout* createRootWidget() override;

    // Building, in steps that the migration dialog shares.
    void addBoards(const char* putText);
    void addPanels();
    void addFigure();
    void addTabs(const std::string& onlyCaption, int onlyRows);
    void addPutOnView();

    void selectTab(Tab tab);
    void refreshPanels(const std::shared_ptr<ItemEquip>& candidate = nullptr);
    std::shared_ptr<ItemEquip> activeEquip() const;

    BpFlashBar* getFlashBar() const { return flashBar_; }
    RectTextButton* getPutButton() const { return putButton_; }

private:
    void upgradeEquip(bool toTop);
    void confirmToIdentifyCallback(BoxResult result, std::shared_ptr<ItemEquip> equip);
    void confirmToRecycleCallback(BoxResult result, std::shared_ptr<ItemEquip> equip);
    void confirmEquipChangeCallback(BoxResult result);
    void onItemReset();
    void onEquipDialogFresh();
    void recordOffset();

    RefPtr<CampUnit> figure_;
    WeakPtr<BaseItemGrid> active_;
    RefPtr<MyToggleTab> tabs_;
    RefPtr<HeroEquipGroupGrid> grid_;
    std::unique_ptr<HeroPutOnView> putOnView_;
    RefPtr<RectTextButton> putButton_;
    PutMode putMode_ = PutMode::TakeOff;
    RefPtr<HeroInfoPanel> infoPanel_;
    RefPtr<HeroDetailPanel> detailPanel_;
    RefPtr<ScaleButton> infoButton_;
    bool detailShown_ = false;
    RefPtr<DescrPanel> description_;
    RefPtr<BpFlashBar> flashBar_;
    int tab_ = kWeaponTab;
    std::array<std::optional<engine::Vec2>, 3> offsets_;
    bool touchInWorn_ = false;
};

}  // namespace vh

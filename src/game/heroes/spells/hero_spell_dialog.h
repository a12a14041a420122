#pragma once

#include <memory>

#include "game/heroes/spells/hero_spell_grid.h"
#include "game/hud/my_camp_dialog.h"

namespace vh {

class CampUnit;
class DescrPanel;
class HeroSpellPutOnView;
class MyPopView;
class MyToggleTab;
class PutonSpellItem;
class SpellShow;
struct NumsInfo;
enum class BoxResult;

/// The hero's spell book. On the left the hero, or a picture of the chosen spell, above the eight
/// slots that he wears spells in; on the right his race's spells, those bought and the scrolls,
/// under three tabs; below, what the chosen spell does. Spells are learnt and upgraded from
/// their cells, worn through a chooser that a tapped slot opens, and scrolls are sold. Every
/// change goes to the commit queue, which closing the dialog flushes.
class HeroSpellDialog : public MyCampDialog {
public:
    enum class Tab { Hero = 0, Bought = 1, Scrolls = 2 };

    static HeroSpellDialog* create() { return engine::create<HeroSpellDialog>(); }
    HeroSpellDialog();
    ~HeroSpellDialog() override;
    bool init();

    /// Shows the spell of a cell that the grid made active, or, without a spell, the hero.
    void showMsg(const BaseSpellItem* cell) override;
    /// What can be done with a tapped cell: a spell in the grid or a slot not bought yet.
    void showPopBtns(BaseSpellItem& cell);
    /// Opens the chooser of the spells that fit a tapped slot.
    void showPopView(PutonSpellItem& slot);
    /// The chooser's choice goes into the slot that opened it.
    void swapItem(const SpellInfo& chosen);
    bool isChoosing() const { return chooserOpen_; }

    void showTab(Tab tab);
    Tab getCurrentTab() const { return tab_; }

    // The pop-up's buttons
    void updateOrUnlocker();
    void updateToTopLvl();
    void sellScrollSpell();
    void unlockSpellGridCallBack();

    void update(float dt) override;
    void toFadeOut() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    bool canCloseByPurchaseDlg() const override { return false; }

    // For the tests
    HeroSpellGrid* getGrid() const { return grid_; }
    HeroSpellPutOnView& getPutOnView() const { return *putOn_; }
    MyPopView* getPopView() const { return popView_.get(); }
    MyToggleTab* getMyTab() const { return tabs_; }
    SpellShow* getSpellShow() const { return spellShow_; }
    CampUnit* getCampUnit() const { return figure_; }
    BaseSpellItem* getActiveItem() const { return activeItem_.get(); }

protected:
    std::string getTitleText() const override;
    WidgetLayout* createRootWidget() override;

private:
    void addBoards();
    void addFigure();
    void addTabs();
    HeroSpellGrid::Spells spellsOf(Tab tab) const;
    /// The purse, the slots and the grid again, the grid where it was scrolled to.
    void refresh();
    void popCloseCallBack();
    void celebrate(engine::Node* cell);

    void confirmToBuyCallback(BoxResult result);
    void confirmToUnlockSpellGridCallback(BoxResult result);
    void confirmToSellSkillCallback(BoxResult result, int spellId);

    std::unique_ptr<HeroSpellPutOnView> putOn_;
    RefPtr<HeroSpellGrid> grid_;
    RefPtr<MyToggleTab> tabs_;
    RefPtr<DescrPanel> description_;
    RefPtr<SpellShow> spellShow_;
    RefPtr<CampUnit> figure_;
    WeakPtr<MyPopView> popView_;
    WeakPtr<BaseSpellItem> activeItem_;
    WeakPtr<PutonSpellItem> selected_;
    std::shared_ptr<NumsInfo> sale_;
    Tab tab_ = Tab::Hero;
    bool chooserOpen_ = false;
};

}  // namespace vh

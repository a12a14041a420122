#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/camp/ground/reveal_delegate.h"
#include "ui/dialogs/box_result.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class CampLayer;
class CampShortcuts;
class CampTopRow;
class CloseButtonDialog;
class FoldingMenu;
class HeroInfoData;
class LeagueData;
class MineShortcuts;
class ModalLayer;
class PageToggleButtons;
class RectNotifyButton;
class Reply;
class ResourcesUI;
class UnitLevelStatus;
enum class CampInfoType;

/// The bars and buttons that lie over the camp and the mines, and from which nearly every dialog
/// is opened. It fades out behind a dialog, and follows the ground from page to page.
class CampUI : public MyWidgetLayer {
public:
    /// The fight chooser's tag.
    static constexpr int _goto_war_dlg = 1001;
    static constexpr int kDialogZOrder = 2;
    static constexpr int kUsualTab = -1;

    /// That of the running camp or mine scene, or null.
    static CampUI* current();

    /// The centre of a platform button of that size, were it the next of the top row: its x or its
    /// y as a fraction of the window. 0 outside the camp.
    static float getKakaoToastBtnInCamp(int width, int height, bool wantX);

    /// Adds itself to the layer, which updates it.
    static CampUI* create(CampLayer* layer, bool isMine);
    CampUI();
    ~CampUI() override;
    bool init(CampLayer* layer, bool isMine);

    // For the lessons, which point at them.
    ResourcesUI* getResourcesUI() const { return resources_; }
    PageToggleButtons* getToggleButtons() const { return toggleButtons_; }
    CampShortcuts* getShortcuts() const { return shortcuts_; }
    /// Null in the camp.
    MineShortcuts* getMineShortcuts() const { return mineShortcuts_; }
    CampTopRow& getTopRow() const { return *topRow_; }
    FoldingMenu& getFoldingMenu() const { return *menu_; }
    RectNotifyButton* getBackPackBtn() const;
    RectNotifyButton* getChatButton() const;
    /// The league war's in the camp; the formation's, or the attack's, in the mines.
    RectNotifyButton* getActionButton() const { return actionButton_; }
    /// Null in the mines.
    RectNotifyButton* getFightButton() const { return fightButton_; }
    RectNotifyButton* getLeaveButton() const { return leaveButton_; }

    // Showing and hiding

    bool isShown() const { return isShown_; }
    /// Where its buttons in sight lie, the page shortcuts among them, in world coordinates.
    std::vector<engine::Rect> getButtonBoxes() const;
    void fadeOut();
    /// Passed over once if the blackboard's "CampuiNoFadeIn" is false.
    void fadeIn();
    void setUIShow(bool show);
    void spreadCallback();

    // Following the game

    int getCurPage() const { return curPage_; }
    void onPageChanged(int page);
    void afterChatDialog();
    void refreshToggleButtons();
    void onSyncData();
    void checkNotify();
    void update(float dt) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    // The page's buttons, and the ways out (camp_ui_actions.cpp)

    void toggleBtn1Callback() { onToggleButton(0); }
    void toggleBtn2Callback() { onToggleButton(1); }
    void toggleBtn3Callback() { onToggleButton(2); }
    void toggleBtn4Callback() { onToggleButton(3); }

    void tomapBtnCallback();
    void toMap();
    void goToCampCallback();
    void miniBtnCallback();
    void gotoAllianceWarMapBtnCallback();
    enum class SpecialMap { Arena, BossRush };
    /// Opens the mini map on the special map, which it then travels to.
    void openSpecialMap(SpecialMap map);

    // Asking the league for troops (camp_ui_reinforce.cpp)

    void startAskReinforce(bool fadeHud);
    void showAskReinforceMessageBox(bool fadeHud, bool fadeInOnClose);

    // The mines (camp_ui_mines.cpp)

    void searchMineBtnCallback();
    void setMineBtnFormationEditOrFight(int page);
    void mineEditFormationBtnCallback();
    void mineFightOtherBtnCallback();

    // Dialogs (camp_ui_dialogs.cpp)

    /// Most openers do nothing while the HUD shows a dialog (one tagged `kDialogTag`).
    bool hasDialog() const { return isDialogOpen(this); }

    void startCampInfoDialog(CampInfoType type);
    void startRecruit();
    void startTransfer();
    void startUnlockUpdate();
    void startUnlockUpdateUnit(const UnitLevelStatus& status);
    void showGoToWarDialog();

    void startPlayerInfo();
    void startBackpack(int tab);
    void backpackBtnCallback() { startBackpack(kUsualTab); }
    void petBtnCallback();
    void startEquip();
    void startSkill();
    void startIdentify(int tab);
    void startMigration();
    void startHeroViewer(std::shared_ptr<HeroInfoData> hero);

    void startShop(int type, bool flag);
    void startPurchaseZeus();
    void startRefreshedShop();
    void startSlots();
    void addedValueSalesCallback2();
    void firstPurchaseBtnCallback();
    // Each gives the dialog, or null if it opened none.
    ModalLayer* startLimitedSuitSales();
    ModalLayer* startLimitedTroopSales();
    ModalLayer* startGiftpackGemOrMaterial();

    void startLeagueManage(bool fadeHud);
    void startLeagueSpell();
    void startLeagueArmy();
    void startLeagueViewer(const LeagueData& league);

    void startTasks();
    void startMailDialog(bool reportsTab);
    void chatBtnCallback();
    void settingsBtnCallback();

    void afterRecruitDialog();
    void afterUnlockUpdateUnit();
    void afterIdentifyDialog();

private:
    void listen();
    void addToggleButtons();
    void addResourceBar();
    void addModeButtons();
    RectNotifyButton* addCornerButton(std::string_view where, const ImageData& image,
                                      const char* infoKey, Handler handler);

    UIHelper::Nodes getFadeList() const;
    UIHelper::Nodes getShortcutButtons() const;
    void turnCampPage(int page);
    void hideForDefence();
    void updateForCamp();

    void onToggleButton(int index);
    void pressCampButton(int index);
    void pressMineButton(int index);
    void teleportHero();
    void onKeyPoint();
    void postQuest();

    void confirmToCoolReinforceCallback(BoxResult result, bool fadedHud);

    void confirmReceiveMineCallback(BoxResult result);
    void confirmSearchMineCallback(BoxResult result);
    void confirmToSearchMineCallback(BoxResult result);
    void postMineEvent(const char* stem) const;

    /// Fades the HUD out behind the dialog, and shows that.
    void present(CloseButtonDialog* dialog, int tag = kDialogTag);
    /// Shows it and leaves the HUD as it is.
    void addDialog(CloseButtonDialog* dialog, int tag = kDialogTag);
    /// Makes and presents the HUD's dialog; null if there is one already.
    template <class Dialog, class... Args>
    Dialog* openAlone(Args&&... args) {
        if (hasDialog()) return nullptr;

        Dialog* dialog = engine::create<Dialog>(std::forward<Args>(args)...);
        present(dialog);
        return dialog;
    }
    void onUpgradeFinished();

    WeakPtr<CampLayer> layer_;
    bool isMine_ = false;
    int curPage_ = 0;
    bool isShown_ = true;
    bool isTeleporting_ = false;
    bool isResourceBarTouched_ = false;

    RefPtr<ResourcesUI> resources_;
    RefPtr<PageToggleButtons> toggleButtons_;
    RefPtr<CampShortcuts> shortcuts_;
    RefPtr<MineShortcuts> mineShortcuts_;
    std::unique_ptr<CampTopRow> topRow_;
    std::unique_ptr<FoldingMenu> menu_;
    RefPtr<RectNotifyButton> actionButton_;
    RefPtr<RectNotifyButton> fightButton_;
    RefPtr<RectNotifyButton> leaveButton_;

    std::shared_ptr<std::string> reinforceText_ = std::make_shared<std::string>();
    RevealDelegate teleportDelegate_{{this, &CampUI::onKeyPoint}};
};

}  // namespace vh

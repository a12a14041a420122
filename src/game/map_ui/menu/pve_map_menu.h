#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/map_ui/menu/map_menu.h"

namespace vh {

class DragSpellEffect;
class HeroInfoData;
class ImageData;
class ImageNumberPair;
class LeagueData;
class MapActivityButtons;
class MapBagMgr;
class MapItemForHeroAction;
class MapLayer;
class ModalLayer;
class OpInfoBoard;
class RectNotifyButton;
class ReinforceRequest;
class ResourcesUI;
class SpreadButtons;
class WalkPanel;
enum class MapOp;
struct EnemyReward;

/// The world map's heads-up display: the top bar, the action points, the tool bag and the buttons
/// that open the other screens. It also carries out the tools.
///
/// It sees every touch before the map does and swallows none; `swallowTap` tells the map which
/// taps were meant for the menu.
class PvEMapMenu : public MapMenu {
public:
    enum class State { Shown = 0, Hidden = 1, FadingIn = 2, FadingOut = 3 };

    // The tags of its children.
    static constexpr int kGoToWarTag = 65;
    static constexpr int kMiniMapTag = 66;
    static constexpr int kMailTag = 67;
    static constexpr int kBackpackTag = 68;
    static constexpr int kSettingsTag = 69;
    static constexpr int kChatTag = 70;
    static constexpr int kBackTownTag = 71;
    static constexpr int kResourcesTag = 1598;

    /// Null while no map is on screen.
    static PvEMapMenu* current() { return dynamic_cast<PvEMapMenu*>(_currentMapMenu.get()); }

    PvEMapMenu();
    ~PvEMapMenu() override;

    /// The caller adds it to `layer`, and calls `update`.
    bool init(MapLayer* layer);

    // Showing

    State getState() const { return state_; }
    void fadeOut() override;
    void fadeIn() override;
    void updateResource() override;
    void hideResourceBar() override;
    std::vector<engine::Rect> getPartsInSight() const override;
    void heroWalk() override;
    void heroStand() override;
    void setLikeBtnVisible(bool visible);

    // Between these two the top bar stays on screen, for the rewards that fly to it.
    void fadeInResourceUI();
    void endStuffFlyAnima() { keepsResourceBar_ = false; }
    /// Floats the reward up from a defeated object, and flies it to the top bar.
    /// `coinsWhole`: the coins are the kill's whole sum, which a running double shows as doubled.
    void showReward(const engine::Node& source, const EnemyReward& reward, bool coinsWhole = true);

    void checkNotify() override;
    static bool showBackCampNotify();
    void update(float dt) override;

    // Its parts; null for one that this map's menu does not have.

    ResourcesUI* getResourcesUI() const { return resources_; }
    WalkPanel* getWalkPanel() const { return walkPanel_; }
    MapBagMgr* getMapBagMgr() const { return bag_; }
    RectNotifyButton* getBagItem() const { return bagButton_; }
    RectNotifyButton* getBackTown() const { return backTown_; }
    RectNotifyButton* getGoToWarBtn() const { return goToWar_; }
    RectNotifyButton* getMiniMapBtn() const { return miniMap_; }
    RectNotifyButton* getTaskBtn() const { return tasks_; }
    RectNotifyButton* getBackpackBtn() const { return backpack_; }
    RectNotifyButton* getChatButton() const { return chat_; }
    RectNotifyButton* getSpreadBtn() const { return spreadButton_; }
    RectNotifyButton* getPurchaseZeusBtn() const { return purchaseZeus_; }
    RectNotifyButton* getAddedValueBtn() const;
    ImageNumberPair* getAddedValueTimeLabel() const;
    RectNotifyButton* getFirstPurchaseBtn() const;
    ImageNumberPair* getFirstPurchaseTimeLabel() const;

    // The buttons' actions, which the lessons call too

    void menuBagCallback();
    void spreadCallback();
    /// Unfolds the buttons, also on a won map, for a lesson that points at one of them.
    void spreadOut();
    void menuBacktownCallback();
    void menuTransferCallBack();
    void powerPurchaseCallBack() override;
    void onOpenMiniMap() { openMinimap(true); }
    void menuMiniMapSwitchCallBack() { openMinimap(false); }
    void menuBackPackCallback() { startBackpack(); }
    void menuStartShopCallback() { startShop(false); }

    // Other screens

    static constexpr int kUsualTab = -1;

    void openMinimap(bool onOverview);
    void startShop(bool onGoods);
    void startBackpack(int tab = kUsualTab);
    void startMailDialog(bool onReports);
    void startEquip();
    void startSkill();
    void startTasks();
    void startLeagueManage();
    void startHeroViewer(std::shared_ptr<HeroInfoData> hero);
    void startLeagueViewer(const LeagueData& league);
    void startSalesDialog();
    void playerInfoCallback();
    void showLeagueWarInfo();
    void showGoToWarDialog();
    void settingsCallback();
    void menuChatCallback();
    void startAskReinforce();

    // These give the dialog that they have opened, or null.
    ModalLayer* startLimitedSuitSales();
    ModalLayer* startLimitedTroopSales() { return startLimitedSuitSales(); }
    ModalLayer* startGiftpackGemOrMaterial();

    /// Opens a dialog on the map's layer, and keeps the menu away until it has closed. Null is
    /// ignored.
    void present(ModalLayer* dialog, int tag = kNoTag);

    // Tools

    bool isMapBagOpen() const override;
    void opActive(e_active tool) override;
    void opAnimationOver(int objId) override;
    void opAnimationSuperOver() override;
    void shotSuperCannon();
    void showOpInfo(const ImageData* picture, const std::string& text);
    void hideOpInfo();
    void showInvisibleInfo() override;
    void hideInvisibleInfo();

    // Touches

    /// Whether the finger has strayed from where it came down.
    bool hasTouchMoved() const { return touchMoved_; }
    bool swallowTap() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    RectNotifyButton* addButton(RectNotifyButton* button, Callback<void()> action, int tag = kNoTag,
                                const char* tooltipKey = nullptr);
    void addRightCorner();
    void addPanels();
    void addTopButtons();
    void addSpreadButtons();
    void addLikeButton();
    void hideForTutorial();

    void shrinkChildren(bool withBag);
    void growChildren(bool withBag);
    void setScreenButtonsEnabled(bool enabled);
    void updateBadges();
    void onSyncData();
    /// Even one that is disabled.
    bool coversButton(engine::Vec2 point) const;
    void tapPanels(engine::Vec2 point);
    void startActivities();
    void startFirstPurchase();

    void menuBagItemCallback();
    void aimScope();
    void aimBomb(e_active tool);
    void onTouchDrag(engine::Vec2 point);
    void onTouchReleas(engine::Vec2 point);
    bool dropBomb(engine::Vec2 boardPoint);
    void cancelAiming();
    void endAiming();
    MapItemForHeroAction* findBombTarget(engine::Vec2 boardPoint) const;
    void useSuperCannon();
    void useInvisibility();
    void useNavigation();
    void returnToTomb();
    void recordToolUse(int itemType, MapOp code);
    void closeBag();
    void updateInvisibility();

    MapLayer* layer_ = nullptr;
    State state_ = State::Shown;
    bool keepsResourceBar_ = false;

    ResourcesUI* resources_ = nullptr;
    WalkPanel* walkPanel_ = nullptr;
    RectNotifyButton* goToWar_ = nullptr;
    RectNotifyButton* backTown_ = nullptr;
    RectNotifyButton* bagButton_ = nullptr;
    RectNotifyButton* miniMap_ = nullptr;
    RectNotifyButton* tasks_ = nullptr;
    RectNotifyButton* purchaseZeus_ = nullptr;
    RectNotifyButton* spreadButton_ = nullptr;
    RectNotifyButton* backpack_ = nullptr;
    RectNotifyButton* equipment_ = nullptr;
    RectNotifyButton* spells_ = nullptr;
    RectNotifyButton* mail_ = nullptr;
    RectNotifyButton* chat_ = nullptr;
    RectNotifyButton* like_ = nullptr;
    std::unique_ptr<MapActivityButtons> activities_;
    std::unique_ptr<SpreadButtons> spread_;
    std::unique_ptr<ReinforceRequest> reinforcements_;

    RefPtr<MapBagMgr> bag_;
    WeakPtr<OpInfoBoard> opInfo_;
    std::unique_ptr<DragSpellEffect> aim_;
    WeakPtr<MapItemForHeroAction> aimedTarget_;
    bool aiming_ = false;
    bool showsInvisibility_ = false;
    bool levelUpFromShot_ = false;
    int shellsInFlight_ = 0;

    /// A finger rests on a control, which must not shrink away under it.
    bool controlTouched_ = false;
    bool touchHandled_ = false;
    bool touchMoved_ = false;
};

}  // namespace vh

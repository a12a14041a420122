#pragma once

#include <memory>
#include <vector>

#include "battle/battle_codes.h"
#include "battle/records/army_info.h"
#include "game/battle_view/field_controller.h"
#include "game/fight/model/shown_battle.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class BattleManager;
class DragEffect;
class FightHpProgress;
class GuideFightController;
class HeroInfoData;
class PlayerBattleHost;
class PrepareUI;
class RectButton;
class RenderArmy;
class RingEffectMgr;
class UnitArmy;
class WarBackGround;
class WarResultData;
class WarResultDialog;
class WarScene;
struct FightMode;

/// The one layer of a battle scene. It owns the battlefield and the buttons that all such scenes
/// share, turns formations into the player's army, and is how the screens reach the fight.
///
/// The scene creates it, adds it, then calls `initWarData` and `setUILayout`. The battlefield
/// outlives every screen that is added to it.
class WarController : public MyWidgetLayer, public FieldController {
public:
    using Rows = ArmyInfo::Rows;

    /// The hero's cell when no formation names one.
    static constexpr GridCell kHeroCell = {6, 0};
    /// Until it is won, fights are simpler and a lost one may be fought again.
    static constexpr int kLastBeginnerMap = 3;

    /// The player's choice, carried from fight to fight.
    static inline bool& s_autoFight = ShownBattle::autoFight;
    static inline bool s_lastShow = false;
    static void reset() { s_autoFight = false; }

    /// Null in a replay, in the formation editor and during a transition.
    static WarController* getCurrentWarController();

    ~WarController() override;

    virtual void initWarData(std::shared_ptr<WarInfoData> info);
    virtual void setUILayout(WarScene* scene);

    // What kind of fight it is

    ControllerType getType() const;
    FightingType getFightingType() const override { return info_->fightingType; }
    std::shared_ptr<WarInfoData> getWarInfoData() const { return info_; }
    /// What the simulation is told. A mode fills it in before the armies are built.
    FightMode& getMode();
    const FightMode& getMode() const;

    bool isFightGuide() const { return getType() == ControllerType::Guide; }
    /// Null unless `isFightGuide`.
    virtual GuideFightController* asGuide() { return nullptr; }
    /// Whether the enemy on the map is another player.
    bool isPlayer() const;
    /// A task that lends its own troops.
    bool isSpecialTask() const;
    virtual bool isMineSetlayout() const { return false; }
    /// The formation editor on the camp's page.
    bool isEditingInCamp() const;
    bool petCanFight() const;

    // The battlefield

    BattleHost& getBattleHost() override;
    BattleRenderLayer* getBattleLayer() const override { return battleLayer_.get(); }
    RenderArmy* getRenderArmy() const;
    DragEffect* getDragEffect() const;
    WarBackGround* getWarBackGround() const;
    FightHpProgress* getFightHpProgress() const;
    RingEffectMgr* getRingEffectMgr() const;
    /// Null before `initWarData`.
    BattleManager* getBattleManager() const;
    UnitArmy& getOwnArmy() const;
    UnitArmy& getEnemyArmy() const;
    void initFaceEffect(const UnitArmy& enemy);

    // Placing the player's army

    /// In ascending order.
    std::vector<int> getValidGridCols(const ClassType* type) const override;
    bool isGridValid(int column, int row, const ClassType* type) const;
    /// Adds as much of any formation as the player's troops and lead power allow.
    void createSelfLayoutFromLast(const Rows& rows);
    /// The same in the place of the army that stands there.
    void crateLayout(const Rows& rows);
    /// To a saved formation, unless the slot is empty.
    void changeLayout(int slot);
    /// The player's own, as it is equipped now.
    void placeHero(GridCell cell = kHeroCell);
    /// The player has turned one class of troops into another.
    void transferUnit(int fromClassId, int toClassId);

    // For the screens

    /// Null once the fight has started.
    PrepareUI* getPrepareUI() const { return prepareUI_; }
    void setPrepareUI(PrepareUI* screen) { prepareUI_ = screen; }
    /// Null in the tutorial and on the camp's page.
    RectButton* getCloseButton() const { return closeButton_; }
    RectButton* getSpeedButton() const { return speedButton_; }

    /// The drum has sounded. Posts "start", unless the mode must first ask the server.
    virtual void requestStart();
    /// A troop card is being dragged: what stands in the way fades out.
    virtual void onDragUnitIn();
    virtual void onDragUnitOut();
    void startShop();
    virtual void startHeroViewer(HeroInfoData*) {}
    void disappearLeadPowerTip();
    virtual void hideAllUI();

    virtual void closeButtonClicked();
    void speedButtonClicked();
    void showHPButtonClicked();
    void showHPButton();

    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onExit() override;

protected:
    /// Shows the hero over the fight: the viewer shares what the helper asked for, and a hero of
    /// another source is copied.
    void openHeroViewer(HeroInfoData& hero);
    explicit WarController(ControllerType type);
    /// Ends with `initMsgListener`.
    bool init(bool showBackground);

    virtual void initMsgListener() = 0;
    virtual void removeMsgListener() = 0;

    /// Creates the preparation screen with its cards, and adds it.
    void addPrepareUI();
    /// Also takes it away once it has finished.
    void updatePrepareUI(float dt);
    void refreshTroopCards();

    /// Opens the dialog and plays the jingle. `onFinish` runs when the player has closed it.
    WarResultDialog* openResultDialog(std::unique_ptr<WarResultData> result,
                                      Callback<void()> onFinish);

    /// Runs the fight at 1, 2 or 4 times its speed, and shows that on the button.
    void setSpeed(int speed, RectButton& button);
    static int nextSpeed(int speed) { return speed >= 4 ? 1 : speed * 2; }

private:
    RectButton* addCornerButton(const ImageData& picture, float inset);
    void addSpeedButton();
    bool showsLeadPowerTip() const;
    void updateButtons();
    bool maySpeedUp() const;

    std::shared_ptr<WarInfoData> info_;
    // The fight asks the host, so the layer is declared later and destroyed first.
    std::unique_ptr<PlayerBattleHost> host_;
    RefPtr<BattleRenderLayer> battleLayer_;

    PrepareUI* prepareUI_ = nullptr;
    RectButton* closeButton_ = nullptr;
    RectButton* skipButton_ = nullptr;
    RectButton* speedButton_ = nullptr;
    int speed_ = 1;
    bool showHp_ = false;
};

}  // namespace vh

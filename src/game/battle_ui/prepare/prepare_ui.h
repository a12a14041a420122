#pragma once

#include <memory>
#include <utility>

#include "game/battle_ui/hints.h"
#include "game/battle_ui/prepare/ai_layout.h"
#include "ui/layout/my_widget_layer.h"
#include "ui/widgets/button_drum.h"

namespace vh {

class DragUICreator;
class DragUIManager;
class FieldInspector;
class RectButton;
class RectNotifyButton;
class RenderArmy;
class WarController;

/// The screen before a fight, and that of the formation editor: the troop cards, the buttons that
/// arrange an army, and the drum. The controller adds it and calls `update`.
class PrepareUI : public MyWidgetLayer {
public:
    // The children that leave together with the buttons.
    static constexpr int kChangePlayerTag = 1010;
    static constexpr int kEnemyBoardTag = 1011;

    PrepareUI();
    ~PrepareUI() override;
    /// The card bar stays empty until the manager's `initOwnArmyData` and the bar's
    /// `createDragUIs`.
    bool init(WarController& controller);

    WarController& getWarController() const { return *controller_; }
    RenderArmy* getRenderArmy() const;
    DragUIManager* getDragUIManager() const { return manager_.get(); }
    DragUICreator* getDragUICreator() const { return bar_.get(); }
    WidgetLayout* getConfirmLayout() const { return widget("confirm_layout"); }

    // Each is null in the fights that have no use for it.
    RectButton* getSwitchButton() const { return switchButton_; }
    RectButton* getSaveButton() const { return saveButton_; }
    RectNotifyButton* getPreWarTidyButton() const { return tidyButton_; }
    RectButton* getAiLayoutButton() const { return aiButton_; }
    RectButton* getDanjiShop() const { return shopButton_; }

    void activeConfirmButton(bool on);
    void activeSaveArmyButton(bool on);
    void showChangeButton(bool show);

    /// Clears the way for a dialog, until `toNormal`.
    void toNoshow();
    bool isHidden() const { return hidden_; }
    // The same for the controller's boards and its close button.
    void toFadeOut_save();
    void toFadeIn_save();
    /// Whether the saved formations faded the camp's interface out, which they then bring back.
    bool takeCampUIFaded() { return std::exchange(campUIFaded_, false); }

    // The tutorial's light on the drum, and its finger.
    void showGuide_1() { drumLight_.show(true); }
    void releaseGuide_1() { drumLight_.show(false); }
    void showDrumTip() { drumTip_.setVisible(true); }
    void hideDrumTip() { drumTip_.setVisible(false); }

    void toNormal() override;
    void toFadeOut() override;
    /// Asks the controller to start the fight.
    void toFinish() override;
    void update(float dt) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    RectButton* addSmallButton(std::string_view where, const ImageData& icon, Handler handler);
    void addArmyButtons();
    void addTidyButton();
    bool liesOnEnemy(const engine::Node& button) const;
    bool hasSpellsToChoose() const;
    void addDrum();
    void addHints();
    UIHelper::Nodes getFadingNodes() const;
    UIHelper::Nodes getControllerNodes() const;

    void updateHints(float dt);
    bool takesTouches() const { return getState() == State::Normal && !hidden_; }
    /// Whether the formation editor leaves the touch to this screen.
    bool offerToEditor(engine::Vec2 point);

    void confirmButtonClicked();
    void toFadeOutDrum();
    void switchButtonClicked();
    void saveButtonClicked();
    void preWarTidyClicked();
    /// In the stand-alone mode the tidy button reshapes the battle instead.
    void openTestDialog();
    void aiLayoutButtonClicked();
    void planAiLayout();

    WarController* controller_ = nullptr;
    // The cards are registered with the manager, so the bar is destroyed first.
    std::unique_ptr<DragUIManager> manager_;
    std::unique_ptr<DragUICreator> bar_;
    std::unique_ptr<FieldInspector> inspector_;
    std::unique_ptr<AiLayout> aiLayout_;

    RectButton* switchButton_ = nullptr;
    RectButton* saveButton_ = nullptr;
    RectNotifyButton* tidyButton_ = nullptr;
    RectButton* aiButton_ = nullptr;
    RectButton* shopButton_ = nullptr;
    ScaleButton* confirmButton_ = nullptr;
    ButtonDrum drum_;

    Spotlight drumLight_;
    Hint drumTip_;
    Hint tidyTip_;
    Hint aiTip_;
    bool hidden_ = false;
    bool campUIFaded_ = false;
};

}  // namespace vh

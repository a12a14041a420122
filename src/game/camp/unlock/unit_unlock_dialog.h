#pragma once

#include <vector>

#include "game/hud/my_camp_dialog.h"
#include "ui/dialogs/box_result.h"

namespace vh {

class ClipNode;
class ImageNumberPair;
class PriceLine;
class UnitDescrControl;
class UnitInfoUnlockPanel;
class UnitLevelStatus;

/// Unlocks one troop class or raises its level: what the step changes, what it costs, and why it
/// cannot be taken yet.
class UnitUnlockDialog : public MyCampDialog {
public:
    static inline WeakPtr<UnitUnlockDialog> s_instance;

    /// Opens one, in the camp through its HUD, unless one is open.
    static void show(const UnitLevelStatus* status);

    UnitUnlockDialog();
    ~UnitUnlockDialog() override;
    bool init(const UnitLevelStatus* status);

    void refresh();
    const UnitLevelStatus* getStatus() const { return status_; }
    /// What the figure says after a level-up, while it says it; else null.
    engine::Node* getRemark() const;

    ScaleButton* getNormalButton() const { return normal_.button; }
    ScaleButton* getZeusButton() const { return forced_.button; }
    ScaleButton* getSpeedupButton() const { return speedup_.button; }
    void normalUpgradeBtnCallBack();
    void zeusUpgradeBtnCallBack();
    void speedupBtnCallBack();

    void update(float dt) override;
    void toFadeOut() override;

private:
    struct PricedButton {
        RefPtr<ScaleButton> button;
        RefPtr<MyLabel> caption;
        RefPtr<PriceLine> price;
    };

    std::string getTitleText() const override;
    WidgetLayout* createRootWidget() override;

    // Building and showing (unit_unlock_dialog_view.cpp)
    void addHeading();
    void addOffers();
    PricedButton addPricedButton(std::string_view where, Handler handler);
    void showHeading();
    void showOffer();
    void showStep();
    void showTip(const std::string& text, engine::Color3 color);
    void showComparison();
    void refreshUpgradeEffect();
    void playLevelUpAnim();
    void stopLeveUpAnim();
    /// What the figure says, for a while.
    void showRemark(const std::string& text);

    const ClassType* getClassType() const;
    /// The pattern of that key, with the class's name.
    std::string aboutClass(const char* key) const;

    void confirmToNormalUpgradeCallback(BoxResult result);
    void confirmToZeusUpgradeCallback(BoxResult result);
    void askToSpeedup();
    void confirmToSpeedupCallback(BoxResult result);
    void finishShareToSpeedup(BoxResult result);
    void showSoulInfo();

    const UnitLevelStatus* status_ = nullptr;

    RefPtr<engine::Sprite> picture_;
    RefPtr<engine::Sprite> locker_;
    RefPtr<ImageNumberPair> level_;
    RefPtr<MyLabel> name_;
    RefPtr<engine::TtfLabel> tip_;
    RefPtr<ImageNumberPair> time_;
    RefPtr<ImageNumberPair> souls_;
    PricedButton normal_;
    PricedButton forced_;
    PricedButton speedup_;

    RefPtr<UnitInfoUnlockPanel> panel_;
    RefPtr<UnitDescrControl> description_;
    RefPtr<ClipNode> arrowUp_;
    std::vector<RefPtr<ClipNode>> levelUpEffects_;
};

}  // namespace vh

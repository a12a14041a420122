#pragma once

#include "game/fight/controllers/fight_controller.h"

namespace vh {

enum class FightHint;

/// A new player's first fight: three scripted rounds with lent armies, before there is a hero. The
/// screens ask it which step is being taught, and clear the step when the player has done it.
class GuideFightController : public FightController {
public:
    /// While set, a hero that is placed on the grid is the tutorial's.
    static inline bool s_guideHero = false;
    static inline std::shared_ptr<HeroInfo> s_guideHeroInfo;
    static void forgetGuideHero() {
        s_guideHero = false;
        s_guideHeroInfo.reset();
    }

    GuideFightController();
    ~GuideFightController() override;

    void initWarData(std::shared_ptr<WarInfoData> info) override;
    void setUILayout(WarScene* scene) override;
    void update(float dt) override;
    void onExit() override;
    GuideFightController* asGuide() override { return this; }
    void closeButtonClicked() override;

    /// The round has been explained: points at what to do.
    void enablePrepareUI();

    /// Strike the drum.
    void setStep1(bool on) { step1_ = on; }
    bool isStep1() const { return step1_; }

    /// Drag the spell to `target`, a point on the screen.
    void setStep3(bool on, engine::Vec2 target);
    bool isStep3(engine::Vec2& target) const;

    /// Drag one troop onto the grid.
    void setStep4(bool on, int column, int row);
    bool isStep4(int& column, int& row) const;
    bool isStep4() const { return step4_; }

    /// Fill a column.
    void setStep5(bool on, int column, int row);
    bool isStep5(int& column, int& row) const;
    bool isStep5() const { return step5_; }

private:
    void onMsg_WarStart() override;
    void onMsg_WarEnd() override {}
    void onMsg_WarQuit() override;
    void onQuitDialogCallback(BoxResult result) override;
    void moveToNextBattle() override;
    void showWarResultDialog() override;

    void showHint(FightHint hint);
    void teachSpells();
    void setDropStep(bool& step, bool on, GridCell target);

    bool tapHintPending_ = true;
    bool dragHintPending_ = true;
    bool step1_ = false;
    bool step3_ = false;
    bool step4_ = false;
    bool step5_ = false;
    engine::Vec2 spellTarget_;
    GridCell dropTarget_;
    bool pausedBeforeQuit_ = false;
};

}  // namespace vh

#pragma once

#include <memory>
#include <vector>

#include "battle/seam/battle_effects.h"
#include "battle/seam/battle_listener.h"
#include "battle/seam/view_feedback.h"

namespace vh {

/// The lengths of the animations that a fight waits for, in steps.
struct AnimationSteps {
    int bugle = 25;
    int dashPrepare = 20;
    int tripleAttack = 90;
    int specialSpell = 40;
    int death = 60;
    int flashHit = 20;
    int flashLight = 15;
    int healMarkFade = 25;
    int bloodStreak = 20;
};

/// Stands in for the battle's view: it shows nothing, and feeds back what the animations would. It
/// counts steps and not frames, so the slicing of time cannot reach the fight through it.
class HeadlessView : public BattleListener, public BattleEffects, public ViewFeedback {
public:
    HeadlessView();
    ~HeadlessView() override;

    void onBattle_AddUnit(Unit& unit) override;
    void onBattle_Step() override;

    void startUndeadBoold(Unit& receiver, Unit& source, float amount, bool soul) override;

    float getUndeadSpellSwordAttackTime(const Hero&) const override;
    bool isDisplayUndeadSpellSwordAttack(const Hero& hero) const override;
    bool isSpecialSpellPlaying(const Hero& hero) const override;
    bool hasTransformCastReached(const Hero& hero, float seconds) const override;
    bool isDeathOver(const Unit& unit) const override;
    FlashLengths getFlashLengths() const override;
    bool isElfHealShowing(const ElfAddHPAction& action) const override;
    ScreenPoint toScreen(BattlePoint point) const override;

    AnimationSteps lengths;
    /// Gives the left hero of a live fight the AI, as the button for automatic fighting does. Set
    /// it before the armies are filled.
    bool autoFight = false;

private:
    class Figure;

    struct Streak {
        Unit* receiver;
        float amount;
        int stepsLeft;
    };

    static int getStepsInState(const Unit& unit);
    void advanceStreaks();

    std::vector<std::unique_ptr<Figure>> figures_;
    std::vector<Streak> streaks_;
};

}  // namespace vh

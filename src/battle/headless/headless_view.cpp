/*
 * Replaces the animations of a fight with step counters. Each added unit gets a `Figure` that
 * listens to its state changes and counts the steps since the last one; the queries compare that
 * count with `lengths`. Blood streaks are kept in a separate list and heal their receiver when
 * their steps run out.
 */
#include "battle/headless/headless_view.h"

#include "battle/actions/hero_skill_actions.h"
#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "battle/heroes/hero_ai.h"

namespace vh {
namespace {

/// Where the field's corner is on a screen of the design size.
constexpr ScreenPoint kFieldOrigin = {22.5f, 115};

float toSeconds(int steps) {
    return static_cast<float>(steps) * kStepTime;
}

}  // namespace

/// One fighter's animation, reduced to how long it has played.
class HeadlessView::Figure : public UnitListener {
public:
    // `getStepsInState` casts the unit's listener back to `Figure`, so no other listener may
    // replace this one.
    explicit Figure(Unit& unit) : unit_(unit) { unit.setListener(this); }

    void onStateChange(UnitState newState, UnitState /*oldState*/) override {
        steps_ = 0;
        // No animation will report the end of the triple attack, so the flag is cleared as soon as
        // the state begins.
        if (newState == UnitState::ThreeAttack) unit_.asHero()->setThreeAttacking(false);
    }

    void advance(const AnimationSteps& lengths) {
        // Counted before the tests: with a length of 25, the bugle ends on the 25th call after the
        // state change.
        ++steps_;
        if (unit_.getState() == UnitState::Bugle && steps_ >= lengths.bugle) unit_.toForward();
        if (unit_.getState() == UnitState::DashPrepare && steps_ >= lengths.dashPrepare) {
            unit_.toKnightDash();
        }
    }

    int getSteps() const { return steps_; }

private:
    Unit& unit_;
    int steps_ = 0;
};

// Defined here because the header only declares `Figure`, and the vector of owning pointers needs
// the complete class.
HeadlessView::HeadlessView() = default;
HeadlessView::~HeadlessView() = default;

void HeadlessView::onBattle_AddUnit(Unit& unit) {
    figures_.push_back(std::make_unique<Figure>(unit));

    Hero* hero = unit.asHero();
    // A hero that already has an AI keeps it.
    if (autoFight && hero && !hero->getHeroAI() && !unit.getBattleManager().isReplay()) {
        hero->setHeroAI(std::make_unique<HeroAI>(*hero));
    }
}

void HeadlessView::onBattle_Step() {
    for (const auto& figure : figures_) figure->advance(lengths);
    advanceStreaks();
}

void HeadlessView::startUndeadBoold(Unit& receiver, Unit& /*source*/, float amount, bool soul) {
    // Healing with `soul` set is ignored here. The rest is paid out later by `advanceStreaks`.
    if (!soul) streaks_.push_back({&receiver, amount, lengths.bloodStreak});
}

void HeadlessView::advanceStreaks() {
    // The list is taken out first, so that streaks still running, and any started by the healing
    // below, can be appended without disturbing the loop.
    for (Streak streak : std::exchange(streaks_, {})) {
        // A streak whose receiver has died is dropped and heals nothing.
        if (!streak.receiver->isAlive()) continue;

        // A streak of 20 steps is put back 19 times and pays on the 20th call.
        if (--streak.stepsLeft > 0) {
            streaks_.push_back(streak);
        } else {
            streak.receiver->deltaHp(streak.amount);
        }
    }
}

int HeadlessView::getStepsInState(const Unit& unit) {
    // The unit must have come through `onBattle_AddUnit`, which sets the listener.
    return static_cast<const Figure*>(unit.getListener())->getSteps();
}

float HeadlessView::getUndeadSpellSwordAttackTime(const Hero&) const {
    return toSeconds(lengths.tripleAttack);
}

bool HeadlessView::isDisplayUndeadSpellSwordAttack(const Hero& hero) const {
    return hero.getState() == UnitState::ThreeAttack;
}

bool HeadlessView::isSpecialSpellPlaying(const Hero& hero) const {
    return getStepsInState(hero) < lengths.specialSpell;
}

bool HeadlessView::hasTransformCastReached(const Hero& hero, float seconds) const {
    // A hero that has left the spell state counts as having reached the moment, so nothing waits
    // for a cast that was broken off.
    return hero.getState() != UnitState::Spell || toSeconds(getStepsInState(hero)) >= seconds;
}

bool HeadlessView::isDeathOver(const Unit& unit) const {
    return getStepsInState(unit) >= lengths.death;
}

FlashLengths HeadlessView::getFlashLengths() const {
    return {toSeconds(lengths.flashHit), toSeconds(lengths.flashLight)};
}

bool HeadlessView::isElfHealShowing(const ElfAddHPAction& action) const {
    return action.getStepsSinceEnd() < lengths.healMarkFade;
}

ScreenPoint HeadlessView::toScreen(BattlePoint point) const {
    return {point.x * BattleGrid::kGridSize + kFieldOrigin.x,
            point.y * BattleGrid::kGridSize + kFieldOrigin.y};
}

}  // namespace vh

/*
 * Runs one spell's cool-down clock and carries out its cast, which settles the cost first, then
 * tells the hero and the spell manager, and at the end spends a scroll's use and restarts the
 * clock.
 */
#include "battle/spells/spell_launcher.h"

#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "battle/spells/spell_manager.h"

namespace vh {

void SpellLauncher::update(float dt) {
    if (!isCoolDown()) return;

    timer_ += dt;
    if (timer_ >= getReallyCD()) toReady();
}

void SpellLauncher::launchSpell() {
    payMana();
    if (isUsedUp()) return;

    hero_.toSpell(*this);
    hero_.getBattleManager().getSpellManager().createHeroSpell(hero_, config_, spellLevel_, point_);

    if (isScrollSpell_) {
        --spellCount_;
        hero_.getHeroInfo().reduceSpellCount(getSpellID());
    }
    toCoolDown(false);
}

// A scroll uses up a free cast too.
void SpellLauncher::payMana() {
    const bool isFree = hero_.getNextSpellNeedMp() || isScrollSpell_;
    hero_.setNextSpellNeedMp(false);
    // The cost is cut to whole mana, so 12.5 takes 12.
    if (!isFree) hero_.deltaMp(-std::trunc(getSpellMP()));
}

void SpellLauncher::toCoolDown(bool halfDone) {
    enter(State::CoolDown);
    // Entering the state has just zeroed the clock, so the head start must come after it; a 10
    // second cool-down then begins at 5.
    if (halfDone) timer_ = getReallyCD() * 0.5f;
}

void SpellLauncher::enter(State state) {
    state_ = state;
    timer_ = 0;
}

float SpellLauncher::getPercent() const {
    // A cool-down of no length counts as complete, which also avoids dividing by zero.
    if (isCoolDown()) return getReallyCD() > 0 ? timer_ / getReallyCD() : 1;
    return isReady() ? 1 : 0;
}

float SpellLauncher::getReallyCD() const {
    return config_.coolDown * hero_.getCDRealyFactor();
}

void SpellLauncher::makeScroll(int uses) {
    isScrollSpell_ = true;
    spellCount_ = oriSpellCount_ = uses;
}

}  // namespace vh

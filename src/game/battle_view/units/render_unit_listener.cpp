/*
 * Turns a fighter's state changes, blows and holds into calls on its view and on the shared field
 * effects. A change of state stops the running animation before the next one is asked for. No
 * state is kept here beyond the reference to the view, so the kind of hold is read from the logic
 * unit whenever it matters. The hero's version runs the common handling first and then adds its
 * own event.
 */
#include "game/battle_view/units/render_unit_listener.h"

#include "assets/sound/sound_manager.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "game/battle_view/field_effects.h"
#include "game/battle_view/units/render_hero.h"
#include "game/battle_view/units/render_unit_helper.h"

namespace vh {
namespace {

SuspendKind getHold(const RenderUnit& view) {
    return view.getLogicUnit().getSuspend().getCurrentSuspendState();
}

}  // namespace

void RenderUnitListener::onStateChange(UnitState newState, UnitState oldState) {
    // A repeated Idle, Wait or Move leaves the running animation alone. The other states call the
    // view again even when nothing has changed, so a second Attack in a row still reaches
    // `displayAttack`, but without a stop before it.
    const bool changed = newState != oldState;
    if (changed) view_.stopCurrentAnimation();

    switch (newState) {
        case UnitState::Idle:
        case UnitState::Wait:
            if (changed) view_.displayIdle(true);
            return;
        case UnitState::Move:
            if (changed) view_.displayMove();
            return;
        case UnitState::Attack: return view_.displayAttack();
        case UnitState::Suspend: return showSuspend();
        case UnitState::Dead: return showDeath();
        case UnitState::Spell: return view_.displaySpell();
        case UnitState::Win: return view_.displayWin();
        case UnitState::Lose: return view_.displayIdle(true);
        case UnitState::Bugle: return view_.displayClickon();
        case UnitState::Forward: return view_.displayMove();
        case UnitState::DashPrepare: return view_.displayKnightDashPrepare();
        case UnitState::Dash: return view_.displayKnightDash();
        case UnitState::StunAttack: return view_.displayKnightStunAttack();
        case UnitState::SpellSpecial: return view_.displaySpellSp();
        case UnitState::ThreeAttack: return view_.displayUndeadSpellSwordAttack();
    }
}

void RenderUnitListener::showSuspend() {
    view_.displaySuspend();

    const SuspendKind hold = getHold(view_);
    // A stagger gets the critical effect alone; the early return keeps the common suspend effect
    // away from it.
    if (hold == SuspendKind::Stagger) {
        return fieldEffects().startCritcalEffect(RenderUnitHelper::getUnitEffectPoint(view_),
                                                 view_.isLeftInBattle());
    }

    // These two holds ask for idle after `displaySuspend`, so the order of the two calls decides
    // what is asked for last.
    if (hold == SuspendKind::Pig || hold == SuspendKind::FlashHit) view_.displayIdle(true);
    fieldEffects().startUnitSuspendEffect(view_);
}

void RenderUnitListener::showDeath() {
    SoundManager::sharedManager()->playUnitDeadSound(view_.getUnitType());
    view_.displayDead();
}

void RenderUnitListener::onDoAttack() {
    fieldEffects().onUnitDoAttack(view_);
}

void RenderUnitListener::onDamage(Unit* attacker, bool critical) {
    // A critical blow ends here: the striker is not looked up, and there is no light flinch.
    if (critical) return fieldEffects().onUnitCriticalHurt(view_);

    // The striker may be null, either because the blow has no attacker or because the attacker is
    // not an ordinary fighter. The flinch below does not depend on it.
    RenderUnit* striker = attacker ? RenderUnitHelper::getRenderUnitFromUnit(*attacker) : nullptr;
    if (striker) fieldEffects().onUnitDamage(*striker, view_);
    // A fighter that this blow has killed does not flinch, as its death has a display of its own.
    if (view_.isAlive()) view_.displayLightHurt();
}

void RenderUnitListener::onWeakenSuspend() {
    if (getHold(view_) != SuspendKind::Freeze) return;

    const int width = view_.getUnitInfo().width;
    // The ice grows with the fighter: 0.75 for one cell of width, 0.9 for two, 1.1 for three or
    // more.
    fieldEffects().startIceFlyUnitEffect(view_, width <= 1 ? 0.75f : width == 2 ? 0.9f : 1.1f);
}

void RenderUnitListener::onAddEffect(FrontEffect effect, Entity& source) {
    fieldEffects().onAddEffect(view_, effect, source);
}

RenderHeroListener::RenderHeroListener(RenderHero& view) : RenderUnitListener(view), hero_(view) {}

void RenderHeroListener::onStartFight() {
    hero_.initSpellPlayers();
}

void RenderHeroListener::onStateChange(UnitState newState, UnitState oldState) {
    RenderUnitListener::onStateChange(newState, oldState);

    // The old state is not looked at, so the event goes out for each report of Dead. The side is
    // the logical one, not `isLeftInBattle`.
    if (newState == UnitState::Dead && hero_.isLeftLogic()) {
        EventUtil::postEvent(MyProtocal::Msg_MyHeroDead);
    }
}

}  // namespace vh

/*
 * Ties an overlay to the fighter it covers and runs it through its states, with the steps of each
 * state left to subclasses. `cover` registers the overlay with the view and sets the first state;
 * a newer overlay and `finish` both end it through `toFadeOut`, which unregisters it before the
 * subclass reacts.
 */
#include "game/battle_view/effects/unit_suspend_effect.h"

#include "assets/skeleton/skeleton.h"
#include "battle/units/unit.h"
#include "game/battle_view/units/render_unit.h"

namespace vh {

UnitSuspendEffect::UnitSuspendEffect(SuspendKind kind) : kind_(kind) {}
UnitSuspendEffect::~UnitSuspendEffect() = default;

void UnitSuspendEffect::cover(RenderUnit& view) {
    // Ice on ice, say: the older overlay makes way, so that it cannot undo this one's work later.
    if (auto* older = dynamic_cast<UnitSuspendEffect*>(view.getSuspendEffect())) older->toFadeOut();

    state_ = State::FadeIn;
    view_ = &view;
    unit_ = &view.getLogicUnit();
    fighter_ = view.getSkeleton();
    view.setSuspendEffect(this);
}

void UnitSuspendEffect::uncover() {
    if (view_ && view_->getSuspendEffect() == this) view_->setSuspendEffect(nullptr);
}

void UnitSuspendEffect::update(float dt) {
    switch (state_) {
        case State::FadeIn: return update_FadeIn(dt);
        case State::Normal: return update_Normal(dt);
        case State::Interactive: return update_Interactive(dt);
        case State::FadeOut: return update_FadeOut(dt);
    }
}

void UnitSuspendEffect::finish(bool /*notify*/) {
    // Cut short, it must still give the fighter back.
    toFadeOut();

    // `toFadeOut` has to come first: `onFadeOut` may still call `showFighter`, which needs
    // `fighter_` set.
    Entity::finish(false);
    view_ = nullptr;
    unit_ = nullptr;
    fighter_.reset();
}

bool UnitSuspendEffect::isHolding() const {
    return unit_ && unit_->isInBattle() && unit_->getSuspend().getCurrentSuspendState() == kind_;
}

void UnitSuspendEffect::toFadeOut() {
    // Makes `onFadeOut` run once per covering, so `finish` after an ordinary fade does not repeat
    // it.
    if (state_ == State::FadeOut) return;

    state_ = State::FadeOut;
    uncover();
    onFadeOut();
}

void UnitSuspendEffect::showFighter(bool visible) {
    fighter_->setVisible(visible);
}

}  // namespace vh

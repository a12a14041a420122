/*
 * Shows on a fighter that it is held, and clears the picture away when the hold ends. The stun
 * stars leave the fighter visible and compare its state with their own kind on each update. Ice,
 * pig and lightning start with cover and then move through the steps named by state_: once
 * isHolding turns false they call toFadeOut, their onFadeOut gives the fighter its look back, and
 * finish ends the effect.
 */
#include "game/battle_view/effects/suspend_overlays.h"

#include "assets/catalogue/catalogue.h"
#include "battle/battle_manager.h"
#include "battle/units/unit.h"
#include "config/class_type.h"
#include "config/global_type.h"
#include "game/battle_view/effects/effect_places.h"
#include "game/battle_view/effects/war_effect_manager.h"
#include "game/battle_view/units/render_unit.h"

namespace vh {
namespace {

using engine::Vec2;

// By the fighter's width.
const std::array<Vec2, 4> kIceScales = {
    {{0.4f, 0.45f}, {0.5f, 0.55f}, {0.8f, 0.85f}, {0.85f, 0.85f}}};
constexpr std::array kPigScales = {0.5f, 0.6667f, 0.9f, 1.5f};

/// The smoke hides the change.
constexpr float kPigDelay = 0.4f;
// The fighter stays visible under the lightning for this long before it is hidden.
constexpr float kLightningDelay = 0.1f;

/// A hero stays recognisable as a pig.
std::string_view findPigHair(const GlobalType* race) {
    if (race == GlobalType::hero_orc) return "sp_pighair1";
    if (race == GlobalType::hero_undead) return "sp_pighair2";
    if (race == GlobalType::hero_elf) return "sp_piggirl";
    return {};
}

}  // namespace

UnitStunEffect::UnitStunEffect() : SpineEffect(spine_war_effect_stun) {}

void UnitStunEffect::show(RenderUnit& view, SuspendKind kind) {
    kind_ = kind;
    unit_ = &view.getLogicUnit();
    // Raised here and lowered in finish, so the two must stay paired.
    unit_->setStunEffect(true);

    for (const int star : {2, 3, 4})
        figure_.showPicture(star, kind == SuspendKind::OrcStun ? 1 : 0);
    SpineEffect::show(view.getSkeleton()->getTopPoint());
    // Replaces the single playing that the base has just started. From here on the fighter's state
    // ends the effect, not the end of the animation.
    figure_.loop();
}

void UnitStunEffect::update(float dt) {
    // The kind is compared as well as the state, so the stars also go when another suspension
    // becomes the main one while the fighter is still held.
    const bool isStunned = unit_ && unit_->getState() == UnitState::Suspend &&
                           unit_->getSuspend().getMainSuspendState() == kind_;
    if (!isStunned) return finish(false);

    figure_.update(dt);
}

void UnitStunEffect::finish(bool notify) {
    SpineEffect::finish(notify);
    if (unit_) unit_->setStunEffect(false);
}

UnitFrozenEffect::UnitFrozenEffect()
    : UnitSuspendEffect(SuspendKind::Freeze),
      ice_(spine_war_effect_frozen),
      finger_(spine_war_effect_finger) {}

void UnitFrozenEffect::show(RenderUnit& view) {
    // Comes first, as the lines below rely on unit_.
    cover(view);

    const Vec2 scale = forWidthOf(*unit_, kIceScales);
    ice_->setScaleX(scale.x);
    ice_->setScaleY(scale.y);
    ice_->setPosition(view.getSkeleton()->getPosition());
    addToRowOf(*unit_, ice_.get());
    ice_.play("born");

    // In a replay there is nobody to tap, so the finger stays away.
    if (unit_->isLeft() && !unit_->getBattleManager().isReplay()) {
        finger_->setPosition(view.getSkeleton()->getTopPoint());
        warEffects().addSkeletonNode(finger_.get());
        finger_.loop();
    }

    tint_.setRenderUnit(&view);
    tint_.setAttachColor(static_cast<int>(FrontEffect::Ice));
    tint_.attachColor(true);
}

void UnitFrozenEffect::update(float dt) {
    UnitSuspendEffect::update(dt);
    // The parent tells whether the finger is on show: it has none in a replay, over a right-hand
    // fighter or after onFadeOut.
    if (finger_->getParent()) finger_.update(dt);
}

void UnitFrozenEffect::finish(bool notify) {
    UnitSuspendEffect::finish(notify);
    ice_.remove();
}

void UnitFrozenEffect::toInteract() {
    state_ = State::Interactive;
    ice_.play("click_1");
}

void UnitFrozenEffect::onFadeOut() {
    tint_.attachColor(false);
    finger_.remove();
    ice_.play("gone");
}

// The hold is not tested in this step, so "born" plays out here even when the freeze is very
// short.
void UnitFrozenEffect::update_FadeIn(float dt) {
    if (!ice_.update(dt)) state_ = State::Normal;
}

// The ice is not stepped here and stands still in the last pose of "born" or "click_1".
void UnitFrozenEffect::update_Normal(float /*dt*/) {
    if (!isHolding()) toFadeOut();
}

void UnitFrozenEffect::update_Interactive(float dt) {
    // Tested before the click animation is stepped, so ice whose hold ends during a tap goes
    // straight to "gone".
    if (!isHolding()) return toFadeOut();
    if (!ice_.update(dt)) state_ = State::Normal;
}

// The melting is cut short when the fighter is gone or has left the battle.
void UnitFrozenEffect::update_FadeOut(float dt) {
    if (!ice_.update(dt) || !unit_ || !unit_->isInBattle()) finish(false);
}

UnitPigEffect::UnitPigEffect()
    : UnitSuspendEffect(SuspendKind::Pig),
      pig_(spine_war_effect_pig),
      smoke_(spine_war_effect_pigSmoke) {}

void UnitPigEffect::show(RenderUnit& view) {
    cover(view);
    dress(*unit_);

    for (Skeleton* skeleton : {smoke_.get(), pig_.get()}) {
        skeleton->setScale(forWidthOf(*unit_, kPigScales));
        skeleton->setPosition(view.getSkeleton()->getPosition());
        addToRowOf(*unit_, skeleton);
    }
    pig_->setFlipX(view.isLeftInBattle());
    // Stays hidden until update_FadeIn has counted kPigDelay. The fighter vanishes at once, so for
    // 0.4 seconds the smoke stands there alone.
    pig_->setVisible(false);

    elapsed_ = 0;
    showFighter(false);
    puff();
}

// The same pig may have stood for another fighter before, so each part is set both ways, shown or
// hidden, instead of only being switched on.
void UnitPigEffect::dress(const Unit& unit) {
    const bool isBoss = unit.getClassType()->isBoss();
    for (const char* eye : {"eye1", "eye2"}) pig_.showBone(eye, !isBoss);
    for (const char* part : {"bone9", "bone11"}) pig_.showPicture(part, isBoss ? 1 : 0);

    const std::string_view hair = findPigHair(unit.getUnitType());
    pig_.showBone("bone4", unit.getUnitType() == GlobalType::hero_orc);
    // An empty name means a fighter without hair of its own: the bone is hidden and its picture
    // left as it was.
    pig_.showBone("bone3", !hair.empty());
    if (!hair.empty()) pig_.showPicture("bone3", hair);
}

void UnitPigEffect::puff() {
    smoke_->setVisible(true);
    smoke_.play();
}

void UnitPigEffect::finish(bool notify) {
    UnitSuspendEffect::finish(notify);
    pig_.remove();
    smoke_.remove();
}

void UnitPigEffect::toInteract() {
    // A tap before the pig is out is ignored. Leaving FadeIn early would skip the step that makes
    // the pig visible.
    if (state_ == State::FadeIn) return;

    state_ = State::Interactive;
    pig_.play("hurt");
}

void UnitPigEffect::onFadeOut() {
    pig_->setVisible(false);
    showFighter(true);
    puff();
}

void UnitPigEffect::update_FadeIn(float dt) {
    smoke_.update(dt);
    elapsed_ += dt;
    if (elapsed_ < kPigDelay) return;

    state_ = State::Normal;
    pig_->setVisible(true);
    pig_.play("born");
}

void UnitPigEffect::update_Normal(float dt) {
    if (!isHolding()) return toFadeOut();

    // The smoke started in show may still be drifting when the pig appears, so it is stepped on
    // here and hidden at its end.
    if (!smoke_.update(dt)) smoke_->setVisible(false);
    if (pig_.update(dt)) return;

    // Interactive runs through this method too, so the end of "hurt" leads back to Normal, just as
    // the end of "born" leads to "stand".
    state_ = State::Normal;
    pig_.loop("stand");
}

void UnitPigEffect::update_FadeOut(float dt) {
    // The pig is hidden and the fighter back by now, so only the smoke is waited for.
    if (!smoke_.update(dt)) finish(false);
}

UnitFlashHitEffect::UnitFlashHitEffect()
    : UnitSuspendEffect(SuspendKind::FlashHit), lightning_(spine_map_creepLighted) {}

void UnitFlashHitEffect::show(RenderUnit& view) {
    cover(view);
    // Lightning has no opening animation and starts in Normal.
    state_ = State::Normal;
    elapsed_ = 0;

    lightning_->setFlipX(view.isLeftInBattle());
    // Each step of width adds half: width 1 gives 1, width 2 gives 1.5, width 3 gives 2.
    lightning_->setScale(1 + static_cast<float>(widthOf(*unit_) - 1) * 0.5f);
    lightning_->setPosition(view.getSkeleton()->getPosition());
    addToRowOf(*unit_, lightning_.get());
    lightning_.loop();
}

void UnitFlashHitEffect::onFadeOut() {
    lightning_.remove();
    showFighter(true);
}

void UnitFlashHitEffect::update_Normal(float dt) {
    if (!isHolding()) return toFadeOut();

    lightning_.update(dt);
    elapsed_ += dt;
    if (elapsed_ >= kLightningDelay) showFighter(false);
}

}  // namespace vh

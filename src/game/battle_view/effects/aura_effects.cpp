/*
 * Keeps an aura on a fighter while its owner exists, and throws coins from a fighter. `show` binds
 * the aura to the skeleton and tints the view; each `update` then checks the owner, follows the
 * fighter and advances the animation, until `finish` removes the figure and the tint. Both effects
 * start from the bone "attachpoint" or, without it, from a guessed point.
 */
#include "game/battle_view/effects/aura_effects.h"

#include "assets/catalogue/catalogue.h"
#include "battle/units/unit.h"
#include "game/battle_view/effects/effect_places.h"
#include "game/battle_view/units/render_unit.h"
#include "util/math_utils.h"

namespace vh {
namespace {

using engine::Vec2;

/// By the fighter's width.
constexpr std::array kAuraScales = {0.8f, 1.0f, 1.2f};
/// An aura sinks with a fighter that falls, but does not bob with its steps.
constexpr float kLeastSinking = 15;

/// For a figure without an "attachpoint".
Vec2 guessAttachPoint(const Skeleton& fighter) {
    return fighter.getTopPoint() - Vec2(0, BattleGrid::kGridSize / 2);
}

}  // namespace

void UnitAttachEffect::show(RenderUnit& view, FrontEffect aura, Entity& owner) {
    owner_ = &owner;
    fighter_ = view.getSkeleton();
    attachPoint_ = fighter_->findBone("attachpoint");
    // The object can be shown again, and the height of the last fighter must not carry over.
    lift_.reset();

    // Anything but `Burn` gets the poison figure, while the tint below follows the given value.
    const bool isFire = aura == FrontEffect::Burn;
    std::optional<EffectFigure>& figure = auras_[isFire ? 0 : 1];
    if (!figure) figure.emplace(isFire ? spine_war_effect_buff_fire : spine_war_effect_buff_poison);
    aura_ = &*figure;

    aura_->get()->setScale(forWidthOf(view.getLogicUnit(), kAuraScales));
    updatePosition();
    addToRowOf(view.getLogicUnit(), aura_->get(), false);
    aura_->loop();

    tint_.setRenderUnit(&view);
    tint_.setAttachColor(static_cast<int>(aura));
    tint_.attachColor(true);
}

void UnitAttachEffect::updatePosition() {
    if (!attachPoint_) return aura_->get()->setPosition(guessAttachPoint(*fighter_));

    const float lift = attachPoint_->getWorldPosition().y - fighter_->getPositionY();
    // From a lift of 100, a dip to 90 changes nothing, but 80 is below 85 and is taken over. The
    // lift does not rise again before the next `show`.
    if (!lift_ || lift < *lift_ - kLeastSinking) lift_ = lift;
    aura_->get()->setPosition(fighter_->getPosition() + Vec2(0, *lift_));
}

void UnitAttachEffect::update(float dt) {
    if (!owner_) return finish(false);

    updatePosition();
    aura_->update(dt);
}

void UnitAttachEffect::finish(bool /*notify*/) {
    Entity::finish(false);
    aura_->remove();
    tint_.attachColor(false);
    // Until now this reference kept the skeleton alive for `updatePosition`.
    fighter_.reset();
}

UnitMoneyLostEffect::UnitMoneyLostEffect() : SpineEffect(spine_war_effect_moneyLost) {}

void UnitMoneyLostEffect::show(RenderUnit& view) {
    Skeleton& fighter = *view.getSkeleton();
    const Bone* attachPoint = fighter.findBone("attachpoint");

    // `addSkeletonToLayer` does nothing in this class, so the figure gets its layer here.
    addToRowOf(view.getLogicUnit(), figure_.get());
    setAnimation(MathUtils::randomBoolean() ? "fly_2" : "fly_3");
    SpineEffect::show(attachPoint ? attachPoint->getWorldPosition() : guessAttachPoint(fighter),
                      view.getLogicUnit().isLeft());
}

}  // namespace vh

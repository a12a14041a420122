/*
 * Gives spells, rocks, potions, heals and shields the rules that a single playing of a skeleton
 * lacks. The show methods take the values of one use and go through SpineEffect::show, which
 * places the figure and starts it. The updates then step the figure, and an effect that outlasts
 * one playing loops or replays it until its own condition ends it. Fighters and actions are held
 * by weak handles, which are tested before use.
 */
#include "game/battle_view/effects/spell_effects.h"

#include "assets/catalogue/catalogue.h"
#include "battle/actions/hero_skill_actions.h"
#include "battle/units/unit.h"
#include "core/my_protocal.h"
#include "engine/base/notification_center.h"
#include "engine/scene/director.h"
#include "engine/sprites/color_layer.h"
#include "game/battle_view/effects/effect_places.h"
#include "game/battle_view/effects/war_effect_manager.h"
#include "game/battle_view/war_helper.h"
#include "util/math_utils.h"

namespace vh {
namespace {

using engine::Vec2;

// The last value is the opacity: 128 of 255 lets about half of the field show through.
constexpr engine::Color4 kDarkness{15, 15, 15, 128};
/// In the render layer, just under the effects.
constexpr int kDarknessDepth = 39;

constexpr float kRockImpactTime = 2;
constexpr int kGravePictures = 4;
constexpr int kPotionBone = 3;
constexpr int kHpBallPlays = 3;
constexpr Vec2 kShieldLift{0, 100};

}  // namespace

SpellHeroEffect::SpellHeroEffect() : SpineEffect(spine_war_effect_spell) {}

void SpellHeroEffect::show(Vec2 point, bool darken) {
    SpineEffect::show(point);

    engine::Node* layer = warEffects().getParent();
    if (!darken || !layer) return;

    // It reaches past every edge, so that a shake uncovers nothing.
    const engine::Size screen = engine::Director::get().getVisibleSize();
    darkness_ = engine::create<engine::ColorLayer>(
        kDarkness, engine::Size(2 * screen.width, 2 * screen.height));
    // Twice the screen in size and moved back by half of it: on a screen 960 wide it runs from
    // -480 to 1440.
    darkness_->setPosition(-screen.width / 2, -screen.height / 2);
    layer->addChild(darkness_, kDarknessDepth);
}

// The darkness is a child of the layer and not of the skeleton, so the base does not take it down.
// The reset leaves nothing for a later use without darkness to remove.
void SpellHeroEffect::finish(bool notify) {
    SpineEffect::finish(notify);
    if (darkness_) darkness_->removeFromParent();
    darkness_.reset();
}

void SpellHeroEffect::addSkeletonToLayer() {
    warEffects().addSkeletonNodeHeroSpell(figure_.get());
}

// The figure is placed and its animation started at once, but update gives it no time until the
// delay is used up.
void FallingRockEffect::show(Vec2 point, bool flipX, float delay) {
    delay_ = delay;
    fallTime_ = 0;
    awaitsImpact_ = flipX;
    SpineEffect::show(point, flipX);
}

void FallingRockEffect::update(float dt) {
    // The frame that uses up the delay returns too, and its surplus is dropped: with a delay of
    // 0.05 and steps of 0.03, the fall starts in the third update.
    if (delay_ > 0) {
        delay_ -= dt;
        return;
    }

    SpineEffect::update(dt);
    // A rock whose animation ends before kRockImpactTime is finished by the base and has no
    // impact.
    if (isFinished() || !awaitsImpact_) return;

    fallTime_ += dt;
    if (fallTime_ < kRockImpactTime) return;

    // Cleared before the call, so that one show brings one impact at most.
    awaitsImpact_ = false;
    onImpact();
}

void FallingRockEffect::addSkeletonToLayer() {
    WarHelper::addSkeletonHS_PosY(figure_.get(), figure_->getPositionY(), true);
}

SkyRockEffect::SkyRockEffect() : FallingRockEffect(spine_war_effect_skyrock) {}

void SkyRockEffect::onImpact() {
    engine::NotificationCenter::get().post(MyProtocal::Msg_HeroSpell_Impact);
}

BossOneeyeSpell0Effect::BossOneeyeSpell0Effect()
    : FallingRockEffect(spine_war_effect_bossoneeyespell0) {}

UndeadGraveHitEffect::UndeadGraveHitEffect() : SpineEffect(spine_war_effect_undeadGraveHit) {}

void UndeadGraveHitEffect::show(Vec2 point) {
    figure_.showPicture("bone1", randomInt(kGravePictures));
    SpineEffect::show(point);
}

UseRedBlueItemEffect::UseRedBlueItemEffect() : SpineEffect(spine_war_effect_rbget) {}

void UseRedBlueItemEffect::show(Vec2 point, bool red) {
    figure_.showPicture(kPotionBone, red ? 0 : 1);
    SpineEffect::show(point);
}

HpBallEffect::HpBallEffect() : SpineEffect(spine_war_effect_maskHeal, "herogethp") {}

void HpBallEffect::show(Vec2 point) {
    plays_ = 0;
    SpineEffect::show(point);
}

void HpBallEffect::update(float dt) {
    if (figure_.update(dt)) return;
    // Counts ended playings: show starts the first, the ends of the first and second start
    // another, and the third end finishes. The base's update is not called, as it would finish
    // after the first.
    if (++plays_ == kHpBallPlays) return finish(false);

    figure_.play("herogethp");
}

ShieldEffect::ShieldEffect() : SpineEffect(spine_war_effect_shield) {}

// Clearing both handles keeps a reused shield from following the fighter of its last use.
void ShieldEffect::show(Vec2 point) {
    fighter_ = nullptr;
    owner_ = {};
    SpineEffect::show(point);
}

// The handles are set after the other show, which clears them. The loop then replaces the single
// playing that it started.
void ShieldEffect::show(Skeleton& fighter, Entity& owner) {
    show(fighter.getPosition() + kShieldLift);
    fighter_ = &fighter;
    owner_ = &owner;
    figure_.loop();
}

void ShieldEffect::update(float dt) {
    // If the owner or the fighter is gone, looping stops and the base finishes the effect when the
    // current playing runs out. A shield shown at a point takes this branch from the start and
    // plays once.
    if (owner_ && fighter_) {
        figure_->setPosition(fighter_->getPosition() + kShieldLift);
    } else {
        figure_.stopLooping();
    }
    SpineEffect::update(dt);
}

ElfHealMarkEffect::ElfHealMarkEffect() : SpineEffect(spine_war_effect_elfAddHp, "born") {}

void ElfHealMarkEffect::show(ElfAddHPAction& action, Unit& unit) {
    action_ = &action;
    unit_ = &unit;
    SpineEffect::show(WarHelper::toScreen(unit.getPosition()));
}

void ElfHealMarkEffect::update(float dt) {
    if (!unit_) return finish(false);

    // A lost action is tested first, since it cannot be asked whether it has ended. When the heal
    // is over the mark still plays to its end, whereas a lost unit, tested above, ends it at once.
    const bool isOver = !action_ || action_->isEnded() || !unit_->isAlive();
    if (isOver) figure_.stopLooping();

    figure_->setPosition(WarHelper::toScreen(unit_->getPosition()));
    if (figure_.update(dt)) return;
    if (isOver) return finish(false);

    figure_.loop("stand");
}

bool ElfHealMarkEffect::belongsTo(const ElfAddHPAction& action) const {
    return action_.get() == &action;
}

}  // namespace vh

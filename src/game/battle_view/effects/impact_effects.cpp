/*
 * Shows the short visuals of hits and explosions, most of them spine figures with a random
 * picture, slant or animation. Each show makes its choices on the figure first and then hands over
 * to SpineEffect::show. The spark and the wall explosion derive from Entity directly, so they add
 * their own nodes to the war effect manager, advance them in update and take them out again in
 * finish.
 */
#include "game/battle_view/effects/impact_effects.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/sequen_sprite.h"
#include "game/battle_view/effects/effect_places.h"
#include "game/battle_view/effects/war_effect_manager.h"
#include "game/battle_view/war_helper.h"
#include "util/math_utils.h"

namespace vh {
namespace {

using engine::Vec2;

constexpr float kSparkFrameTime = 0.06f;
constexpr int kSparkDepth = 1;
constexpr int kWordBone = 1;
constexpr int kSteepestStab = 60;
constexpr Vec2 kBlastLift{0, 10};
constexpr int kChipPictures = 5;

bool isHeads() {
    return MathUtils::random_0_1() < 0.5f;
}

}  // namespace

SequenSpriteEffect::SequenSpriteEffect() : sprite_(engine::create<SequenSprite>()) {
    sprite_->setChangeTime(kSparkFrameTime);
}

SequenSpriteEffect::~SequenSpriteEffect() = default;

void SequenSpriteEffect::show(Vec2 point, bool flipX, SequenceImageData& images, Entity* target) {
    images.initRect();
    sprite_->setImageData(images);
    sprite_->active(true);
    sprite_->setPosition(point);
    sprite_->setFlipX(flipX);

    // With a target the sprite loops and onTargetFinish ends it; without one it plays once and
    // update notices the end.
    sprite_->setLoop(target != nullptr);
    if (target) target->setEntityListener(this);

    warEffects().addSpriteNode(sprite_, kSparkDepth);
}

void SequenSpriteEffect::update(float dt) {
    if (sprite_->isFinished()) return finish(false);

    sprite_->update(dt);
}

void SequenSpriteEffect::finish(bool /*notify*/) {
    Entity::finish(false);
    sprite_->active(false);
    sprite_->removeFromParent();
}

MangoEffect::MangoEffect() : SpineEffect(spine_war_effect_manga) {}

void MangoEffect::show(Vec2 point, int index) {
    figure_.showPicture(kWordBone, index);
    SpineEffect::show(point);
}

StingSpineEffect::StingSpineEffect()
    : SpineEffect(spine_war_effect_stingStab, "animation", 0.85f) {}

void StingSpineEffect::show(Vec2 point) {
    // The draw is shifted down by 60, so that 0 gives a slant of -60 and 60 gives none.
    figure_->setRotation(static_cast<float>(randomInt(2 * kSteepestStab) - kSteepestStab));
    SpineEffect::show(point);
}

DeadByExploreEffect::DeadByExploreEffect()
    : SpineEffect(spine_war_effect_deadByexplore, isHeads() ? "blood_1" : "blood_2") {}

WallExplodeEffect::WallExplodeEffect()
    : blasts_{EffectFigure(spine_war_effect_explore1), EffectFigure(spine_war_effect_explore2)} {}

void WallExplodeEffect::show(Vec2 point, float delay, float scale) {
    delay_ = delay;
    blast_ = &blasts_[isHeads() ? 0 : 1];

    Skeleton* skeleton = blast_->get();
    skeleton->setPosition(point + kBlastLift);
    skeleton->setScale(scale);
    skeleton->setVisible(delay <= 0);
    warEffects().addSkeletonNode(skeleton);
    // Started even when there is a delay, but update does not advance it until the delay is over.
    blast_->play();
}

void WallExplodeEffect::update(float dt) {
    // With a delay of 0.1 and steps of 0.06, the second update reaches -0.02 and reveals the
    // blast, and the third is the first to advance it.
    if (delay_ > 0) {
        delay_ -= dt;
        blast_->get()->setVisible(delay_ <= 0);
    } else if (!blast_->update(dt)) {
        finish(false);
    }
}

void WallExplodeEffect::finish(bool /*notify*/) {
    Entity::finish(false);
    blast_->remove();
}

WallHitEffect::WallHitEffect() : SpineEffect(spine_war_effect_wall) {}

void WallHitEffect::show(Vec2 point, bool flipX) {
    static constexpr std::array kFlights = {"fly_1", "fly_2", "fly_3"};

    // Each chip has a bone of its own, 1 to 3, and draws its picture independently, so two may
    // look alike.
    for (const int chip : {1, 2, 3}) figure_.showPicture(chip, randomInt(kChipPictures));
    setAnimation(kFlights[randomInt(kFlights.size())]);
    SpineEffect::show(point, flipX);
}

void WallHitEffect::addSkeletonToLayer() {
    // Reads the figure's own height on the field, so its position has to be set before this runs.
    WarHelper::addSkeletonHS_PosY(figure_.get(), figure_->getPositionY(), true);
}

IceFlyEffect::IceFlyEffect() : SpineEffect(spine_war_effect_iceClick) {}

void IceFlyEffect::show(const Unit& unit, Vec2 point, float scale) {
    figure_->setScale(scale);
    // Added here because only show is given the unit; the empty addSkeletonToLayer keeps the
    // figure from being added a second time.
    addToRowOf(unit, figure_.get());
    setAnimation(isHeads() ? "click_1" : "click_2");
    SpineEffect::show(point);
}

}  // namespace vh

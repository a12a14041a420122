/*
 * Draws what fighters throw by copying the place and angle of a Thrown to a sprite on each update.
 * ThrownEffect::show lets the subclass dress the missile and then places it; once the throw is
 * gone, burnOut hides the sprite and the entity waits for the last particles of the trail.
 * Boomerangs and wall stones use the same Missile but not that cycle: they turn by a repeated
 * action, ask the throw for a screen point and finish as soon as it is gone.
 */
#include "game/battle_view/effects/thrown_effects.h"

#include <utility>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sprites/resource_data_helper.h"
#include "battle/thrown/thrown_boomerang.h"
#include "battle/thrown/thrown_goblin.h"
#include "battle/thrown/thrown_wall_stone.h"
#include "battle/units/unit.h"
#include "config/class_type.h"
#include "config/combat_types.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/sprites/sprite.h"
#include "game/battle_view/effects/effect_places.h"
#include "game/battle_view/effects/war_effect_manager.h"
#include "game/battle_view/war_helper.h"

namespace vh {
namespace {

using engine::Vec2;
using Look = ParticleTrail::Look;

// In degrees a second.
constexpr float kHurledSpin = 450;
// Five turns a second. The side of the thrower sets the sign.
constexpr float kBoomerangSpin = 1800;
// Six turns a second.
constexpr float kWallStoneSpin = 2160;

const ImageData* findShootImage(const ClassType* type) {
    static const std::pair<const ClassType*, const ImageData*> s_shootImages[] = {
        {ClassType::shooter_none, &image_shooter_bullet},
        {ClassType::shooter_arrow, &image_shooter_arrow},
        {ClassType::shooter_sting, &image_shooter_hbullet},
        {ClassType::shooter_shit, &image_shooter_shit},
        {ClassType::shooter_handgun, &image_shooter_hbullet},
        {ClassType::shooter_poison, &image_shooter_bullet},
        {ClassType::boss_medusa_lv1, &image_shooter_arrow},
        {ClassType::boss_medusa_lv2, &image_shooter_arrow},
    };
    // Types are compared by address. One that is not in the table gives null, which
    // ShootThrownEffect takes as nothing to draw.
    for (const auto& [shooter, image] : s_shootImages) {
        if (shooter == type) return image;
    }
    return nullptr;
}

bool isThrownBy(const Thrown& thrown, const ClassType* type) {
    return thrown.getThrower().getClassType() == type;
}

// The action turns the sprite by the full amount in one second, over and over, until
// Missile::remove stops it. A missile that spins this way must not go through place, which sets a
// fixed rotation.
void spinForever(Missile& missile, float degreesPerSecond) {
    missile->runAction(engine::repeatForever(engine::rotateBy(1, degreesPerSecond)));
}

}  // namespace

Missile::Missile() : sprite_(engine::create<engine::Sprite>()) {}
Missile::~Missile() = default;

// May be called again in flight to change the picture, as the split of a rocket does. The parent
// is tested so that the sprite is not added twice.
void Missile::show(const ImageData& picture, float scale) {
    ResourceDataHelper::createSpirte(picture, sprite_);
    sprite_->setScale(scale);
    // Undoes the hiding that burnOut did in an earlier use.
    sprite_->setVisible(true);
    if (!sprite_->getParent()) warEffects().addSpriteNode(sprite_, 0);
}

void Missile::lightTrail(Look look, float scale) {
    trail_.light(look, sprite_->getPosition(), scale);
}

void Missile::place(Vec2 point, float rotation) {
    sprite_->setPosition(point);
    sprite_->setRotation(rotation);
    trail_.moveTo(point);
}

// The sprite goes at once, but the trail is only stopped, so smoke already in the air can thin
// out. The caller asks again on each frame until the answer is true.
bool Missile::burnOut() {
    sprite_->setVisible(false);
    trail_.stop();
    return !trail_.hasParticles();
}

void Missile::remove() {
    // Without this a spin would carry over into the next use of the sprite.
    sprite_->stopAllActions();
    sprite_->removeFromParent();
    trail_.remove();
}

void ThrownEffect::show(Thrown& thrown) {
    thrown_ = &thrown;
    elapsed_ = 0;
    // Must come before updatePosition, because the dress of a splitting rocket sets the picture
    // that its updatePosition uses up.
    dress(thrown);
    updatePosition(thrown);
}

void ThrownEffect::update(float dt) {
    elapsed_ += dt;
    // Once the throw is gone the missile is no longer moved, so the trail dies out at the last
    // place it reached.
    if (thrown_) {
        updatePosition(*thrown_.get());
    } else if (burnOut()) {
        finish(false);
    }
}

void ThrownEffect::finish(bool /*notify*/) {
    Entity::finish(false);
    missile_.remove();
}

float ThrownEffect::getRotation(const Thrown& thrown) const {
    return WarHelper::battleAngleToScreenAngle(thrown.getAngle());
}

void ThrownEffect::updatePosition(const Thrown& thrown) {
    missile_.place(WarHelper::toScreen({thrown.getX(), thrown.getY()}), getRotation(thrown));
}

// The angle is worked out from the time in flight and not by an action, since place sets the
// rotation on each frame: 0.2 seconds give 90 degrees.
float ThrownEffect::getSpin() const {
    return elapsed_ * kHurledSpin;
}

void ShootThrownEffect::dress(const Thrown& thrown) {
    const ImageData* picture = findShootImage(thrown.getClassType());
    // Without a picture nothing is put into the scene here, yet the effect follows the throw and
    // ends with it.
    if (!picture) return;

    missile_.show(*picture);
    missile_->setFlipX(!WarHelper::isBattleLeftSide(thrown.isLeft()));
}

void MaskerThrownEffect::dress(const Thrown& /*thrown*/) {
    missile_.show(image_mask_fireball, 0.8f);
    missile_.lightTrail(Look::Fire);
}

void GoblinThrownEffect::dress(const Thrown& thrown) {
    // Two separate choices: the class of the throw sets size and smoke, while the type of the
    // thrower sets the picture.
    const bool isSpecial = dynamic_cast<const ThrownGoblinCrazySp*>(&thrown) != nullptr;
    const bool isLayered = isThrownBy(thrown, ClassType::goblin_nipple);

    missile_.show(isLayered ? image_goblin_flyrocket5 : image_goblin_flyrocket,
                  isSpecial ? 1.3f : 1);
    missile_.lightTrail(isSpecial ? Look::HeavySmoke : Look::Smoke);
}

void GoblinMultiThrownEffect::dress(const Thrown& thrown) {
    const bool isMulti = isThrownBy(thrown, ClassType::goblin_multi);
    // Doubles as the mark that the rocket is still whole: it is set here and emptied at the split.
    splitPicture_ = isMulti ? &image_goblin_flyrocket : &image_goblin_flyrocket3;

    missile_.show(isMulti ? image_goblin_flyrocket2 : image_goblin_flyrocket4);
    missile_.lightTrail(Look::Smoke);
}

void GoblinMultiThrownEffect::updatePosition(const Thrown& thrown) {
    ThrownEffect::updatePosition(thrown);

    const auto* rocket = dynamic_cast<const ThrownGoblinMulti*>(&thrown);
    // At step 0 the rocket has not split, so there are no splinters to place.
    if (!rocket || rocket->getStep() == 0) return;

    // The exchange hands the picture out once. Only the frame of the split finds it and dresses
    // the three parts; later frames get null and just move the splinters.
    const ImageData* smallRocket = std::exchange(splitPicture_, nullptr);
    if (smallRocket) missile_.show(*smallRocket);

    const std::array bombs = {rocket->getTarget2Info(), rocket->getTarget3Info()};
    for (std::size_t index = 0; index < bombs.size(); ++index) {
        const auto& bomb = bombs[index];
        // A bomb without a target has no place, so its splinter is left alone.
        if (!bomb) continue;

        Missile& splinter = splinters_[index];
        // Placed before it is lit, because lightTrail starts the trail at the sprite's position.
        splinter.place(WarHelper::toScreen(bomb->position),
                       WarHelper::battleAngleToScreenAngle(bomb->angle));
        if (!smallRocket) continue;

        splinter.show(*smallRocket);
        splinter.lightTrail(Look::Smoke);
    }
}

bool GoblinMultiThrownEffect::burnOut() {
    bool isOut = missile_.burnOut();
    // The &= calls burnOut on each splinter even when the result is already false; a && would
    // leave the later ones flying until the first had burnt out.
    for (Missile& splinter : splinters_) isOut &= splinter.burnOut();
    return isOut;
}

void GoblinMultiThrownEffect::finish(bool notify) {
    ThrownEffect::finish(notify);
    for (Missile& splinter : splinters_) splinter.remove();
}

// The shot of an explosive weapon is too fast to be seen.
void ElfThrownEffect::dress(const Thrown& thrown) {
    const AttackType* attack = thrown.getThrower().getCurrentData().attackType;
    if (attack == AttackType::at_energy) {
        missile_.show(image_mask_fireball, 1.3f);
        missile_.lightTrail(Look::Fire, 1.3f);
    } else if (attack == AttackType::at_sword) {
        missile_.show(image_shooter_arrow, 1.5f);
    }
}

// Uses the battle angle as it is, without the base's conversion to a screen angle.
float ElfThrownEffect::getRotation(const Thrown& thrown) const {
    return thrown.getAngle();
}

void VikingThrownEffect::dress(const Thrown& thrown) {
    const bool isSword = isThrownBy(thrown, ClassType::knight_storm);
    missile_.show(isSword ? image_knightstorm_ball : image_viking_ball);
}

void BossOrgeThrownEffect::dress(const Thrown& /*thrown*/) {
    missile_.show(image_bossorge_ball);
}

void BoomerangEffect::show(ThrownBoomerang& boomerang) {
    boomerang_ = &boomerang;
    missile_.show(image_zombie_boomerang);
    missile_->setFlipX(boomerang.isLeft());
    spinForever(missile_, boomerang.isLeft() ? kBoomerangSpin : -kBoomerangSpin);
    // Puts the sprite in its place before it is first drawn. The step is not used, as the
    // boomerang itself knows where it is.
    update(0);
}

void BoomerangEffect::update(float /*dt*/) {
    if (!boomerang_) return finish(false);

    const ScreenPoint point = boomerang_->getScreenPoint();
    // Sets the position alone, so the running spin keeps the rotation.
    missile_->setPosition(point.x, point.y);
}

void BoomerangEffect::finish(bool /*notify*/) {
    Entity::finish(false);
    missile_.remove();
}

void WallThrownEffect::show(ThrownWallStone& stone) {
    stone_ = &stone;
    // The aim is taken once and does not follow a target that moves later. It starts as the
    // target's own point, and its height is raised to the middle of the figure if there is one.
    aim_ = WarHelper::toScreen(stone.getTarget().getPosition());
    if (const Skeleton* target = figureOf(stone.getTarget())) aim_.y = target->getCenterPoint().y;

    missile_.show(image_wall_thrown, 1.5f);
    spinForever(missile_, kWallStoneSpin);
    update(0);
}

void WallThrownEffect::update(float /*dt*/) {
    // A stone has no trail to wait for, so the effect ends in the first update after the throw is
    // gone.
    if (!stone_) return finish(false);

    const engine::Size screen = engine::Director::get().getVisibleSize();
    const ScreenPoint point = stone_->getScreenPoint({aim_.x, aim_.y}, screen.width, screen.height);
    missile_->setPosition(point.x, point.y);
}

void WallThrownEffect::finish(bool /*notify*/) {
    Entity::finish(false);
    missile_.remove();
}

}  // namespace vh

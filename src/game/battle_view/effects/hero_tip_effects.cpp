/*
 * Takes a thought bubble through its "born" animation, a hold and its "gone" animation. The base
 * class moves the stages on and asks the virtual isHolding whether to stay. Both subclasses test
 * their weak reference to the hero before they call the base update, because their isHolding uses
 * it unchecked.
 */
#include "game/battle_view/effects/hero_tip_effects.h"

#include "assets/catalogue/catalogue.h"
#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"

namespace vh {
namespace {

using engine::Vec2;

constexpr int kPictureBone = 2;
constexpr int kForbiddenPicture = 3;
constexpr int kFreeSpellPicture = 4;

Vec2 getBubblePoint(const Skeleton& hero) {
    return hero.getTopPoint() - Vec2(0.1f * hero.getSize().width, 0);
}

}  // namespace

HeroTipEffect::HeroTipEffect() : SpineEffect(spine_war_effect_herothink, "born") {}

void HeroTipEffect::show(int picture, Skeleton& hero) {
    showAt(picture, getBubblePoint(hero));
    // Set after showAt, which clears it; the other way round the bubble would not follow.
    followed_ = &hero;
}

void HeroTipEffect::showAt(int picture, Vec2 point) {
    stage_ = Stage::Appearing;
    followed_ = nullptr;
    figure_.showPicture(kPictureBone, picture);
    SpineEffect::show(point, true);
}

void HeroTipEffect::update(float dt) {
    if (followed_) figure_.moveTo(getBubblePoint(*followed_));

    if (stage_ == Stage::Going) return SpineEffect::update(dt);
    if (stage_ == Stage::Appearing && !figure_.update(dt)) stage_ = Stage::Holding;
    // Without a reason to hold, the bubble starts to go in the same update that ended its
    // appearance.
    if (stage_ != Stage::Holding || isHolding()) return;

    stage_ = Stage::Going;
    figure_.play("gone");
}

void HeroTipForbidSpellEffect::show(Vec2 point, Hero& hero) {
    hero_ = &hero;
    showAt(kForbiddenPicture, point);
}

void HeroTipForbidSpellEffect::update(float dt) {
    if (!hero_ || !hero_->isAlive()) return finish(false);

    HeroTipEffect::update(dt);
}

bool HeroTipForbidSpellEffect::isHolding() const {
    return hero_->isSpellStill();
}

void HeroTipNoNeedMpEffect::show(Skeleton& figure, Hero& hero) {
    hero_ = &hero;
    hero.setNoNeedMpEffectCount(hero.getNoNeedMpEffectCount() + 1);
    HeroTipEffect::show(kFreeSpellPicture, figure);
}

// Older bubbles are updated first, so the newest is the one that finds itself alone.
void HeroTipNoNeedMpEffect::update(float dt) {
    // With two bubbles the count is 2, so the older one finishes and lowers it to 1, and the newer
    // one stays.
    const bool stays = hero_ && hero_->isAlive() && !hero_->getBattleManager().isOver() &&
                       hero_->getNoNeedMpEffectCount() <= 1;
    if (!stays) return finish(false);

    HeroTipEffect::update(dt);
}

void HeroTipNoNeedMpEffect::finish(bool notify) {
    HeroTipEffect::finish(notify);
    // Gives back what show added, unless the hero is gone.
    if (hero_) hero_->setNoNeedMpEffectCount(hero_->getNoNeedMpEffectCount() - 1);
}

bool HeroTipNoNeedMpEffect::isHolding() const {
    return hero_->getNextSpellNeedMp();
}

}  // namespace vh

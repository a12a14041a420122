/*
 * Plays the hero's head through its birth, its ordinary animations and a wounded one, choosing the
 * next when the current run ends, so a hero who turns weak or recovers changes the head with a
 * delay.
 */
#include "game/battle_ui/fighting/hero_avatar_war_ui.h"

#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "battle/heroes/hero.h"
#include "engine/actions/actions.h"

namespace vh {

using namespace engine;

HeroAvatarWarUI::HeroAvatarWarUI(const Hero& hero) : hero_(hero) {
    setHeroType(hero.getUnitType(), false);
    if (!skeleton_) return;

    wounded_ = skeleton_->createAnimationPlayer("wounded");
    born_ = skeleton_->createAnimationPlayer(SkeletonFactory::kBornAni);
}

void HeroAvatarWarUI::toFadeIn() {
    state_ = State::Born;
    player_ = born_;
    if (player_) player_->restart();
}

void HeroAvatarWarUI::toFadeOut() {
    state_ = State::FadingOut;
    if (!skeleton_) return;

    // Both branches of the spawn last 0.2 seconds: 0.1 to swell and 0.1 to shrink, beside the
    // fade.
    skeleton_->runAction(spawn(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 0)), fadeOut(0.2f)));
}

void HeroAvatarWarUI::update(float dt) {
    if (!skeleton_ || state_ == State::FadingOut) return;
    if (player_ && player_->update(dt)) return;

    chooseAnimation();
    if (player_) player_->restart();
}

void HeroAvatarWarUI::chooseAnimation() {
    // The exchange makes the birth branch run once; update stops earlier for FadingOut, so that
    // state is not overwritten here.
    if (std::exchange(state_, State::Normal) == State::Born) return showNormalAnimation(0);

    if (hero_.isWeak()) {
        player_ = wounded_;
    } else if (player_ == wounded_) {
        showNormalAnimation(0);
        skeleton_->resetSkin();
    } else {
        displayNextAnimation();
    }
}

}  // namespace vh

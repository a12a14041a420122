/*
 * Stages an endless fight between two skeletons on a small board. `init` builds the figures and
 * their animation players, and schedules updates only if all of them exist. From then on `update`
 * drives everything: it picks the next animation from what the last frame left, then advances the
 * players. The two figures are tied together only by the progress of the current attack, which
 * sets off the target's reaction.
 */
#include "ui/notices/wait_vignette.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "config/class_type.h"
#include "engine/sprites/nine_slice.h"
#include "ui/effects/anim_effect_manager.h"
#include "ui/effects/wood_effect_item.h"
#include "ui/layout/ui_helper.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

// Both points lie on the board, which covers 10 to 310 across and 10 to 160 up.
constexpr Vec2 kTargetPoint{110, 45};
constexpr Vec2 kAttackerPoint{210, 45};
constexpr float kHitMoment = 0.4f;

const ClassType* pickAttacker() {
    const ClassType* const classes[] = {
        ClassType::knight_shield, ClassType::knight_dizzy,  ClassType::orge_steal,
        ClassType::orge_shield,   ClassType::pikeman_sting, ClassType::pikeman_shield,
    };
    return classes[MathUtils::randomInt(std::ssize(classes))];
}

}  // namespace

bool WaitVignette::init() {
    NineSlice* board =
        UIHelper::createBoard(image_ui_board_background3030.name, {30, 30, 1, 1}, {300, 150});
    board->setAnchorPoint(Anchor::kBottomLeft);
    board->setPosition(10, 10);
    addChild(board);

    // Past this line all players are set, which is why `startAttack`, `showHit` and `update` use
    // them without a check.
    if (!addTarget() || !addAttacker()) return false;

    stand_->restart();
    startAttack();
    scheduleUpdate();
    return true;
}

bool WaitVignette::addTarget() {
    Skeleton* target = SkeletonFactory::sharedManager()->createSkeleton(spine_ui_loading);
    if (!target) return false;

    target->setPosition(kTargetPoint);
    addChild(target);

    stand_ = target->createAnimationPlayer(SkeletonFactory::kStandAni);
    behit_ = target->createAnimationPlayer("behit");
    return stand_ && behit_;
}

bool WaitVignette::addAttacker() {
    Skeleton* attacker =
        SkeletonFactory::sharedManager()->createSkeletonByType(pickAttacker(), false);
    if (!attacker) return false;

    // The classes' gear comes with the tables, which a wait during the login is still without.
    if (std::ranges::none_of(attacker->getBones(), &Bone::getEnable))
        attacker->activeAllBones(true);

    attacker->setPosition(kAttackerPoint);
    addChild(attacker, 100);

    attacks_[0] = attacker->createAnimationPlayer(SkeletonFactory::kAttack1Ani);
    attacks_[1] = attacker->createAnimationPlayer(SkeletonFactory::kAttack2Ani);
    return attacks_[0] && attacks_[1];
}

void WaitVignette::startAttack() {
    attack_ = attacks_[MathUtils::randomInt(std::ssize(attacks_))];
    attack_->restart();
    // Allows the new attack its one hit.
    hitShown_ = false;
}

void WaitVignette::showHit() {
    hitShown_ = true;
    // Standing gives way to the reaction; `update` resumes it once neither of the two is playing.
    stand_->stop();
    behit_->restart();

    auto* splinters = create<WoodEffectItem>();
    if (!splinters) return;

    splinters->setUpdateZOrderEnabled(false);
    // Above the target, which has the default order, and below the attacker at 100.
    addChild(splinters->getSkeleton(), 10);
    AnimEffectManager::Instance()->addAnimItem(splinters);
    splinters->start(kTargetPoint.x, kTargetPoint.y + randomInt(0, 50));
}

void WaitVignette::update(float dt) {
    if (!stand_->isPlaying() && !behit_->isPlaying()) stand_->restart();
    // A hit waits while the target still reacts to the one before. If the next attack starts
    // first, `startAttack` resets the flag and this attack passes without a hit.
    if (!hitShown_ && !behit_->isPlaying() && attack_->getPercent() > kHitMoment) showHit();
    if (!attack_->isPlaying()) startAttack();

    // Advanced last, so the checks above see the state of the previous frame. The attack that was
    // not picked stands still.
    for (AnimationPlayer* player : {stand_, behit_, attack_}) player->update(dt);
}

}  // namespace vh

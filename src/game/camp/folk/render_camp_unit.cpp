/*
 * Runs a unit by the name of the animation it plays. Each update advances the unit first and then,
 * unless a tap holds it, calls the handler for that state. Standing runs out into a patrol, and
 * reaching the target leaves the next decision to the subclass.
 */
#include "game/camp/folk/render_camp_unit.h"

#include <cmath>

namespace vh {

using namespace engine;

void RenderCampUnit::update(float dt) {
    unit_->update(dt);
    if (unit_->isInClickState()) return;

    stateSeconds_ += dt;
    const std::string& state = unit_->getCurState();
    if (state == CampUnit::kWalk) return updatePatrolState(dt);
    if (state == CampUnit::kStand) return updateStandState(dt);
    if (state == CampUnit::kAttack) return updateAttackState(dt);
    if (state == CampUnit::kIdentify) return updateIdentifyState(dt);
    if (state == CampUnit::kRun) return updateRunState(dt);
}

void RenderCampUnit::showStand() {
    stateSeconds_ = 0;
    unit_->changePlayer(CampUnit::kStand);
}

void RenderCampUnit::showPatrol() {
    unit_->changePlayer(CampUnit::kWalk);
    toNextPatrol();
}

void RenderCampUnit::showRun() {
    unit_->changePlayer(CampUnit::kRun);
    toNextRun();
}

void RenderCampUnit::updateOrientation(float x) {
    unit_->updateOrientation(x <= unit_->getPosition().x);
}

void RenderCampUnit::updateStandState(float) {
    if (hasStoodEnough()) showPatrol();
}

void RenderCampUnit::headFor(Vec2 point) {
    target_ = {std::trunc(point.x), std::trunc(point.y)};
    updateOrientation();
}

void RenderCampUnit::stepToTarget(float step) {
    const Vec2 way = target_ - unit_->getPosition();
    // A remainder shorter than one step is jumped, so he cannot overshoot: with a step of 0.5, a
    // gap of 0.3 ends exactly on the target. For a positive step this also keeps a zero way from
    // being normalized.
    if (way.length() >= step) {
        return unit_->setPostion(unit_->getPosition() + way.normalized() * step);
    }

    unit_->setPostion(target_);
    toNextState();
}

}  // namespace vh

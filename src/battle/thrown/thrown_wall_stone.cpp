/*
 * Lands a stone by the clock alone: after 0.94 seconds `update` starts the damage, shows the
 * impact and finishes. `getScreenPoint` works out the picture's place from the same elapsed time,
 * and changes nothing in the fight.
 */
#include "battle/thrown/thrown_wall_stone.h"

#include "battle/actions/skill_action_manager.h"
#include "battle/battle_manager.h"
#include "battle/seam/battle_effects.h"
#include "battle/units/unit.h"

namespace vh {
namespace {

constexpr float kFlightTime = 0.94f;
constexpr float kOffScreen = 50;

}  // namespace

void ThrownWallStone::start() {
    effects().startWallThrownEfect(*this);
}

void ThrownWallStone::update(float dt) {
    elapsed_ += dt;
    if (elapsed_ < kFlightTime) return;

    skills().startDamageSingleActionByHeroSpell(wall_, target_, kNoSpell, damage_);
    effects().startWallExplore(target_.getPosition(), 1);
    effects().shakeHard();
    finish(true);
}

ScreenPoint ThrownWallStone::getScreenPoint(ScreenPoint aim, float visibleWidth,
                                            float visibleHeight) const {
    const bool comesFromLeft = wall_.isLeft() != getBattleManager().isMirrored();
    const float startX = comesFromLeft ? -kOffScreen : visibleWidth + kOffScreen;

    // A short throw goes higher, but never off the top of the screen.
    const float distance = std::fabs(aim.x - startX);
    // With a view of 1000 by 600, a start at -50 and an aim at (450, 200), the distance is 500.
    // That gives 0.5 * 600 * 1.2 = 360, below the 400 left above the aim.
    const float height =
        std::min(visibleHeight - aim.y, (1 - distance / visibleWidth) * visibleHeight * 1.2f);

    const float progress = elapsed_ / kFlightTime;
    // The factor 4p(1 - p) is 0 at both ends and 1 halfway, so `height` is the peak above the aim.
    return {startX + (aim.x - startX) * progress, aim.y + height * 4 * progress * (1 - progress)};
}

}  // namespace vh

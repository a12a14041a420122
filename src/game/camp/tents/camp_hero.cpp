/*
 * Stands the hero at his place by the fire, or, after a lost fight, sends him there on a run from
 * inside the gate past the barracks and the smithy. `init` gives the route to the base class,
 * whose state callbacks then move him along it.
 */
#include "game/camp/tents/camp_hero.h"

#include "game/camp/folk/unit_out_manager.h"
#include "game/camp/ground/camp_page.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kRunStep = 4.5f;
constexpr Vec2 kInsideGate{132, 293};

}  // namespace

CampHero::CampHero(CampGround& ground, const ClassType* type, bool hasLostFight)
    : RenderUnitOut(ground, type, BeginPos::Hero), hasLostFight_(hasLostFight) {}

void CampHero::init() {
    using enum CampPage::Index;
    const Vec2 home = page(kArmy).getPosition() + UnitOutManager::Instance()->getPosition("hero");

    if (!hasLostFight_) {
        standsForever_ = true;
        setOff({home});
        return showStand();
    }

    const CampPage& smithy = page(kBlacksmith);
    standDuration_ = 0;
    setOff({kInsideGate, page(kBarracks).pointAt(0.5f, 0.3f), smithy.pointAt(0.4f, 0.3f),
            smithy.pointAt(0.57f, 0.3f), smithy.pointAt(1, randomFloat(0.2f, 0.4f)), home});
    showRun();
}

void CampHero::updateStandState(float) {
    if (hasStoodEnough()) showRun();
}

void CampHero::updateRunState(float) {
    stepToTarget(kRunStep);
}

void CampHero::toNextState() {
    // This is decided before he stands: at the end of the last leg he stays for good, and at
    // earlier points he runs on.
    standsForever_ = isOnLastLeg();
    showStand();
}

}  // namespace vh

/*
 * Moves the smith about and keeps his workbench in step with him. IdentifyManager decides what he
 * does: with work he goes to his spot and hammers, without it he stands and strolls. The overrides
 * here choose his next state, and each one that changes his animation switches the bench as well.
 */
#include "game/camp/smithy/black_smith_npc.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "config/class_type.h"
#include "game/camp/ground/bone_groups.h"
#include "game/camp/ground/camp_ground.h"
#include "game/heroes/model/identify_manager.h"
#include "game/player/model/local_server.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

// Counted from the same page point as the bench, which CampBlacksmith shifts by (-20, 0), so he
// works 180 to the right of it and 50 higher.
constexpr Vec2 kWorkSpotOffset{160, 50};
constexpr float kStrollShare = 0.44f;
/// This walk, counted from his last work, takes him by the bench.
constexpr int kWalkToBench = 5;
/// The show states up to this one build the smithy; those after it dress the smith.
constexpr int kLastSmithyState = 5;

bool hasWork() {
    return IdentifyManager::getInstance()->isIdentifying();
}

}  // namespace

// BlackSmithStuff

BlackSmithStuff::BlackSmithStuff(CampGround& ground, Vec2 position)
    : item_(ground.addItem(spine_camp_blacksmith_stuff, position, kStand)) {
    item_->setUniqueTag(kTag);
}

// BlackSmithUnit

bool BlackSmithUnit::init(BlackSmithStuff* bench) {
    if (!CampUnit::init(spine_camp_blacksmith, ClassType::blacksmith_none->id())) return false;

    bench_ = bench;
    for (const char* bone : {"bone27", "bone28"}) neverDrawBone(*getSkeleton(), bone);
    return true;
}

const ClassType* BlackSmithUnit::getClassType() const {
    return ClassType::blacksmith_none;
}

bool BlackSmithUnit::onClick() {
    if (!CampUnit::onClick()) return false;

    if (bench_) bench_->toStandState();
    return true;
}

// BlackSmithNPC

BlackSmithNPC::BlackSmithNPC(CampGround& ground, const CampPage& page, BlackSmithStuff& bench)
    : bench_(bench),
      workSpot_(page.pointAt(0.5f, 0.4f) + kWorkSpotOffset),
      strollWidth_(static_cast<int>(kStrollShare * page.getContentSize().width)) {
    unit_ = create<BlackSmithUnit>(&bench);
    unit_->setPostion(workSpot_);
    unit_->updateOrientation(true);
    ground.addUnit(unit_);

    if (hasWork()) {
        showIdentify();
    } else {
        // The bench was created in its standing state, so the base version is enough here.
        RenderCampUnit::showStand();
    }
}

void BlackSmithNPC::refresh() {
    const int state = LocalServer::Instance()->getSmithShowState();
    unit_->setVisible(state >= 1);

    // States 0 to 5 give look 1, state 6 gives 2 and state 8 gives 4.
    const int look = 1 + std::max(state - kLastSmithyState, 0);
    SkeletonFactory::chanageUnitByLevel(unit_->getSkeleton(), look);
}

void BlackSmithNPC::update(float dt) {
    RenderCampUnit::update(dt);

    // New work calls him back even in the middle of a stroll. Once his target is the work spot the
    // test fails, so he is not sent again each frame.
    if (hasWork() && getTarget().distanceTo(workSpot_) >= 1) headFor(workSpot_);
}

void BlackSmithNPC::showStand() {
    RenderCampUnit::showStand();
    bench_.toStandState();
}

void BlackSmithNPC::showPatrol() {
    RenderCampUnit::showPatrol();
    bench_.toStandState();
}

void BlackSmithNPC::showIdentify() {
    patrolCount_ = 0;
    unit_->updateOrientation(true);
    unit_->changePlayer(CampUnit::kIdentify);
    bench_.toIdentifyState();
}

void BlackSmithNPC::updateIdentifyState(float) {
    if (!hasWork()) showStand();
}

void BlackSmithNPC::toNextPatrol() {
    // Work sets the count to 0, so walks 1 to 4 are random and the fifth leads to the bench. From
    // the sixth on they are random again, as the test is for equality.
    if (++patrolCount_ == kWalkToBench) return headFor(workSpot_);

    headFor(workSpot_ + Vec2(randomInt(strollWidth_) - strollWidth_ / 2, -2));
}

void BlackSmithNPC::toNextState() {
    // Work begins only at the bench; anywhere else he stands until update sends him there.
    if (hasWork() && unit_->getPosition().distanceTo(workSpot_) < 1) return showIdentify();

    showStand();
}

}  // namespace vh

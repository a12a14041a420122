/*
 * Puts the smithy together from the building with its fire, the bench and the smith, and reveals
 * it in steps. The saved show state is read only in refresh, not in update, so refresh has to be
 * called whenever that state changes.
 */
#include "game/camp/smithy/camp_blacksmith.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "game/camp/ground/bone_groups.h"
#include "game/camp/ground/camp_ground.h"
#include "game/player/model/local_server.h"

namespace vh {

using namespace engine;

namespace {

constexpr Vec2 kCarOffset{0, 90};
constexpr Vec2 kBenchOffset{-20, 0};
constexpr Vec2 kFireOffset{25, -130};

constexpr int kSparkCount = 4;
constexpr int kSmokeCount = 5;

}  // namespace

// BlackSmithCar

BlackSmithCar::BlackSmithCar(CampGround& ground, Vec2 position)
    : car_(ground.addItem(spine_camp_blacksmith_car, position, AnimItem::kDefaultAni)),
      fire_(ground.addItem(spine_camp_torch, position + kFireOffset, AnimItem::kDefaultAni)) {
    // The forge's fire is a torch without its pole.
    neverDrawBone(*fire_->getSkeleton(), "bone1");
    // The fire sits 130 below the car's position, so it takes the car's z order, and the automatic
    // update is turned off to keep it.
    fire_->setUpdateZOrderEnabled(false);
    fire_->setZOrder(car_->getZOrder());
}

void BlackSmithCar::update(float dt) {
    car_->update(dt);
    fire_->update(dt);
}

void BlackSmithCar::refresh() {
    const int state = LocalServer::Instance()->getSmithShowState();
    Skeleton& smithy = *car_->getSkeleton();

    // State 1 shows none of these parts. State 3, for instance, shows part1, the sparks, the fire,
    // part2 and the smoke, but not part3 or part4.
    showBones(smithy, "part1", state > 1);
    showNumberedBones(smithy, "point", kSparkCount, state > 1);
    fire_->getSkeleton()->setVisible(state > 1);

    showBones(smithy, "part2", state > 2);
    showNumberedBones(smithy, "smoke", kSmokeCount, state > 2);

    showBones(smithy, "part3", state > 3);
    showBones(smithy, "part4", state > 4);
}

// CampBlacksmith

CampBlacksmith::CampBlacksmith(CampGround& ground, int page)
    : car_(ground, ground.getPage(page)->pointAt(0.5f, 0.5f) + kCarOffset),
      stuff_(ground, ground.getPage(page)->pointAt(0.5f, 0.4f) + kBenchOffset),
      npc_(ground, *ground.getPage(page), stuff_) {}

void CampBlacksmith::update(float dt) {
    car_.update(dt);
    npc_.update(dt);
    // Comes after the smith, so an animation he has just given the bench advances in the same
    // frame.
    stuff_.update(dt);
}

void CampBlacksmith::refresh() {
    npc_.refresh();
    car_.refresh();
}

}  // namespace vh

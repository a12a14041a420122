/*
 * Stands the pumpkin's car and the pumpkin himself on the salary page and keeps both in step with
 * the saved show state. `refresh` applies a changed state, and `update` passes the time on to
 * both.
 */
#include "game/camp/salary/camp_pumpkin.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "game/camp/ground/bone_groups.h"
#include "game/camp/ground/camp_ground.h"
#include "game/player/model/local_server.h"

namespace vh {

using namespace engine;

namespace {

constexpr Vec2 kCarOffset{0, 80};

/// Each part with the show state that brings it.
constexpr std::pair<const char*, int> kCarParts[] = {
    {"slot", 0},     {"tent1", 3},   {"tent2", 3},   {"chest", 4},
    {"pumpkin1", 5}, {"pumkin2", 5}, {"eyeball", 6}, {"car", 7},
};

}  // namespace

RenderPumpkinCar::RenderPumpkinCar(CampGround& ground, Vec2 position)
    : car_(ground.addItem(spine_sp_pumpkincar, position, AnimItem::kDefaultAni)) {
    // Everything is hidden first, so that `refresh` alone decides which of the listed parts
    // appear.
    car_->getSkeleton()->showAllBones(false);
    refresh();
}

void RenderPumpkinCar::refresh() {
    const int state = LocalServer::Instance()->getPumpkinShowState();
    // The parts add up: state 4 shows the slot, both tents and the chest, and hides the pumpkins,
    // the eyeball and the car.
    for (const auto& [bone, from] : kCarParts) showBones(*car_->getSkeleton(), bone, state >= from);
}

CampPumpkin::CampPumpkin(CampGround& ground, int page)
    : car_(ground, ground.getPage(page)->pointAt(0.5f, 0.5f) + kCarOffset),
      npc_(ground, *ground.getPage(page)) {}

void CampPumpkin::update(float dt) {
    npc_.update(dt);
    car_.update(dt);
}

void CampPumpkin::refresh() {
    npc_.refresh();
    car_.refresh();
}

}  // namespace vh

#include "game/camp/neighbours/neighbor_unit.h"

#include "assets/skeleton/skeleton.h"
#include "config/class_type.h"
#include "game/player/looks/unit_skeleton_factory.h"
#include "game/player/model/neighbor_data.h"
#include "ui/badges/player_name.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kPlateSpacing = 2;

}  // namespace

bool NeighborUnit::init(const NeighborData& neighbor) {
    const ClassType* type = neighbor.getHeroType();
    if (!type || !CampUnit::init(type)) return false;

    signature_ = neighbor.getSignature();
    UnitSkeletonFactory::updateHeroLook(getSkeleton(), type->toUnitType(),
                                        neighbor.getEquipPackData()->getSlots());
    addNamePlate(neighbor);
    return true;
}

void NeighborUnit::addNamePlate(const NeighborData& neighbor) {
    Node* plate = createNamePlate(neighbor.getUserName(), {.level = neighbor.getLevel(),
                                                           .levelFontSize = 20,
                                                           .showLevel = true,
                                                           .country = neighbor.getUserCountry()});
    plate->setPosition(getOverheadPoint());
    getSkeleton()->addChild(plate);
    plate_ = plate;
}

Rect NeighborUnit::getPlateBox() const {
    return plate_->getWorldBoundingBox();
}

void NeighborUnit::setPlateLift(int plates) {
    plateLift_ = plates;
    plate_->setPosition(getOverheadPoint() +
                        Vec2(0, plates * (plate_->getHeight() + kPlateSpacing)));
}

}  // namespace vh

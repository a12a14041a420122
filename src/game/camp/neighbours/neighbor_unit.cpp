#include "game/camp/neighbours/neighbor_unit.h"

#include <algorithm>

#include "assets/skeleton/skeleton.h"
#include "config/class_type.h"
#include "game/player/looks/unit_skeleton_factory.h"
#include "game/player/model/neighbor_data.h"
#include "ui/badges/player_name.h"
#include "ui/layout/ui_helper.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kPlateSpacing = 2;
// What the arrow keeps of the plate's bottom on either side: its own half and most of a corner.
constexpr float kArrowRoom = 20;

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
    arrow_ = getNamePlateArrow(*plate);
}

Rect NeighborUnit::getPlateBox() const {
    return plate_->getWorldBoundingBox();
}

void NeighborUnit::setPlateLift(int plates) {
    plateLift_ = plates;
    plate_->setPosition(getOverheadPoint() +
                        Vec2(0, plates * (plate_->getHeight() + kPlateSpacing)));
    keepPlateInWindow();
}

// A visitor at the window's edge keeps his name whole: the plate slides inwards, as far as its
// arrow can still point at his head from under it.
void NeighborUnit::keepPlateInWindow() {
    const Rect box = plate_->getWorldBoundingBox();
    const float window = UIHelper::getVisibleWidth();
    float slide = 0;
    if (box.minX() < 0) {
        slide = -box.minX();
    } else if (box.maxX() > window) {
        slide = window - box.maxX();
    }
    const float most = std::max(0.0f, box.size.width / 2 - kArrowRoom);
    slide = std::clamp(slide, -most, most);

    Node* skeleton = plate_->getParent();
    const Vec2 head = skeleton->convertToWorldSpace(plate_->getPosition());
    plate_->setPosition(skeleton->convertToNodeSpace(head + Vec2(slide, 0)));
    if (arrow_) arrow_->setPositionX(plate_->convertToNodeSpace(head).x);
}

}  // namespace vh

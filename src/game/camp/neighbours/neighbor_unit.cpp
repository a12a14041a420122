#include "game/camp/neighbours/neighbor_unit.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sprites/resource_data_helper.h"
#include "config/class_type.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/player/looks/unit_skeleton_factory.h"
#include "game/player/model/neighbor_data.h"
#include "ui/badges/player_name.h"

namespace vh {

using namespace engine;

namespace {

constexpr Rect kPlateInsets{16, 16, 1, 1};
constexpr Size kSmallestPlate{33, 42};
constexpr float kPlatePadding = 20;
constexpr float kArrowY = -5;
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
    PlayerName* name =
        PlayerName::create(neighbor.getUserName(), {.level = neighbor.getLevel(),
                                                    .levelFontSize = 20,
                                                    .showLevel = true,
                                                    .country = neighbor.getUserCountry()});
    const float width =
        std::max(kSmallestPlate.width, std::trunc(name->getWidth() + kPlatePadding));

    Node* plate = UIHelper::createBoard(image_ui_campheronamebg.name, kPlateInsets,
                                        {width, kSmallestPlate.height});
    UIHelper::addNodeAt(plate, name, Anchor::kCenter, 1);

    Sprite* arrow = ResourceDataHelper::createSpirte(image_ui_campheronamearrow);
    arrow->setPosition({width / 2, kArrowY});
    plate->addChild(arrow);

    plate->setAnchorPoint(Anchor::kBottom);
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
                        Vec2(0, plates * (kSmallestPlate.height + kPlateSpacing)));
}

}  // namespace vh

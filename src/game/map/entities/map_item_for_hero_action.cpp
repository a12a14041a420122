/*
 * Gives an entity the parts that the hero deals with: a halo, a skeleton, a sight scale, areas for
 * taps and a report to the missions. `init` looks up the render config of the type, which decides
 * on the halo and later supplies the sight scale. The skeleton comes afterwards, either handed
 * over ready-made or created from a record, and from then on it also determines where the foot is.
 */
#include "game/map/entities/map_item_for_hero_action.h"

#include "assets/looks/map_manual_configs.h"
#include "assets/skeleton/skeleton.h"
#include "game/map/entities/map_item_trimmings.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_geo.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_missions.h"

namespace vh {

using namespace engine;

namespace {

constexpr Vec2 kFigureAnchor(0.5f, 0.15f);
constexpr float kHaloHeight = 0.11f;
constexpr float kHitTiles = 0.3f;

}  // namespace

MapItemForHeroAction::MapItemForHeroAction() = default;
// Defined here because the unique_ptr needs the complete MapItemHalo to delete it, and the header
// only declares that class.
MapItemForHeroAction::~MapItemForHeroAction() = default;

bool MapItemForHeroAction::init(const MapItemType* type, const Rect& rect) {
    MapItemWithType::init(type, rect, true);

    // May be null; then there is no halo and the sight scale is 0.
    renderConfig_ = MapManualConfigs::sharedConfigs().getHeroActionRenderConfig(type);
    if (renderConfig_ && renderConfig_->hasHalo) {
        const bool friendly = !isEnemyOrCreep();
        // The other player's ring goes to whatever is friendly but not of the hero type.
        halo_ = std::make_unique<MapItemHalo>(
            *this, friendly, friendly && type != MapItemType::hero, kHaloHeight * rect.size.height);
        halo_->update(0.1f);
    }
    return true;
}

bool MapItemForHeroAction::initFromUnitSkeleton(const MapItemType* type, Skeleton* skeleton) {
    if (!skeleton) return false;

    // The rectangle starts at zero, so this leaves the node at half the skeleton's size; the
    // caller has to place it afterwards.
    init(type, {{}, skeleton->getSize()});
    setAnchorPoint(kFigureAnchor);

    skeleton_ = skeleton;
    // Puts the skeleton on the node's anchor, so the anchor must be set before this line.
    skeleton_->setPosition(getAnchorPointInPoints());
    skeleton_->enableShadowBone(false);
    addChild(skeleton_);
    return true;
}

bool MapItemForHeroAction::addSkeleton(const ResourceData& record) {
    skeleton_ = SkeletonFactory::sharedManager()->createSkeleton(record);
    if (!skeleton_) return false;

    skeleton_->setPosition(getInnerMidPoint());
    addChild(skeleton_);
    return true;
}

AnimationPlayer* MapItemForHeroAction::playLooping(std::string_view animation) {
    // Needs `skeleton_`, so `addSkeleton` or `initFromUnitSkeleton` must have succeeded. The
    // player is null if none could be made for that name.
    AnimationPlayer* player = skeleton_->createAnimationPlayer(animation, true);
    if (player) player->restart();
    return player;
}

void MapItemForHeroAction::update(float dt) {
    MapItemWithType::update(dt);
    if (halo_) halo_->update(dt);
}

float MapItemForHeroAction::getScale() const {
    return renderConfig_ ? renderConfig_->eyeShotRadius : 0;
}

float MapItemForHeroAction::getLandY() const {
    if (!skeleton_) return getPositionY();

    // The foot is first found in the node's own space, then carried to the board through anchor,
    // scale and position. A skeleton at 15 with its point at -5, an anchor at 15, scale 2 and
    // position 100 give (10 - 15) * 2 + 100 = 90.
    const float foot = skeleton_->getPositionY() + skeleton_->getGpPoint().y;
    return (foot - getAnchorPointInPoints().y) * getScaleY() + getPositionY();
}

bool MapItemForHeroAction::hitTest(Vec2 point) {
    if (getFaction() == MapFactionType::neutral || getFaction() == MapFactionType::self) {
        return false;
    }
    return getPosition().distanceTo(point) < MapHelper::getMapTileGridSize(kHitTiles);
}

Rect MapItemForHeroAction::getSelectRect() const {
    const Rect bounds = getBoundRect();
    // Half the margin comes off each side, so the centre stays put. With 0.15, a 100 by 80
    // rectangle moves in by 7.5 and 6 and becomes 85 by 68.
    return {bounds.origin + bounds.size.center() * selectMarginScale_,
            bounds.size * (1 - selectMarginScale_)};
}

Vec2 MapItemForHeroAction::getStepPoint() const {
    return MapData::instance().getGeo()->customToStrict(getBoundRect().center());
}

void MapItemForHeroAction::onHeroStop() {
    using enum MapTaskType;
    // One stop may count for three sorts of mission, so each is told, with the kind and the
    // object's own id.
    for (const MapTaskType type : {VisitObjectsOfType, VisitObject, VisitRepeatedly}) {
        reportMapMission(type, getItemType()->id(), getID());
    }
}

}  // namespace vh

/*
 * Places typed entities on the board and works out their bounds, foot and place on the road. The
 * answers come from the node's current position, anchor, size and scale, so they follow each move.
 * Road geometry comes from the shared MapData, which needs its MapGeo before any of that is asked
 * for.
 */
#include "game/map/entities/map_entity.h"

#include <algorithm>

#include "game/map/model/map_data.h"
#include "game/map/model/map_geo.h"

namespace vh {

using namespace engine;

bool MapItemWithType::init(const MapItemType* type, const Rect& rect, bool animated) {
    itemType_ = type;
    animated_ = animated;
    setAnchorPoint({0.5f, 0.5f});
    setPosition(rect.center());
    setContentSize(rect.size);
    return true;
}

void MapItemWithType::finish() {
    MapEntity::finish();
    removeFromParent();
}

std::string MapItemWithType::getItemTypeName() const {
    return itemType_->name();
}

bool MapItemWithType::isEnemyOrCreep() const {
    return getFaction() == MapFactionType::enemy || getFaction() == MapFactionType::creep;
}

// Width and height are scaled before the anchor offset is taken: 40 wide at scale 0.5, centred on
// x 100, spans 90 to 110.
Rect MapItemWithType::getBoundRect() const {
    const Size size(getWidth() * getScaleX(), getHeight() * getScaleY());
    const Vec2 anchor = getAnchorPoint();
    return {getPosition() - Vec2(size.width * anchor.x, size.height * anchor.y), size};
}

Vec2 MapItemWithType::getStrictLandPosition() const {
    return MapData::instance().getGeo()->customToStrict(getLandPosition());
}

// Only the height changes, and by the foot's error, so the gap between position and foot survives.
// With position 100, foot 90 and road 97 the entity moves to 107.
void MapItemWithType::adjustToPath() {
    const MapGeo& geo = *MapData::instance().getGeo();
    const float foot = std::min(getPositionY(), getLandY());
    const Vec2 onRoad = geo.bend(geo.adjustToPath({getPositionX(), foot}, true));
    setPositionY(getPositionY() + onRoad.y - foot);
}

}  // namespace vh

#pragma once

#include <string>

#include "config/map_item_type.h"
#include "engine/scene/node.h"
#include "util/object_counter.h"

namespace vh {

/// Anything on the world map's board that has a life of its own. None schedules itself: the board,
/// or the manager of the markers, calls `update`.
class MapEntity : public engine::Node {
public:
    /// Its owner drops it.
    virtual void finish() { isFinished_ = true; }

    virtual bool hitTest(engine::Vec2 /*point*/) { return false; }
    virtual void onClick() {}

    bool getIsFinished() const { return isFinished_; }
    void setIsFinished(bool finished) { isFinished_ = finished; }

    /// On screen and inside a sight circle. The board sets it every frame.
    bool getIsActive() const { return isActive_; }
    virtual void setIsActive(bool active) { isActive_ = active; }

    /// Off once it is defeated or spent: neither a tap nor the hero finds it then.
    bool getIsEnable() const { return isEnable_; }
    void setIsEnable(bool enable) { isEnable_ = enable; }

private:
    bool isFinished_ = false;
    bool isActive_ = false;
    bool isEnable_ = true;
};

/// An entity of a known kind, usually made from an object of the tile map.
class MapItemWithType : public MapEntity, public ObjectCounter<MapItemWithType, 10000> {
public:
    /// Centres it on `rect`. One that is not `animated` is neither ticked nor discovered.
    bool init(const MapItemType* type, const engine::Rect& rect, bool animated);

    /// Also leaves the board.
    void finish() override;

    /// The id of its object in the tile map.
    int getID() const { return id_; }
    virtual void setID(int id) { id_ = id; }

    const MapItemType* getItemType() const { return itemType_; }
    void setItemType(const MapItemType* type) { itemType_ = type; }
    std::string getItemTypeName() const;

    /// That of its kind, unless it was given another.
    const MapFactionType* getFaction() const { return faction_ ? faction_ : itemType_->faction(); }
    void setFaction(const MapFactionType* faction) { faction_ = faction; }
    virtual bool isEnemyOrCreep() const;

    bool isAnimated() const { return animated_; }
    void setAnimated(bool animated) { animated_ = animated; }

    // In board points.
    virtual engine::Rect getBoundRect() const;
    /// The height of its foot.
    virtual float getLandY() const { return getBoundRect().minY(); }
    engine::Vec2 getLandPosition() const { return {getPositionX(), getLandY()}; }
    engine::Vec2 getStrictLandPosition() const;

    /// In its own space.
    engine::Vec2 getInnerMidPoint() const { return getContentSize().center(); }

    /// Moves it up or down until its foot is on the road as that is drawn.
    void adjustToPath();

private:
    int id_ = 0;
    const MapItemType* itemType_ = MapItemType::unkown;
    const MapFactionType* faction_ = nullptr;
    bool animated_ = false;
};

}  // namespace vh

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/tilemap/tile_map.h"

namespace vh {

class EyeShotCover;
class MapCampBase;
class MapGround;
class MapInstantItemManager;
class MapItemForHeroAction;
class WarFog;

/// The drawing orders on the board that lie above those of `MapBoard::posy2ZOrder`.
namespace board_order {

/// Added to the order of a decoration of the "top" group.
inline constexpr int kCanopy = 10000;
inline constexpr int kFireFlies = 20000;
inline constexpr int kFog = 20001;
inline constexpr int kSightCover = 20002;
inline constexpr int kMarkers = 20003;

}  // namespace board_order

/// A tile map that knows which part of it the screen shows, its *window*, and keeps that near one
/// node. Its points are the map's pixels, from the bottom left.
class MapBoard : public engine::TileMap {
public:
    /// Null while no map is on screen.
    static inline WeakPtr<MapGround> _currentGround;

    // The window

    engine::Rect getWinRect() const;
    engine::Vec2 getWinCenter() const { return getWinRect().center(); }
    void setWinCenter(engine::Vec2 point);

    /// Brings the window back onto the map and near the followed node. True if it was there.
    virtual bool adjustWinPos();
    /// Moves the window along with the followed node when it leaves the window's middle, so that
    /// the menu at the screen's edges never covers it. For walks; a drag may still take the window
    /// away.
    void keepTargetInView();
    bool isMoving() const { return getNumberOfRunningActions() > 0; }

    using Node::setPosition;
    void setPosition(engine::Vec2 position) override;
    /// Within the limits of the application's settings.
    void setScale(float scale) override;

    // Children

    /// What stands lower is drawn over what stands higher.
    int posy2ZOrder(float y) const;

    // These wait for the end of the frame, so a child may call them while it is being updated.
    void asyncAddChild(Node* child);
    void asyncRemoveChild(Node* child);

    virtual void checkChildVisible(bool force) = 0;
    virtual MapItemForHeroAction* findItemByID(int id) const = 0;

    // What is on it

    const std::string& getMapID() const { return mapID_; }
    void setMapID(std::string id) { mapID_ = std::move(id); }

    /// The player's own; null on a map without one.
    MapCampBase* getCamp() const { return camp_; }
    void setCamp(MapCampBase* camp) { camp_ = camp; }
    engine::Vec2 getEnemyCampPos() const { return enemyCampPos_; }
    void setEnemyCampPos(engine::Vec2 point) { enemyCampPos_ = point; }

    // Null while the entities are being loaded; the first two also while the hero is being made.
    EyeShotCover* getEyeShotCover() const { return eyeShotCover_; }
    WarFog* getWarFog() const { return warFog_; }
    MapInstantItemManager* getInstantItemManager() const { return instantItems_.get(); }

protected:
    void setFollowTarget(Node* target) { followTarget_ = target; }
    void execAsyncRemove();
    void execAsyncAdd();

    EyeShotCover* eyeShotCover_ = nullptr;
    WarFog* warFog_ = nullptr;
    RefPtr<MapInstantItemManager> instantItems_;

private:
    void placeWindow(engine::Vec2 origin);
    engine::Vec2 pullTowardsTarget(const engine::Rect& window) const;

    std::string mapID_;
    MapCampBase* camp_ = nullptr;
    engine::Vec2 enemyCampPos_;
    Node* followTarget_ = nullptr;
    engine::Vec2 lastFollowed_;
    /// Which way the followed node last walked, across and up: -1, 0 or 1 each.
    std::pair<int, int> heading_;
    std::vector<RefPtr<Node>> pendingRemovals_;
    std::vector<RefPtr<Node>> pendingAdditions_;
};

}  // namespace vh

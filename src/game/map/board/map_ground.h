#pragma once

#include <array>
#include <memory>

#include "game/map/board/map_board.h"
#include "game/map/model/map_geo.h"
#include "game/map/model/map_stage.h"

namespace vh {

class MapFireFly;
class MapHero;
class MapItemWithType;
class MapLoader;
class Skeleton;

/// The board of the world map: the tile map with its entities, the hero, the fog and the markers.
/// It ticks what is in sight, hides what is off screen, and hands a tap to whoever wants it.
class MapGround : public MapBoard, public MapStage {
public:
    MapGround();
    ~MapGround() override;

    /// The tile map must be loaded.
    bool init(const std::string& tmxFile);

    MapHero* getMapHero() const { return hero_; }
    MapLoader& getLoader() const { return *loader_; }
    const std::string& getResourceFile() const { return resourceFile_; }

    /// Adds an entity at the drawing order of its foot.
    void addItem(MapItemWithType* item);
    /// A copy, so the entities may come and go while it is walked.
    std::vector<RefPtr<MapItemWithType>> getItems() const;

    /// The places that the navigation tool may lead to.
    void addNavigationTarget(MapItemWithType* item);
    const std::vector<RefPtr<MapItemWithType>>& getNavigationTargets() const {
        return navigationTargets_;
    }

    // Searches. Each gives the first match, or null.

    MapItemForHeroAction* findItemByID(int id) const override;
    /// An undefeated enemy at the point.
    MapItemForHeroAction* hitTestEnemy(engine::Vec2 point) const;
    /// The same, if the player can see it.
    MapItemForHeroAction* findTarget(engine::Vec2 point) const;
    /// What a tap there selects.
    MapItemForHeroAction* findSelected(engine::Vec2 point) const;
    /// Whether an enemy or a building stands on the tile.
    bool findAny(MapTile tile) const;

    // For the tools, which do not hurt camps

    std::vector<MapItemForHeroAction*> getSuperBombTarget() const;
    /// Random points, spread over the window.
    std::array<engine::Vec2, 6> getSuperBombPoint() const;
    void lightEnemy();
    void unlightEnemy();

    /// Shows what is in the window, and activates what of it is in a sight circle.
    void checkChildVisible(bool force) override;
    /// Discovers what the hero sees and, unless forced, collects what he stands on.
    void freshChildrenInSight(bool force);

    void onClick(engine::Vec2 point);
    /// Marks the way from the own camp to the enemy's.
    void creatArrow();

    bool adjustWinPos() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

    std::optional<engine::Vec2> getCampStartPosition() const override;
    engine::Vec2 getHeroPosition() const override;
    std::optional<HeroPose> getHeroPoseBefore(float seconds) const override;
    void setMapTouchEnabled(bool enabled) override;
    void disableObject(int objId) override;
    void showSuperCannonKill(int objId, const EnemyReward& reward) override;
    void playHeroLevelUp() override;
    void showPetKillNote(engine::Vec2 point, const std::string& text) override;

    void removeChild(Node* child, bool cleanUp = true) override;

protected:
    void attachChild(Node* child) override;

private:
    template <class Predicate>
    MapItemForHeroAction* findActor(Predicate matches) const;
    std::vector<MapItemForHeroAction*> findToolTargets() const;

    void addFireFlies();
    bool addFog();
    void centerOnArrival();
    void openSightCircles();
    void discover(MapItemWithType& item);

    std::string resourceFile_;
    std::unique_ptr<MapLoader> loader_;
    MapHero* hero_ = nullptr;
    std::vector<MapFireFly*> fireFlies_;

    // The children that are hidden while off screen, sorted out once as they arrive.
    std::vector<MapItemWithType*> items_;
    std::vector<Node*> sprites_;
    std::vector<Skeleton*> skeletons_;

    std::vector<RefPtr<MapItemWithType>> navigationTargets_;
    engine::Rect lastCulledWindow_;
};

}  // namespace vh

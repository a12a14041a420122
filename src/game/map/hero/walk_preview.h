#pragma once

#include "engine/base/geometry.h"

namespace vh {

class MapGeo;
class MapGround;
class MapHeroData;
class MapInstantItemManager;
class MapItemForHeroAction;
class WalkControler;
class WalkInfo;

/// Answers one tap: plans the walk, finds out how far the hero will get and what that costs, and
/// lays out the footprints, flags and boards that say so.
class WalkPreview {
public:
    /// `walk` receives the plan.
    WalkPreview(MapGround& ground, const MapGeo& geo, MapHeroData& hero, WalkInfo& walk);

    /// A tap just beside a road means the road.
    static engine::Vec2 snapToRoad(const MapGeo& geo, engine::Vec2 point);

    void show(engine::Vec2 point);

private:
    void select(engine::Vec2 point);
    void pathTest();
    /// Whether the walk ends there.
    bool meetsEnemyAt(engine::Vec2 point);
    void showFootPath(WalkControler wholeWalk);

    void showFlag();
    void showTappedEnemy(MapItemForHeroAction& enemy);
    void showEnemyInTheWay(MapItemForHeroAction& enemy);
    void showSelectedItem(MapItemForHeroAction& item);
    void showFlagAtDestination();

    MapGround& ground_;
    MapInstantItemManager& marks_;
    const MapGeo& geo_;
    MapHeroData& hero_;
    WalkInfo& walk_;
};

}  // namespace vh

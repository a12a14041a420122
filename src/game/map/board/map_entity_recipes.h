#pragma once

#include "engine/base/geometry.h"

namespace Json {
class Value;
}

namespace vh {

class MapItemType;
class MapItemWithType;
class ResourceData;
struct TmxObjInfo;

/// How one kind of tile-map object becomes an entity.
struct MapEntityRecipe {
    enum class Footing {
        /// Where the object is.
        Free,
        OnRoad,
        /// On the road, with a patch of bare earth under it.
        OnPatch,
    };

    const MapItemType* kind = nullptr;
    /// May give null, for no entity. The loader places it and gives it the object's id.
    MapItemWithType* (*make)(const TmxObjInfo&) = nullptr;
    Footing footing = Footing::OnPatch;
};

/// Null for a kind that is never placed. All pick-ups share one.
const MapEntityRecipe* findMapEntityRecipe(const MapItemType* kind);

// The entities that no kind stands for. Each may give null.
MapItemWithType* makeMapDecoration(const ResourceData& look, const engine::Rect& rect);
MapItemWithType* makeGroupBossAlly(const Json::Value& member);
MapItemWithType* makeAdsTreasure(const engine::Rect& rect, const Json::Value& treasure);

}  // namespace vh

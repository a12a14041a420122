#include "game/map/board/map_entity_recipes.h"

#include <algorithm>
#include <vector>

#include "assets/loading/tmx_objects.h"
#include "game/map/entities/map_entity.h"

namespace vh {
namespace {

using Kind = MapItemType;
using enum MapEntityRecipe::Footing;

/// For an entity that needs nothing but its place.
template <class Entity>
MapItemWithType* make(const TmxObjInfo& object) {
    return engine::create<Entity>(object.rect);
}

const std::vector<MapEntityRecipe>& recipes() {
    static const std::vector<MapEntityRecipe> kRecipes = {
        // TODO(map): a line {Kind::barrack, make<MapBarrack>, OnPatch} for each of these:
        // OnPatch: camp and enemycamp (fallen: defeated or, in a league war, lost), creep,
        //   teleporter, barrack, pumpkin_store, lighthouse, random_gate, pumpkin_task (with the
        //   properties "taskType" and "taskId").
        // OnRoad: npc_hero, mirror, restzone, information, and random_box for all pick-ups.
        // Free: league_war_spell1, league_war_spell2.
    };
    return kRecipes;
}

}  // namespace

const MapEntityRecipe* findMapEntityRecipe(const MapItemType* kind) {
    if (kind && kind->kind() == Kind::Kind::Pickup) kind = Kind::random_box;

    const auto found = std::ranges::find(recipes(), kind, &MapEntityRecipe::kind);
    return found == recipes().end() ? nullptr : &*found;
}

MapItemWithType* makeMapDecoration(const ResourceData& /*look*/, const engine::Rect& /*rect*/) {
    // TODO(map): MapStaticItem(look, rect).
    return nullptr;
}

MapItemWithType* makeGroupBossAlly(const Json::Value& /*member*/) {
    // TODO(map): MapNPC(member).
    return nullptr;
}

MapItemWithType* makeAdsTreasure(const engine::Rect& /*rect*/, const Json::Value& /*treasure*/) {
    // TODO(map): MapPickUpItem(pickup_luckbox, rect, MapUnitsData::kAdsBoxId), setluckBoxData.
    return nullptr;
}

}  // namespace vh

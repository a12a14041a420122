/*
 * Turns tile-map objects into entities through a table that pairs a kind with a maker function and
 * a footing. MapLoader looks up a recipe by kind, calls its maker with the object, then does the
 * placing itself, so nothing here adds to the board. The makers read the state of the running map,
 * such as defeats, health and league war records, so that data must be loaded before the first
 * object is made. Decorations, group boss allies and the treasure box have no kind to look up and
 * come from the free functions at the end.
 */
#include "game/map/board/map_entity_recipes.h"

#include <algorithm>
#include <vector>

#include "assets/loading/tmx_objects.h"
#include "config/table_util.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/map/buildings/map_camp.h"
#include "game/map/buildings/map_league_spell.h"
#include "game/map/buildings/map_light.h"
#include "game/map/buildings/map_random_tele.h"
#include "game/map/buildings/map_rest.h"
#include "game/map/buildings/map_services.h"
#include "game/map/buildings/map_teleporter.h"
#include "game/map/enemies/map_creep.h"
#include "game/map/enemies/map_npc.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_units_data.h"
#include "game/map/pickups/map_luck_box.h"
#include "game/map/scenery/map_static_item.h"

namespace vh {
namespace {

using Kind = MapItemType;
using enum MapEntityRecipe::Footing;

/// For an entity that needs nothing but its place.
template <class Entity>
MapItemWithType* make(const TmxObjInfo& object) {
    return engine::create<Entity>(object.rect);
}

// Dereferences the units data unchecked; MapLoader::loadFromFile gives up before it reads any
// object if that data is null.
bool isDefeated(const TmxObjInfo& object) {
    return MapData::instance().getUnitsData()->isDefeated(object.objectId);
}

int healthOf(const TmxObjInfo& object) {
    return MapData::instance().tables().getEnemyHealth(object.objectId);
}

/// It takes a second attack, unless the first has won every star.
bool isLostInLeagueWar(const TmxObjInfo& object) {
    constexpr int kAllStars = 3;

    // A camp without a record counts as still standing. One attack with 2 stars leaves it
    // standing, one with 3 stars takes it, and a second attack takes it whatever the stars.
    const auto camp = LeagueWarDataManage::sharedManager()->getLeagueMapItemData(object.objectId);
    return camp &&
           (camp->defenceCount > 1 || (camp->defenceCount == 1 && camp->defenceStars == kAllStars));
}

MapItemWithType* makeCamp(const TmxObjInfo& object) {
    const bool isEnemy = Kind::Get(object.unitType) == Kind::enemycamp;
    // In a league war the outcome comes from the attack records alone, and the units data is not
    // asked.
    const bool isFallen =
        MapHelper::isLeagueWarMap() ? isLostInLeagueWar(object) : isDefeated(object);
    return engine::create<MapCamp>(object.rect, isEnemy, isFallen);
}

MapItemWithType* makeCreep(const TmxObjInfo& object) {
    return engine::create<MapCreep>(object.rect, object.facesLeft, isDefeated(object),
                                    object.objectId, healthOf(object));
}

MapItemWithType* makeEnemyHero(const TmxObjInfo& object) {
    return engine::create<MapNPC>(object.rect, object.objectId, healthOf(object));
}

MapItemWithType* makeTask(const TmxObjInfo& object) {
    // Properties are text; atoi gives 0 for text that does not begin with a number, so a malformed
    // entry does not stop the loading.
    const auto number = [&](const char* key) {
        return std::atoi(entryOr(object.properties, key).c_str());
    };
    return engine::create<MapPumpkinTask>(object.rect, number("taskType"), number("taskId"));
}

MapItemWithType* makePickUp(const TmxObjInfo& object) {
    // The kind is read from the object again because all pick-ups arrive here through the single
    // random_box recipe, which does not say which of them it is.
    const Kind* kind = Kind::Get(object.unitType);
    if (kind == Kind::pickup_luckbox)
        return makeAdsTreasure(object.rect, MapHelper::_adsBoxJsonData);
    return engine::create<MapPickUpItem>(kind, object.rect, object.objectId);
}

MapItemWithType* makeLeagueFlag(const TmxObjInfo& object) {
    return engine::create<MapLeagueSpell>(object.rect, object.objectId);
}

const std::vector<MapEntityRecipe>& recipes() {
    // Built at the first call and not changed afterwards, so the pointers that findMapEntityRecipe
    // gives out stay valid for the rest of the run.
    static const std::vector<MapEntityRecipe> kRecipes = {
        {Kind::camp, makeCamp, OnPatch},
        {Kind::enemycamp, makeCamp, OnPatch},
        {Kind::creep, makeCreep, OnPatch},
        {Kind::teleporter, make<MapTeleporter>, OnPatch},
        {Kind::barrack, make<MapBarrack>, OnPatch},
        {Kind::pumpkin_store, make<MapPumpkinShop>, OnPatch},
        {Kind::pumpkin_task, makeTask, OnPatch},
        {Kind::lighthouse, make<MapLight>, OnPatch},
        {Kind::random_gate, make<MapRandomTele>, OnPatch},
        {Kind::npc_hero, makeEnemyHero, OnRoad},
        {Kind::mirror, make<MapChangeEquip>, OnRoad},
        {Kind::restzone, make<MapRest>, OnRoad},
        {Kind::information, make<MapBossrushBoard>, OnRoad},
        {Kind::random_box, makePickUp, OnRoad},
        {Kind::league_war_spell1, makeLeagueFlag, Free},
        {Kind::league_war_spell2, makeLeagueFlag, Free},
    };
    return kRecipes;
}

}  // namespace

const MapEntityRecipe* findMapEntityRecipe(const MapItemType* kind) {
    // Folds every pick-up onto the one table entry. A null kind passes through and matches no
    // entry, so the result is null.
    if (kind && kind->kind() == Kind::Kind::Pickup) kind = Kind::random_box;

    const auto found = std::ranges::find(recipes(), kind, &MapEntityRecipe::kind);
    return found == recipes().end() ? nullptr : &*found;
}

MapItemWithType* makeMapDecoration(const ResourceData& look, const engine::Rect& rect) {
    return engine::create<MapStaticItem>(look, rect);
}

MapItemWithType* makeGroupBossAlly(const Json::Value& member) {
    return engine::create<MapNPC>(member);
}

MapItemWithType* makeAdsTreasure(const engine::Rect& rect, const Json::Value& treasure) {
    return engine::create<MapLuckBox>(rect, treasure);
}

}  // namespace vh

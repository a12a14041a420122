/*
 * Fills a MapGround from a tile-map file: first the geometry and the saved state, then the road
 * flags, then the objects one by one. Each object becomes a decoration, an entity made by its
 * recipe, or a plain picture, and camps, creeps and enemy heroes get extra steps that depend on
 * what has been defeated and on the type of map. Most entities pass through place, which fixes the
 * order of snapping to the road, adding and numbering. The treasure box is the exception in time:
 * it is dropped later, onto a board that is already running.
 */
#include "game/map/board/map_loader.h"

#include "assets/catalogue/catalogue.h"
#include "assets/loading/tmx_resource_unit.h"
#include "assets/looks/map_manual_configs.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "game/league/model/league_map_item_data.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/map/board/map_entity_recipes.h"
#include "game/map/board/map_ground.h"
#include "game/map/entities/map_camp_base.h"
#include "game/map/fog/war_fog.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_units_data.h"
#include "game/map/model/war_fog_data.h"
#include "game/map/scene/map_layer.h"
#include "game/player/model/data_manager.h"
#include "util/json_util.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kAllySight = 250;

constexpr float kTreasureSightTime = 4;
constexpr float kTreasureSight = 700;
constexpr Rect kTreasureInTile(35, 70, 70, 70);

bool isDefeated(const TmxObjInfo& object) {
    return MapData::instance().getUnitsData()->isDefeated(object.objectId);
}

bool isOnGroupBossMap() {
    return MapHelper::fightingID == MapHelper::kMapGroupBossTag;
}

// The middle of the lower edge: a rectangle at (100, 200) of 60 by 80 has its foot at (130, 200).
Vec2 footOf(const Rect& rect) {
    return {rect.center().x, rect.minY()};
}

Node* makeNamePlate(const std::string& name) {
    auto* label = create<TtfLabel>(name, "Arial", 18);
    auto* plate = NineSlice::createWithFrameName("ui_nameNpc", {17, 14, 1, 1});
    // The plate is sized from the finished label, with 10 to spare at each side and 5 above and
    // below: a label of 90 by 20 gets a plate of 110 by 30.
    plate->setContentSize({label->getWidth() + 20, label->getHeight() + 10});
    label->setPosition(plate->getContentSize().center());
    plate->addChild(label);

    Sprite* arrow = Sprite::createWithFrameName("ui_arrow_npc");
    arrow->setPosition(plate->getWidth() / 2, arrow->getHeight() / 2 - 10);
    plate->addChild(arrow, -1);
    return plate;
}

}  // namespace

// The order matters. The geometry needs the sizes that the tile map's init sets, the road flags
// are written into that geometry, and the objects come last because placing them reads both the
// flags and the saved defeats. Any failure before the objects returns false with none of them
// placed.
bool MapLoader::loadFromFile(const std::string& tmxName) {
    const TmxResourceUnit* unit = TmxResourceUnit::find(tmxName);
    if (!unit || !unit->getMapInfo() || !ground_.TileMap::init(unit->getMapInfo())) return false;

    ground_.setMapID(ground_.getInfo().mapId);
    MapData& map = MapData::instance();
    map.initGeo(ground_.getMapSize(), ground_.getTileSize(), ground_.getContentSize());
    map.loadFromFile();
    if (!map.getUnitsData() || !map.getFogData() || !initPathinfo("path")) return false;

    initObjectLayer(*unit);
    return true;
}

bool MapLoader::initPathinfo(std::string_view layerName) {
    const TmxInfo& info = ground_.getInfo();
    const TmxLayer* layer = info.findLayer(layerName);
    if (!layer) return false;

    MapGeo& geo = *MapData::instance().getGeo();
    for (int row = 0; row < info.rows; ++row) {
        for (int x = 0; x < info.columns; ++x) {
            const std::string letters = info.tileProperty(layer->gidAt(x, row), "pathinfo");
            // The file counts rows from the top and the geometry from the bottom, so with 20 rows
            // the file's row 0 is stored as row 19.
            geo.setPathFlag(x, info.rows - 1 - row, TilePathFlag(letters));
        }
    }
    return true;
}

void MapLoader::initObjectLayer(const TmxResourceUnit& unit) {
    // Loading defeated enemies adds pet kills again, so those of the previous load must go first
    // or they would pile up.
    MapHelper::clearPetKills();
    for (const TmxObjInfo& object : unit.getObjects()) loadObject(object);
    for (const TmxObjInfo& object : unit.getTopObjects()) {
        // Objects of the top group are drawn as pictures only; one without a picture is skipped,
        // and none becomes an entity.
        if (object.gid != 0) loadSpiteFromGid(object, true);
    }
    if (isOnGroupBossMap()) loadGroupBossAllies();
}

// A decoration look is tried first and wins over a kind of the same name. A type that is neither
// falls back to its tile picture, and with no picture either it leaves no trace.
void MapLoader::loadObject(const TmxObjInfo& object) {
    const MapManualConfigs& looks = MapManualConfigs::sharedConfigs();
    if (const ResourceData* look = looks.getStaticItemResourceData(object.unitType)) {
        if (MapItemWithType* item = makeMapDecoration(*look, object.rect)) ground_.addItem(item);
        return;
    }

    const MapItemType* kind = MapItemType::Get(object.unitType);
    if (!kind) {
        if (object.gid != 0) loadSpiteFromGid(object, false);
        return;
    }

    if (kind == MapItemType::camp) return loadCamp(object, false);
    if (kind == MapItemType::enemycamp) return loadCamp(object, true);
    if (kind == MapItemType::creep) return loadCreep(object);
    if (kind == MapItemType::npc_hero) return loadNpcHero(object);
    // A pick-up that was already taken is not placed again.
    if (kind->kind() == MapItemType::Kind::Pickup && isDefeated(object)) return;

    MapItemWithType* item = place(object);
    if (item && (kind == MapItemType::task_aim || kind == MapItemType::random_gate)) {
        ground_.addNavigationTarget(item);
    }
}

// Returns null when the kind has no recipe or the maker gives nothing, so callers must check.
MapItemWithType* MapLoader::place(const TmxObjInfo& object) {
    using enum MapEntityRecipe::Footing;

    const MapEntityRecipe* recipe = findMapEntityRecipe(MapItemType::Get(object.unitType));
    MapItemWithType* item = recipe ? recipe->make(object) : nullptr;
    if (!item) return nullptr;

    // Snapping comes before adding, because addItem takes the drawing order from where the entity
    // stands at that moment. The patch follows, so that it lies under the final place and not the
    // one in the file.
    if (recipe->footing != Free) item->adjustToPath();
    ground_.addItem(item);
    if (recipe->footing == OnPatch) addLand(item->getBoundRect(), false);
    // The id is set last. Code that looks up records by getID, as loadLeagueWarCamp does, must run
    // after this.
    item->setID(object.objectId);
    return item;
}

// Scenery

void MapLoader::loadSpiteFromGid(const TmxObjInfo& object, bool top) {
    const TmxTileset* tileset = ground_.getInfo().tilesetForGid(object.gid);
    if (!tileset) return;

    const std::string& file = tileset->imageFile;
    const Vec2 position = object.rect.origin;
    // Frames go by the bare file name: "a/b/tree.png" gives "tree.png". With no slash the search
    // yields npos, which wraps to 0 when 1 is added, and the whole name is used.
    Sprite* sprite = Sprite::createWithFrameName(file.substr(file.find_last_of("/\\") + 1));
    // Anchored at the lower left, the corner that the object's position refers to.
    sprite->setAnchorPoint({});
    sprite->setFlipX(object.flippedX);
    sprite->setPosition(position);
    ground_.addChild(sprite, ground_.posy2ZOrder(position.y) + (top ? board_order::kCanopy : 0));
}

void MapLoader::addLand(const Rect& rect, bool centred) {
    Sprite* patch = ResourceDataHelper::createSpirte(image_bigmap_ground);
    patch->setAnchorPoint({0.5f, centred ? 0.5f : 0.1f});
    patch->setPosition(footOf(rect));
    // Ordered by the upper edge, which puts the patch behind the entity: for a rectangle from 200
    // to 280 the patch is sorted as if it stood at 280, farther back than a foot at 200.
    ground_.addChild(patch, ground_.posy2ZOrder(rect.maxY()));
}

Sprite* MapLoader::addStandingSprite(const ImageData& image, Vec2 foot) {
    Sprite* sprite = ResourceDataHelper::createSpirte(image);
    sprite->setAnchorPoint({0.5f, 0});
    sprite->setPosition(foot);
    ground_.addChild(sprite, ground_.posy2ZOrder(foot.y));
    return sprite;
}

// Camps

void MapLoader::loadCamp(const TmxObjInfo& object, bool enemy) {
    // A null result from place also ends here, since the cast of null is null.
    auto* camp = dynamic_cast<MapCampBase*>(place(object));
    if (!camp) return;
    // The league war check comes first, because there the owner decides whose camp it is and the
    // kind in the file is not enough.
    if (MapHelper::isLeagueWarMap()) return loadLeagueWarCamp(*camp, enemy);
    if (!enemy) return markOwnCamp(*camp);

    MapData::instance().getUnitsData()->addEnemyCamp(object.objectId, isDefeated(object));
    markEnemyCamp(*camp);
    camp->showBoss();
}

void MapLoader::loadLeagueWarCamp(MapCampBase& camp, bool enemy) {
    const auto record = LeagueWarDataManage::sharedManager()->getLeagueMapItemData(camp.getID());
    // No record means owner 0, which is treated like an unowned camp: it is locked.
    const int owner = record ? record->playerId : 0;

    camp.setIsEnable(true);
    if (owner < 1) {
        camp.initLockCamp();
        camp.setLeagueWarLock(true);
    }

    // Even a camp of the own kind is treated as hostile when its record names another player.
    if (enemy || owner != player().getPlayerId()) {
        // Walks lead past the camps of a league war, which all stand on the roads.
        camp.setFaction(MapFactionType::neutral);
        markEnemyCamp(camp);
    } else {
        markOwnCamp(camp);
    }
    camp.showLeagueWarBriefBoard();
}

void MapLoader::markEnemyCamp(MapCampBase& camp) {
    // With several enemy camps the last one loaded sets this position, while each of them becomes
    // a navigation target.
    ground_.setEnemyCampPos(camp.getPosition());
    ground_.addNavigationTarget(&camp);
}

void MapLoader::markOwnCamp(MapCampBase& camp) {
    using enum WalkDirection;

    const MapGeo& geo = *MapData::instance().getGeo();
    const Vec2 center = geo.getTileCenter(camp.getPosition());
    ground_.setCamp(&camp);
    // The camp's own tile is the fallback for when no neighbouring road leads in.
    camp.setHeroInitPos(center);

    // The hero starts on the last neighbour whose road leads into the camp.
    for (const WalkDirection inwards : {Up, Down, Left, Right}) {
        // The neighbour lies opposite to the direction of walking. With tiles 100 wide and the
        // camp centred at (450, 360), walking right into it starts from (350, 360), and that
        // tile's flags must lead right.
        const Vec2 step = unitVector(inwards);
        const Vec2 neighbour =
            center - Vec2(step.x * geo.getTileSize().width, step.y * geo.getTileSize().height);
        if (geo.getPathFlagAt(neighbour).leads(inwards)) camp.setHeroInitPos(neighbour);
    }
}

// Enemies

void MapLoader::loadCreep(const TmxObjInfo& object) {
    place(object);
    if (isDefeated(object)) addPetKillerBoard(object);
}

// Three cases: a standing hero is placed as usual, one defeated earlier is replaced by a board or
// a tomb, and the one from the last fight is placed once more even if defeated.
void MapLoader::loadNpcHero(const TmxObjInfo& object) {
    MapData& map = MapData::instance();
    const bool justFought = object.objectId == map.lastFoughtId;

    if (isDefeated(object) && !justFought) {
        const Rect& rect = object.rect;
        // Only the group boss map shows a tomb with the name; the pet's board is tried on every
        // map.
        if (isOnGroupBossMap()) {
            addFallenHero(object.objectId, footOf(rect), {rect.center().x, rect.maxY()});
        }
        return addPetKillerBoard(object);
    }

    auto* npc = dynamic_cast<MapItemForHeroAction*>(place(object));
    if (!npc || !justFought) return;

    // He is back only to die, at the end of the entry sequence.
    npc->setIsEnable(false);
    map.foughtEntity = npc;
    // Cleared so that the next load no longer treats this hero as just fought and shows his defeat
    // the ordinary way.
    map.lastFoughtId = -1;
}

void MapLoader::addFallenHero(int objId, Vec2 foot, Vec2 namePoint) {
    const Json::Value& hero = MapTables::entry(MapData::instance().tables().mapEnemy, objId);
    const Sprite* tomb = addStandingSprite(image_bigmap_tomb, foot);

    Node* plate = makeNamePlate(JsonUtil::getString(hero, "hero_name"));
    plate->setPosition(namePoint);
    // The plate hangs higher than the tomb but takes its drawing order; an order from its own
    // height would put it behind things that stand just in back of the tomb.
    ground_.addChild(plate, tomb->getZOrder());
}

void MapLoader::addPetKillerBoard(const TmxObjInfo& object) {
    const std::optional<PetKiller> killer = MapHelper::getPetKillerIcon(object.objectId);
    // Without a recorded pet, or with one that has no icon, neither the board nor the kill entry
    // is made.
    if (!killer || killer->iconFile.empty()) return;

    Sprite* board = addStandingSprite(image_petBoard, footOf(object.rect));
    Sprite* icon = Sprite::createWithFrameName(killer->iconFile);
    icon->setScale(0.5f);
    icon->setPosition(board->getContentSize().center() + Vec2(0, 10));
    board->addChild(icon);
    MapHelper::addPetKill(object.rect.center(), *killer);
}

void MapLoader::loadGroupBossAllies() {
    MapData& map = MapData::instance();
    for (const Json::Value& member : JsonUtil::elements(map.tables().allyStates)) {
        MapItemWithType* ally = makeGroupBossAlly(member);
        if (!ally) continue;

        // The sight is opened in the fog data, as the fog layer itself is created only after
        // loading. It is centred on the ally's position before snapping to the road.
        map.getFogData()->spread(ally->getPosition(), kAllySight);
        ally->adjustToPath();
        ground_.addItem(ally);
    }
}

// The advertisement treasure

Rect MapLoader::randomAdsDropRect() const {
    const MapGeo& geo = *MapData::instance().getGeo();
    const Size tile = geo.getTileSize();
    const Vec2 hero = ground_.getHeroPosition();
    // With tiles of 100 by 80 the reach is min(160, 400) = 160. Seen from a tile's centre that
    // takes in the direct neighbours and the diagonal ones, about 128 away, but not the tile two
    // across at 200.
    const float reach = std::min(2 * tile.height, 4 * tile.width);

    std::vector<Vec2> corners;
    for (int index = 0; index < geo.getTileCount(); ++index) {
        const Vec2 center = geo.map2point(index);
        if (geo.getPathFlag(index).isWalkable() && center.distanceTo(hero) < reach &&
            !ground_.findAny(geo.points2map(center))) {
            corners.push_back(center - tile.center());
        }
    }

    // When no nearby road tile is free, the box drops at the hero's own position.
    if (corners.empty()) return {hero, kTreasureInTile.size};
    const Vec2 corner = corners[randomInt(static_cast<int>(corners.size()))];
    // The box sits at a fixed offset inside its tile: a tile corner at (700, 560) gives a
    // rectangle of 70 by 70 at (735, 630).
    return {corner + kTreasureInTile.origin, kTreasureInTile.size};
}

// Needs a ground whose init has finished, since it uses the fog layer and the hero's position.
void MapLoader::addAdsTreasure(const Json::Value& treasure) {
    MapItemWithType* box = makeAdsTreasure(randomAdsDropRect(), treasure);
    // Checked before anything else changes: if the box is missing, nobody would turn the map's
    // touch on again.
    if (!box) return;

    MapData::instance().sync();
    ground_.getWarFog()->scopeSpread(ground_.getWinCenter(), kTreasureSightTime, kTreasureSight);

    // The box gives the map back to the player once it has landed.
    if (MapLayer* layer = MapLayer::_currentInstance.get()) {
        layer->setMapTouchEnabled(false);
        layer->fadeMenuOut();
    }
    box->adjustToPath();
    ground_.addItem(box);
}

}  // namespace vh

/*
 * Builds the scrolling land of the overview from a tile map file and manages the map entries on
 * it. init loads the file; createContent then makes an entry for each listed map, adds the file's
 * pictures, which give the entries their places, lights the roads and creates the button last.
 * Entries are kept in items_ and road dots by name in dots_, and the later calls work through
 * these two. The number of used tickets in two captions is refreshed on a schedule.
 */
#include "game/map_ui/overview/outline_content.h"

#include <algorithm>

#include "engine/scene/director.h"
#include "engine/sprites/sprite.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map_ui/overview/outline_button.h"
#include "game/map_ui/overview/outline_item.h"
#include "game/map_ui/overview/outline_map.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/map_entries.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr const char* kFile = "maps/minimap.tmx";
constexpr std::string_view kDotGroup = "objects1";

// Above the file's pictures, whose orders count down from 40000 at most.
constexpr int kItemOrder = 50000;
constexpr int kFirstItemTag = 2000;

bool hasEntry(const MapUnit& map) {
    if (map.id == MapHelper::kLeagueWarTag) return player().getHasLeagueWar();
    return map.id != MapHelper::kMapPvpTag && map.id != MapHelper::kMapGroupBossTag;
}

}  // namespace

std::string getFileNameFromPath(const std::string& path) {
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

void PerformanceTiledMap::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;

    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    // Brings the window into the map's own space, so that the children's boxes can be compared as
    // they are. If the map is shifted 300 to the left, a window 800 wide covers 300 to 1100 here.
    const Rect window = toWorld.inverted().apply(Rect({}, Director::get().getWinSize()));

    sortChildren();
    for (Node* child : getChildren()) {
        // A child whose own box lies outside is skipped with everything it holds.
        if (window.intersects(child->getBoundingBox())) child->visit(renderer, toWorld);
    }
}

// Building

bool OutlineContent::init(OutlineMap* view) {
    view_ = view;
    if (!TileMap::init(kFile)) return false;

    // Until createContent has run there are no entries, and updateBiwu finds nothing to change.
    schedule("entries", {this, &OutlineContent::updateBiwu}, 1);
    return true;
}

void OutlineContent::createContent() {
    for (TileLayer* layer : getLayers()) layer->setTextureFilter(TextureFilter::Linear);

    // The entries must exist before the objects are loaded, because placeItem looks for them by
    // name.
    createPath();
    loadObject("objects3", 20000);
    loadObject("objects2", 30000);
    // The roads need the dots that this group fills in, so they are lit only if loading did not
    // stop early.
    if (loadObject(kDotGroup, 40000)) {
        for (const OutlineItem* item : items_) {
            const int parentId = MapHelper::getMapUnit(item->getMapId()).ptID;
            // An entry that is open lights the roads that start at its parent; a ptID below 1
            // means there is no parent.
            if (item->getState() != MapState::Locked && parentId >= 1) {
                lightRoadsFrom(MapHelper::getMapUnit(parentId).name);
            }
        }
    }

    updateBiwu();
    button_ = OutlineButton::create(this);
}

void OutlineContent::createPath() {
    for (const auto& [id, map] : MapHelper::_mapconf) {
        if (hasEntry(map)) attachItem(map);
    }
}

void OutlineContent::attachItem(const MapUnit& map) {
    OutlineItem* item = OutlineItem::create(this, map);
    // It shows once the file has given it a place.
    item->setVisible(false);
    addChild(item, kItemOrder, kFirstItemTag + map.id);
    items_.push_back(item);
    if (map.id != MapHelper::fightingID) return;

    // The view's fight item is what winForThisMap captures later.
    view_->setFightItem(item);
    if (MapData::instance().getMapValid()) item->fight();
    item->setFirstClear(item->getState() != MapState::Cleared);
}

bool OutlineContent::loadObject(std::string_view groupName, int baseOrder) {
    const TmxObjectGroup* group = getInfo().findObjectGroup(groupName);
    if (!group) return true;

    for (const TmxObject& object : group->objects) {
        // An object with gid 0 has no picture.
        if (object.gid == 0) continue;

        const TmxTileset* tileset = getInfo().tilesetForGid(object.gid);
        if (!tileset) return false;

        // What lies lower covers what lies higher.
        Sprite* picture = Sprite::createWithFrameName(getFileNameFromPath(tileset->imageFile));
        picture->setAnchorPoint(Anchor::kBottomLeft);
        picture->setPosition(object.rect.origin);
        // With a base of 40000, a picture at y 500 gets 39500 and one at y 120 gets 39880, so the
        // lower one is drawn on top.
        addChild(picture, baseOrder - static_cast<int>(object.rect.minY()));

        // In this group an underscore marks a road's dot; any other name is that of the map whose
        // entry stands here.
        if (groupName == kDotGroup && object.name.find('_') != std::string::npos) {
            dots_[object.name] = picture;
        } else if (!object.name.empty()) {
            placeItem(object.name, picture->getBoundingBox().center());
        }
    }
    return true;
}

void OutlineContent::placeItem(const std::string& mapName, Vec2 position) {
    // An entry whose map name never turns up in the file stays hidden, and checkClick passes over
    // it.
    for (OutlineItem* item : items_) {
        if (item->getMapName() != mapName) continue;

        item->setPosition(position);
        item->setVisible(true);
        item->addCaption();
    }
}

// Roads

bool OutlineContent::lightPoint(const std::string& name) {
    // Searching with find keeps a missing name from being added to dots_ with a null sprite.
    const auto dot = dots_.find(name);
    if (dot == dots_.end()) return false;

    dot->second->setSpriteFrame("minimap_point2.png");
    return true;
}

void OutlineContent::lightRoadsFrom(const std::string& mapName) {
    for (int branch = 0; branch < OutlineMap::kBranches; ++branch) {
        // Dots are numbered from 1 without gaps: for map 12 and branch 0 the names are 12_0_1,
        // 12_0_2 and so on, and the first one missing ends the branch.
        int dot = 1;
        while (lightPoint(HString::format("%s_%d_%d", mapName, branch, dot))) ++dot;
    }
}

// The entries

OutlineItem* OutlineContent::findItem(int mapId) const {
    const auto found = std::ranges::find(items_, mapId, &OutlineItem::getMapId);
    return found == items_.end() ? nullptr : *found;
}

void OutlineContent::checkClick(Vec2 point) {
    // The entries are children of this map, so one conversion serves them all.
    const Vec2 local = convertToNodeSpace(point);
    for (OutlineItem* item : items_) {
        if (item->isVisible()) item->checkClick(local);
    }
}

void OutlineContent::selectSpecialMap(int mapId) {
    if (OutlineItem* item = findItem(mapId)) item->showInfo();
}

void OutlineContent::unslectAll() {
    for (OutlineItem* item : items_) item->unselect();
}

void OutlineContent::showNotifys() {
    for (OutlineItem* item : items_) item->showNotify();
}

void OutlineContent::setIsClearMapMiniMap(bool afterClear) {
    for (OutlineItem* item : items_) item->setIsMapClearMiniMap(afterClear);
}

void OutlineContent::winForThisMap() {
    // There is no fight item if the map being fought has no entry.
    if (OutlineItem* current = view_->getFightItem()) current->capture();
}

void OutlineContent::updateBiwu() {
    for (const auto& [mapId, lineBreaks] :
         {std::pair{MapHelper::kMapWorldBossTag, "\n\n"}, {MapHelper::kMilitaryCompeTag, "\n"}}) {
        OutlineItem* item = findItem(mapId);
        const TicketedMap* tickets = MapHelper::getTickets(mapId);
        // A map without an entry or without tickets is passed over.
        if (!item || !tickets) continue;

        // One entry used out of three reads 1/3, set below the caption by the line breaks.
        item->setCaptionSuffix(lineBreaks +
                               HString::format("%d/%d", tickets->enterTimes, tickets->limitTimes));
    }
}

void OutlineContent::update(float dt) {
    for (OutlineItem* item : items_) item->update(dt);
}

}  // namespace vh

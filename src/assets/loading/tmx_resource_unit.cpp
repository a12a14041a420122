/*
 * Loads a tile map together with its side file and answers questions about both. `load` drops the
 * old map, reads the side file, then the map, and derives the object lists from it. An index by
 * path, shared by all units, lets other code find a map's unit without knowing its group.
 */
#include "assets/loading/tmx_resource_unit.h"

#include "assets/loading/configs_loader.h"
#include "util/json_util.h"
#include "util/log.h"

namespace vh {
namespace {

constexpr float kMapCost = 30;

// Weak pointers, so the index does not keep a unit alive.
std::map<std::string, WeakPtr<TmxResourceUnit>, std::less<>> unitsByPath;
TmxResourceUnit::MapConfigReceiver mapConfigReceiver;

}  // namespace

void TmxResourceUnit::setMapConfigReceiver(MapConfigReceiver receiver) {
    mapConfigReceiver = std::move(receiver);
}

TmxResourceUnit* TmxResourceUnit::find(std::string_view path) {
    const auto found = unitsByPath.find(path);
    return found == unitsByPath.end() ? nullptr : found->second.get();
}

void TmxResourceUnit::remove(std::string_view path) {
    unitsByPath.erase(std::string(path));
}

void TmxResourceUnit::clear() {
    unitsByPath.clear();
}

bool TmxResourceUnit::init(const std::string& path) {
    path_ = path;
    // The newest unit for a path takes the entry over from an earlier one.
    unitsByPath[path_] = this;
    return true;
}

float TmxResourceUnit::getCost() const {
    return kMapCost;
}

void TmxResourceUnit::load() {
    // Must come before the unit is entered in the index, since it removes that entry. It also
    // empties the lists, so a map that fails to load leaves no old objects behind.
    resycle();

    // Also for a unit that was unloaded or forgotten and has stayed in its group.
    unitsByPath[path_] = this;

    // Read before the map, so the server's objects are there even if the map cannot be read.
    loadSvrObjInfo();
    mapInfo_ = engine::TmxInfo::load(path_);
    if (!mapInfo_) return;

    objects_ = readTmxObjects(*mapInfo_, "objects");
    topObjects_ = readTmxObjects(*mapInfo_, "top");
}

void TmxResourceUnit::loadSvrObjInfo() {
    Json::Value document;
    // Swaps what follows the last dot: "maps/a.tmx" becomes "maps/a.conf".
    ConfigsLoader::loadFile(path_.substr(0, path_.rfind('.')) + ".conf", document);
    const Json::Value& mapConf = JsonUtil::member(document, "map_conf");
    // The receiver runs before `serverObjects_` is replaced, so during the call this unit still
    // has its previous ones.
    mapConfigReceiver(mapConf);
    serverObjects_ = readTmxServerObjects(mapConf);
}

void TmxResourceUnit::resycle() {
    // Another unit may have taken over the path; its entry must stay.
    if (find(path_) == this) remove(path_);

    mapInfo_.reset();
    objects_.clear();
    topObjects_.clear();
}

const TmxServerObject* TmxResourceUnit::findServerObject(int32_t objectId) const {
    const auto found = serverObjects_.find(objectId);
    // Points into the map of server objects, which the next `load` replaces.
    return found == serverObjects_.end() ? nullptr : &found->second;
}

const engine::TmxObjectGroup* TmxResourceUnit::objectGroupNamed(std::string_view name) const {
    const engine::TmxObjectGroup* group = mapInfo_ ? mapInfo_->findObjectGroup(name) : nullptr;
    return group && !group->objects.empty() ? group : nullptr;
}

const engine::TmxTileset* TmxResourceUnit::tilesetForGid(uint32_t gid) const {
    return mapInfo_ ? mapInfo_->tilesetForGid(gid) : nullptr;
}

const engine::TmxProperties* TmxResourceUnit::propertiesForGID(uint32_t gid) const {
    return mapInfo_ ? mapInfo_->propertiesForGid(gid) : nullptr;
}

std::string TmxResourceUnit::getGidProperty(uint32_t gid, std::string_view key) const {
    return mapInfo_ ? mapInfo_->tileProperty(gid, key) : "";
}

}  // namespace vh

#include "game/map/scene/map_scene.h"

#include <array>
#include <vector>

#include "assets/catalogue/catalogue.h"
#include "assets/loading/resource_loader.h"
#include "core/net/http_manager.h"
#include "core/scene/scene_manager.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/scene/map_layer.h"
#include "game/shop/model/gift_packs/limited_sales_manager.h"
#include "ui/effects/anim_effect_manager.h"
#include "util/log.h"

namespace vh {
namespace {

constexpr const char* kWaitTimer = "waitForServer";

/// What the last map has added to the group, which all maps share.
std::vector<std::string> mapUnitNames;

void removeMapResources() {
    for (const std::string& name : std::exchange(mapUnitNames, {})) {
        ResourceLoader::sharedLoader()->removeResource(MyScene::kReource_Map, name);
    }
}

/// Null for a kind without one.
const ResourceData* scenerySheet(int kind) {
    static const std::array<const ResourceData*, 5> kSheets = {
        &plist_map_path1, &plist_map_path2, &plist_map_path3, &plist_map_path4, &plist_map_path5};
    return kind >= 1 && kind <= std::ssize(kSheets) ? kSheets[kind - 1] : nullptr;
}

}  // namespace

void MapScene::addMapResources() {
    // Loading a tile map puts its rules in force, so the group must never hold two.
    removeMapResources();

    ResourceLoader& loader = *ResourceLoader::sharedLoader();
    if (const ResourceData* sheet = scenerySheet(MapHelper::getFightItemData().kind)) {
        mapUnitNames.push_back(loader.addPListImage(kReource_Map, *sheet));
    }
    tmxPath_ = MapHelper::currentMapPath();
    mapUnitNames.push_back(loader.addTmxMap(kReource_Map, tmxPath_));
}

void MapScene::asyncLoadAllResource() {
    addMapResources();
    MyScene::asyncLoadAllResource();
}

void MapScene::releaseAllResource() {
    MyScene::releaseAllResource();
    if (!std::exchange(tmxPath_, {}).empty()) removeMapResources();
}

bool MapScene::resourceLoadEnd() {
    return MyScene::resourceLoadEnd() && MapData::instance().getServerDataReady();
}

void MapScene::onEnter() {
    if (SceneManager::sharedManager()->hasPendingSwitch()) return Scene::onEnter();

    LimitedSalesManager::getInstance()->currentScene = this;
    if (tmxPath_.empty()) addMapResources();
    MyScene::onEnter();
    if (MapData::instance().getServerDataReady()) return showMap();

    // No transition has waited for the server.
    schedule(kWaitTimer, {this, [this] {
                              if (!MapData::instance().getServerDataReady()) return;

                              unschedule(kWaitTimer);
                              showMap();
                          }});
}

void MapScene::showMap() {
    mapLayer_ = engine::create<MapLayer>(tmxPath_);
    if (mapLayer_) return addChild(mapLayer_.get());

    logError("The map %s cannot be built", tmxPath_.c_str());

    // Without an error to show, the login scene would lead straight back to this map.
    const auto leave = [this] {
        HttpManager::sharedHttpManager()->showErrorMsg(tmxPath_, /*keep=*/true);
    };
    scheduleOnce("leave", {this, leave}, 0);
}

void MapScene::onExit() {
    AnimEffectManager::Instance()->release();
    MyScene::onExit();
}

}  // namespace vh

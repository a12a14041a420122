/*
 * Picks a ground sheet by the kind in the current fight's item data, and registers it and the tile
 * map under the map scene's key.
 */
#include "game/map/model/map_assets.h"

#include "assets/catalogue/catalogue.h"
#include "assets/loading/resource_loader.h"
#include "core/scene/my_scene.h"
#include "game/map/model/map_helper.h"

namespace vh {

void addCurrentMapAssets() {
    static const ResourceData* const kGroundSheets[] = {
        &plist_map_path1, &plist_map_path2, &plist_map_path3, &plist_map_path4, &plist_map_path5};

    ResourceLoader& loader = *ResourceLoader::sharedLoader();
    const int kind = MapHelper::getFightItemData().kind;
    // Kinds count from 1, so kind 3 takes index 2; outside 1 to 5 only the tile map is added.
    if (kind >= 1 && kind <= std::ssize(kGroundSheets)) {
        loader.addPListImage(MyScene::kReource_Map, *kGroundSheets[kind - 1]);
    }
    loader.addTmxMap(MyScene::kReource_Map, MapHelper::currentMapPath());
}

}  // namespace vh

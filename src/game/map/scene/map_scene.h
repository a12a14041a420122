#pragma once

#include <string>

#include "core/scene/my_scene.h"

namespace vh {

class MapLayer;

/// The world map. It loads the current map's files, waits for the server's account of that map,
/// and then shows one `MapLayer`.
class MapScene : public MyScene {
public:
    MapScene() : MyScene(SceneType::Map) {}

    /// Null until the scene has entered.
    MapLayer* getMapLayer() const { return mapLayer_.get(); }

    void asyncLoadAllResource() override;
    void releaseAllResource() override;
    bool resourceLoadEnd() override;

    void onEnter() override;
    void onExit() override;

private:
    void addMapResources();
    void showMap();

    WeakPtr<MapLayer> mapLayer_;
    std::string tmxPath_;
};

}  // namespace vh

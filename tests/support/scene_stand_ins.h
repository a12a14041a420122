#pragma once

#include <set>

#include "core/scene/my_scene.h"
#include "support/game_driver.h"

namespace vh::test {

/// A scene with the assets of its type and nothing on it.
class StandInScene : public MyScene {
public:
    explicit StandInScene(SceneType type) : MyScene(type) {}

    bool resourceLoadEnd() override { return hasData && MyScene::resourceLoadEnd(); }

    /// Whether the scenes have what they would ask the server for.
    static inline bool hasData = true;
};

/// Launches the game, with stand-ins for the scenes at which a test's road ends.
void launchWithStandIns(GameDriver& game, std::set<SceneType> types);

/// Waits until a scene of that type runs by itself, with no transition over it.
void waitForScene(GameDriver& game, SceneType type, float seconds = 60);

/// The camp has come, with its scene and ground, and then `settling` seconds have passed.
void arriveInCamp(GameDriver& game, float settling = 2);

}  // namespace vh::test

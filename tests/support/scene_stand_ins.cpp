/*
 * Swaps the scene manager's factory hook for one that returns bare scenes for chosen types, and
 * offers waits built on the driver.
 */
#include "support/scene_stand_ins.h"

#include "core/scene/scene_manager.h"
#include "game/camp/scene/camp_layer.h"

namespace vh::test {

void launchWithStandIns(GameDriver& game, std::set<SceneType> types) {
    game.launch();

    auto& makeScene = SceneManager::sharedManager()->hooks().makeScene;
    // The old hook is copied into makeReal before the assignment replaces it, so unlisted types
    // still reach the real factory.
    makeScene = [types = std::move(types), makeReal = makeScene](SceneType type) -> MyScene* {
        if (!types.contains(type)) return makeReal(type);

        const RefPtr<MyScene> scene(new StandInScene(type));
        // The local reference ends with this call, so the pool keeps the returned raw pointer
        // alive.
        engine::ReleasePool::hold(scene);
        return scene;
    };
}

void waitForScene(GameDriver& game, SceneType type, float seconds) {
    game.waitUntil([type] { return SceneManager::sharedManager()->getCurrentSceneType() == type; },
                   "scene " + std::to_string(static_cast<int>(type)), seconds);
}

void arriveInCamp(GameDriver& game, float settling) {
    game.waitFor<CampLayer>(90);
    waitForScene(game, SceneType::Camp);
    if (settling > 0) game.wait(settling);
}

}  // namespace vh::test

#include "support/scene_stand_ins.h"

#include "core/scene/scene_manager.h"

namespace vh::test {

void launchWithStandIns(GameDriver& game, std::set<SceneType> types) {
    game.launch();

    auto& makeScene = SceneManager::sharedManager()->hooks().makeScene;
    makeScene = [types = std::move(types), makeReal = makeScene](SceneType type) -> MyScene* {
        if (!types.contains(type)) return makeReal(type);

        const RefPtr<MyScene> scene(new StandInScene(type));
        engine::ReleasePool::hold(scene);
        return scene;
    };
}

void waitForScene(GameDriver& game, SceneType type, float seconds) {
    game.waitUntil([type] { return SceneManager::sharedManager()->getCurrentSceneType() == type; },
                   "scene " + std::to_string(static_cast<int>(type)), seconds);
}

}  // namespace vh::test

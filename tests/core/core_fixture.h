#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scene/my_scene.h"
#include "core/scene/scene_manager.h"
#include "platform/java/java_bridge.h"
#include "support/writable_directory.h"

namespace vh::test {

/// A scene of any type that shows and loads nothing.
class BlankScene : public MyScene {
public:
    static BlankScene* create(SceneType type);

    void onEnter() override { Scene::onEnter(); }
    void asyncLoadAllResource() override { loading = true; }
    void releaseAllResource() override { released = true; }
    bool resourceLoadEnd() override { return prepared; }

    bool loading = false;
    bool released = false;
    bool prepared = false;

private:
    using MyScene::MyScene;
};

/// The core on its own: the package's settings, blank scenes, a shell that makes uuids, no display.
class CoreTest : public testing::Test, public Trackable, private JavaBridge {
protected:
    CoreTest();
    ~CoreTest() override;

    static SceneManager& scenes() { return *SceneManager::sharedManager(); }
    static void runFrames(int count = 1);
    static void enterScene(SceneType type);

    WritableDirectory files;
    int logouts = 0;
    bool exited = false;

private:
    std::optional<JavaValue> callStatic(const JavaCall& call) override;

    int uuids_ = 0;
};

}  // namespace vh::test

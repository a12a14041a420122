/*
 * Sets up and takes down the core for tests, with the fixture itself standing in for the Java
 * side.
 */
#include "core/core_fixture.h"

#include "assets/strings/localized_string.h"
#include "core/app_config.h"
#include "engine/scene/director.h"
#include "engine/services/file_utils.h"

namespace vh::test {

BlankScene* BlankScene::create(SceneType type) {
    // The constructor is private, so scenes come from here and are handed to the release pool at
    // once.
    auto* scene = new BlankScene(type);
    engine::ReleasePool::hold(scene);
    return scene;
}

CoreTest::CoreTest() {
    // Installed first, so that Java calls made by the steps below already reach callStatic. The
    // destructor removes it last for the same reason.
    JavaBridge::install(this);
    engine::FileUtils::instance().setPackageRoot(packageDir());
    APPConfig::_instance.init();
    LocalizedString::Instance()->loadLocalStrings("en");

    scenes().hooks().makeScene = &BlankScene::create;
    scenes().hooks().releaseData = [this] { ++logouts; };
}

CoreTest::~CoreTest() {
    engine::Director::get().shutDown();
    JavaBridge::install(nullptr);
}

void CoreTest::runFrames(int count) {
    for (int i = 0; i < count; ++i) engine::Director::get().stepWithoutDrawing(1.0f / 30);
}

void CoreTest::enterScene(SceneType type) {
    scenes().runScene(type);
    // One frame lets the requested scene change take effect.
    runFrames();
}

std::optional<JavaValue> CoreTest::callStatic(const JavaCall& call) {
    if (call.method == "createUUID") return "id-" + std::to_string(++uuids_);
    if (call.method == "exit") exited = true;
    return std::nullopt;
}

}  // namespace vh::test

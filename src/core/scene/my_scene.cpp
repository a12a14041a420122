/*
 * Ties a scene to the asset group of its type and passes loading, progress and unloading to the
 * shared loader. A transition calls `asyncLoadAllResource` before the scene enters; otherwise
 * `onEnter` loads the group itself.
 */
#include "core/scene/my_scene.h"

#include "assets/loading/resource_loader.h"

namespace vh {
namespace {

const char* groupOf(SceneType type) {
    switch (type) {
        case SceneType::CreateHero: return MyScene::kResource_selectHero;
        case SceneType::Login: return MyScene::kResource_Login;
        // Types that share a group name the same assets to the loader, as Camp and Mine do.
        case SceneType::Camp:
        case SceneType::Mine: return MyScene::kReource_Camp;
        case SceneType::Map: return MyScene::kReource_Map;
        case SceneType::Fight:
        case SceneType::SetLayout:
        case SceneType::Replay: return MyScene::kReource_War;
        default: return "";
    }
}

bool isLoaderIdle() {
    // Also true when no load has begun, and for a load of another group it is false.
    return ResourceLoader::sharedLoader()->getState() != ResourceLoader::State::Loading;
}

}  // namespace

MyScene::MyScene(SceneType type) : type_(type), group_(groupOf(type)) {}

void MyScene::onEnter() {
    Scene::onEnter();
    // Skipped when the flag says that loading has begun or is not wanted.
    if (!loadsAsynchronously_) ResourceLoader::sharedLoader()->loadGroup(group_);
}

void MyScene::onExit() {
    Scene::onExit();
    removeAllChildren();
}

void MyScene::asyncLoadAllResource() {
    loadsAsynchronously_ = true;
    ResourceLoader::sharedLoader()->asyncLoadGroup(group_);
}

void MyScene::releaseAllResource() {
    // The exchange lets only the first call unload, so repeated releases do nothing.
    if (!std::exchange(released_, true)) ResourceLoader::sharedLoader()->unloadGroup(group_);
}

bool MyScene::resourceLoadEnd() {
    return isLoaderIdle();
}

bool MyScene::resourceLoadEnd_onlyRes() {
    return isLoaderIdle();
}

float MyScene::resourceLoadProcess(float dt) {
    return ResourceLoader::sharedLoader()->loadingProcess(dt);
}

}  // namespace vh

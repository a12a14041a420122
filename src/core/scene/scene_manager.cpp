/*
 * Replaces the running scene at once, through a transition, or later if a transition is still on
 * stage. runScene records the request and picks the way, and the scheduled update carries out a
 * waiting switch once the transition has gone. Both ways build the scene in createScene, which
 * ends the login before it makes the login scene and then sets loggedOut_, the flag by which
 * runScene turns other requests away.
 */
#include "core/scene/scene_manager.h"

#include "core/login_state.h"
#include "core/my_protocal.h"
#include "core/scene/my_scene.h"
#include "core/shared_map_manager.h"
#include "engine/base/scheduler.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/transition_scene.h"
#include "util/spara.h"

namespace vh {

using namespace engine;

namespace {

bool isTransitionRunning() {
    return dynamic_cast<TransitionScene*>(Director::get().getRunningScene()) != nullptr;
}

// Values leave the blackboard as they are read, so they serve one order. Only Flash and
// BattleSwitch read any; the other types keep the defaults.
TransitionOrder takeOrder(TransitionType type) {
    TransitionOrder order{.type = type};
    if (type == TransitionType::Flash) {
        order.flashPoint.x = blackboard().getAndRemoveValue<float>(SPara::kX);
        order.flashPoint.y = blackboard().getAndRemoveValue<float>(SPara::kY);
    } else if (type == TransitionType::BattleSwitch) {
        order.index = blackboard().getAndRemoveValue<int>(MyProtocal::kIndex);
        order.count = blackboard().getAndRemoveValue<int>(MyProtocal::kCount);
    }
    return order;
}

}  // namespace

SceneManager* SceneManager::sharedManager() {
    static SceneManager manager;
    return &manager;
}

SceneManager::SceneManager() {
    Scheduler::get().schedule(this, "pending switch", {this, &SceneManager::update});
}

void SceneManager::runScene(SceneType type, TransitionType transition) {
    // Lifted only while the login scene is the running one. If Fight is still on stage after the
    // login scene was built, its request for Camp is dropped before a hook runs or previous_
    // changes.
    if (getCurrentSceneType() == SceneType::Login) loggedOut_ = false;
    if (loggedOut_ && type != SceneType::Login) return;

    hooks_.onSwitchAsked();

    previous_ = getCurrentSceneType();
    requested_ = type;
    if (type == SceneType::Login && previous_ == SceneType::Login) return;

    hooks_.onSwitchAccepted();
    if (transition != TransitionType::Direct) {
        switchThrough(transition, type);
    } else if (isTransitionRunning()) {
        // Holds a single type, so the last request wins: Camp and then Map during one transition
        // leads to Map.
        pending_ = type;
    } else {
        switchDirectly(type);
    }
}

void SceneManager::update(float) {
    if (hasPendingSwitch() && !isTransitionRunning()) {
        // The exchange empties pending_ before the switch, so it is tried once, even if no scene
        // can be made.
        switchDirectly(std::exchange(pending_, SceneType::None));
    }
}

void SceneManager::switchDirectly(SceneType type) {
    MyScene* scene = createScene(type);
    if (!scene) return;

    TextureCache::instance().removeUnusedTextures();
    Director::get().replaceScene(scene);
}

void SceneManager::switchThrough(TransitionType transition, SceneType type) {
    MyScene* scene = createScene(type);
    if (!scene || transition > TransitionType::BattleSwitch) return;

    hooks_.showSwitchScene(scene, takeOrder(transition));
}

MyScene* SceneManager::createScene(SceneType type) {
    if (type != SceneType::Login) return hooks_.makeScene(type);

    releaseData();
    MyScene* scene = hooks_.makeScene(type);
    // If no login scene could be made, the flag stays false and requests for other scenes still go
    // through.
    loggedOut_ = scene != nullptr;
    return scene;
}

void SceneManager::releaseData() {
    // What the player did goes under the login that it belongs to; whatever the old scene still
    // sends as it ends belongs to the login that has ended.
    hooks_.onLoginEnding();
    LoginState::instance().endLogin();
    hooks_.releaseData();
}

MyScene* SceneManager::getCurrentScene() const {
    return dynamic_cast<MyScene*>(Director::get().getRunningScene());
}

SceneType SceneManager::getCurrentSceneType() const {
    const MyScene* scene = getCurrentScene();
    return scene ? scene->getSceneType() : SceneType::None;
}

}  // namespace vh

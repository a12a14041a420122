/*
 * Walks a change of scene through the states HideOld, Switch, ShowNew and Finish, with the moves
 * into Switch and Finish left to the subclass. Entering starts the frame updates and the hiding;
 * toSwitchState then clears away the old scene and starts the loading, and only in that state does
 * update poll the new scene, which it shows once the assets are in.
 */
#include "core/scene/my_transition_scene.h"

#include "core/scene/scene_manager.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"

namespace vh {

bool MyTransitionScene::init(MyScene* newScene) {
    newScene_ = newScene;
    return TransitionScene::init(newScene);
}

void MyTransitionScene::putOnStage(MyTransitionScene* transition) {
    if (transition) engine::Director::get().replaceScene(transition);
}

MyScene* MyTransitionScene::getOldScene() const {
    return dynamic_cast<MyScene*>(getOutScene());
}

void MyTransitionScene::onEnter() {
    TransitionScene::onEnter();
    scheduleUpdate();
    toHideOldState();
}

void MyTransitionScene::update(float dt) {
    if (state_ != State::Switch) return;
    displayWhenSwitch(dt);

    // A scene that is about to be replaced anyway need not finish its own preparations, which may
    // be waiting for a reply that will never come.
    const bool inAHurry = SceneManager::sharedManager()->hasPendingSwitch();
    if (newScene_->resourceLoadEnd() || (inAHurry && newScene_->resourceLoadEnd_onlyRes())) {
        toShowNewState();
    }
}

void MyTransitionScene::toHideOldState() {
    state_ = State::HideOld;
    if (Scene* leaving = getOutScene()) leaving->onExitTransitionDidStart();
}

void MyTransitionScene::dismissOldScene() {
    if (Scene* leaving = getOutScene()) {
        leaving->exit();
        leaving->setVisible(false);
    }
}

void MyTransitionScene::toSwitchState() {
    dismissOldScene();
    // Null when the outgoing scene is not a MyScene, so such a scene is dismissed but has no
    // resources to give up.
    if (MyScene* old = getOldScene()) old->releaseAllResource();

    newScene_->asyncLoadAllResource();
    state_ = State::Switch;
}

void MyTransitionScene::toShowNewState() {
    // Leaving Switch stops the polling in update, so the new scene is entered once per change.
    state_ = State::ShowNew;
    newScene_->enter();
    newScene_->setVisible(true);
}

void MyTransitionScene::toFinishState() {
    state_ = State::Finish;
    engine::TextureCache::instance().removeUnusedTextures();
    finish();
}

}  // namespace vh

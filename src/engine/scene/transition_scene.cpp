/*
 * Carries the old and the new scene through an effect, then gives the stage to the new one. `init`
 * notes the running scene as the old one, so it must come before the director switches. `finish`
 * sets a timer for `handOver`, and `onExit` winds up what the effect left.
 */
#include "engine/scene/transition_scene.h"

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"

namespace engine {

bool TransitionScene::init(Scene* inScene) {
    inScene_ = inScene;
    outScene_ = Director::get().getRunningScene();
    return inScene && inScene_ != outScene_;
}

void TransitionScene::finish() {
    inScene_->setVisible(true);
    inScene_->setPosition({0, 0});
    inScene_->setScale(1);
    inScene_->setRotation(0);
    scheduleOnce("handOver", {this, &TransitionScene::handOver}, 0);
}

void TransitionScene::handOver() {
    // A change of scene that was asked for meanwhile is newer than this one.
    Director& director = Director::get();
    if (director.getRunningScene() == this && !director.getNextScene()) {
        director.replaceScene(inScene_);
    }
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    TouchDispatcher::get().setDispatchEvents(false);
}

void TransitionScene::onExit() {
    Scene::onExit();

    if (outScene_) {
        outScene_->exit();
        outScene_->cleanup();
        outScene_.reset();
    }

    // When another transition has cut in, the touches are now its business.
    const Director& director = Director::get();
    if (director.getRunningScene() == this) TouchDispatcher::get().setDispatchEvents(true);

    // As the director's next scene, the new one keeps running with its actions and timers;
    // otherwise it is stopped here.
    if (director.getNextScene() != inScene_) {
        inScene_->exit();
        inScene_->cleanup();
    }
}

void TransitionScene::visit(Renderer& renderer, const Affine& parentToWorld) {
    // The old scene comes first, so the new one covers it.
    for (Scene* scene : {outScene_.get(), inScene_.get()}) {
        if (scene && scene->isRunning()) scene->visit(renderer, parentToWorld);
    }
    Scene::visit(renderer, parentToWorld);
}

}  // namespace engine

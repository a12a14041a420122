/*
 * Runs one clouds clip forwards to cover the old scene and backwards to uncover the new one, with
 * the loading in between. The end of the clip moves the state on in both directions, while in the
 * Switch state updateLoading decides when the bar may run to its end.
 */
#include "app/transitions/common_transition_scene.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "core/app_config.h"
#include "core/net/http_manager.h"
#include "core/scene/scene_manager.h"

namespace vh {

using namespace engine;

void CommonTransitionScene::toHideOldState() {
    MyTransitionScene::toHideOldState();

    clouds_ = SkeletonClip(spine_transistion_clouds_ma, SkeletonFactory::kBornAni);
    clouds_.addTo(this, getCentre());
    clouds_.restart();

    addProgress(0);
    // The bar must exist before it is placed; without a figure it sits at the centre.
    placeProgress(getCentre() + (clouds_.figure() ? clouds_.figure()->getGpPoint() : Vec2()));
}

void CommonTransitionScene::updateHiding(float dt) {
    if (!clouds_.advance(std::min(dt, kLongestStep))) toSwitchState();
}

void CommonTransitionScene::toSwitchState() {
    MyTransitionScene::toSwitchState();
    showProgress(true);
}

void CommonTransitionScene::updateLoading(float dt) {
    if (getNewScene()->resourceLoadEnd()) return completeBar();

    trackLoading(dt);
    if (!getNewScene()->resourceLoadEnd_onlyRes()) return;

    // Counts only frames in which the assets are in but the scene is not ready, so slow asset
    // loading does not lead to the timeout.
    waitingTime_ += dt;
    if (SceneManager::sharedManager()->hasPendingSwitch()) {
        completeBar();
    } else if (waitingTime_ > appConfig().heartBeatGap) {
        HttpManager::sharedHttpManager()->showErrorMsg("timeout");
    }
}

void CommonTransitionScene::toShowNewState() {
    MyTransitionScene::toShowNewState();
    clouds_.restartBackwards();
    showProgress(false);
}

void CommonTransitionScene::updateShowing(float dt) {
    if (!clouds_.advance(std::min(dt, kLongestStep))) toFinishState();
}

}  // namespace vh

/*
 * Zooms the map and a flash clip towards the chosen point, closes a curtain while the new scene
 * loads, then runs the curtain backwards as a layer of light fades. The inherited update picks the
 * step for the current state, and the bar is placed anew after it in every frame. closing_ and
 * opening_ are two clips on one figure, so they take turns: the first plays during the loading,
 * the second once the new scene is shown.
 */
#include "app/transitions/flash_transition_scene.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "core/app_config.h"
#include "core/net/http_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/actions/actions.h"
#include "engine/sprites/color_layer.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_stage.h"
#include "game/map_ui/menu/map_menu.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kZoom = 2.2f;
constexpr Color4 kLightColor{255, 255, 223, 255};
constexpr float kLightFadeSeconds = 0.8f;
constexpr float kLongestOpeningStep = 0.05f;
constexpr float kBarDelay = 0.18f;
constexpr Vec2 kBarOffset{-240, 20};

/// Of the usual time-out: time spent waiting for a reply does not count here.
constexpr float kPatienceShare = 0.2f;

// Takes half a second in all; the map and the flash both use it, so they move in step.
Action* zoomTo(Vec2 position) {
    return sequence(delay(0.3f), spawn(moveTo(0.2f, position), scaleTo(0.2f, kZoom)));
}

}  // namespace

bool FlashTransitionScene::init(MyScene* newScene, Vec2 point) {
    point_ = point;
    return MyTransitionScene::init(newScene);
}

void FlashTransitionScene::toHideOldState() {
    MyTransitionScene::toHideOldState();

    flash_ = SkeletonClip(spine_map_screenswitch);
    flash_.addTo(this, point_, 1);
    flash_.restart();
    if (flash_.figure()) flash_.figure()->runAction(zoomTo(getCentre()));
    diveIntoMap();

    light_ = create<ColorLayer>(kLightColor);
    light_->setVisible(false);
    addChild(light_);

    closing_ = SkeletonClip(spine_transition_common_ma, SkeletonFactory::kBornAni);
    opening_ = SkeletonClip(closing_.figure(), SkeletonFactory::kBornAni);
    closing_.addTo(this, getCentre(), 1);
    closing_.setVisible(false);

    addProgress(2);
}

void FlashTransitionScene::diveIntoMap() {
    auto* board = dynamic_cast<Node*>(MapData::instance().getStage());
    if (!board) return;

    board->setAnchorPoint({0.5f, 0.5f});
    // The zoom stretches distances from the centre too, so the offset is scaled with it: a point
    // 100 units left of the centre sends the board to x = 220.
    board->runAction(zoomTo((getCentre() - point_) * kZoom));
    if (MapMenu::_currentMapMenu) MapMenu::_currentMapMenu->setVisible(false);
}

void FlashTransitionScene::update(float dt) {
    ProgressTransitionScene::update(dt);

    // The bar rides on one of the curtain's bones.
    const Skeleton* curtain = closing_.figure();
    placeProgress(getCentre() + kBarOffset + (curtain ? curtain->getLoadingPoint() : Vec2()));
}

void FlashTransitionScene::updateHiding(float dt) {
    if (flash_.advance(dt)) return;

    if (flash_.figure()) flash_.figure()->removeFromParent();
    toSwitchState();
}

void FlashTransitionScene::toSwitchState() {
    MyTransitionScene::toSwitchState();
    closing_.restart();
    closing_.setVisible(true);
    light_->setVisible(true);
}

void FlashTransitionScene::updateLoading(float dt) {
    showProgress(isClosed_ || closing_.getElapsedTime() > kBarDelay);

    // Once isClosed_ is true, the short circuit keeps the clip from being advanced again.
    isClosed_ = isClosed_ || !closing_.advance(std::min(dt, kLongestStep));
    if (isClosed_) awaitNewScene(dt);
    trackLoading(dt);
}

void FlashTransitionScene::awaitNewScene(float dt) {
    if (getNewScene()->resourceLoadEnd()) return completeBar();
    if (!getNewScene()->resourceLoadEnd_onlyRes()) return;
    if (SceneManager::sharedManager()->hasPendingSwitch()) return completeBar();

    HttpManager& http = *HttpManager::sharedHttpManager();
    // Time counts only with the assets in, no switch pending and no reply awaited; a heartBeatGap
    // of 10 would allow 2.
    if (!http.isWaitMSG()) waitingTime_ += dt;
    if (waitingTime_ < kPatienceShare * appConfig().heartBeatGap) return;

    // Leaving the Switch state ends these checks, so the error is raised once while the bar runs
    // on to its end.
    completeBar();
    http.showErrorMsg("network err!");
}

void FlashTransitionScene::toShowNewState() {
    MyTransitionScene::toShowNewState();
    opening_.restartBackwards();
    light_->runAction(fadeOut(kLightFadeSeconds));
    showProgress(false);
}

void FlashTransitionScene::updateShowing(float dt) {
    if (!opening_.advance(std::min(dt, kLongestOpeningStep))) toFinishState();
}

}  // namespace vh

/*
 * Sends each frame to the step that belongs to the current state and keeps the bar's value for the
 * subclasses. addProgress has to come before the other bar methods, since they use bar_ and tip_
 * without a test. After completeBar, updateCompleting fills the bar and then calls toShowNewState.
 */
#include "app/transitions/progress_transition_scene.h"

#include <algorithm>

#include "game/player/login/loading_board.h"
#include "ui/bars/switch_progress.h"

namespace vh {

using namespace engine;

namespace {

constexpr Vec2 kTipOffset{0, -46};

}  // namespace

void ProgressTransitionScene::update(float dt) {
    switch (getState()) {
        case State::HideOld: return updateHiding(dt);
        case State::Switch: return updateLoading(dt);
        case State::Complete: return updateCompleting(dt);
        case State::ShowNew: return updateShowing(dt);
        default: return;
    }
}

void ProgressTransitionScene::addProgress(int z) {
    bar_ = createLoadingBar();
    bar_->setValue(0.01f);
    addChild(bar_, z);

    tip_ = createLoadingTip();
    addChild(tip_, z);
    showProgress(false);
}

void ProgressTransitionScene::placeProgress(Vec2 barLeftEnd) {
    bar_->setPosition(barLeftEnd);
    tip_->setPosition(barLeftEnd + kTipOffset);
}

void ProgressTransitionScene::showProgress(bool shown) {
    bar_->setVisible(shown);
    tip_->setVisible(shown);
}

void ProgressTransitionScene::trackLoading(float dt) {
    shownProgress_ = std::max(shownProgress_, getNewScene()->resourceLoadProcess(dt));
    // At 0 the bar keeps the sliver of 0.01 that addProgress gave it.
    if (shownProgress_ > 0) bar_->setValue(shownProgress_);
}

void ProgressTransitionScene::updateCompleting(float dt) {
    // Tested before the step, so a full bar stands until the next frame; from 0.7 the rest takes
    // about 0.3 seconds.
    if (shownProgress_ >= 1) return toShowNewState();

    shownProgress_ = std::min(1.0f, shownProgress_ + dt);
    bar_->setValue(shownProgress_);
}

}  // namespace vh

/*
 * Goes straight to the Switch state and there waits in two stages, first for the common group and
 * then for the new scene. commonLoaded_ marks the passage between them, and the bar follows the
 * first stage alone.
 */
#include "app/transitions/loading_transition_scene.h"

#include "assets/loading/resource_loader.h"
#include "engine/input/touch_dispatcher.h"
#include "game/player/login/loading_board.h"
#include "ui/bars/switch_progress.h"

namespace vh {

void LoadingTransitionScene::toHideOldState() {
    engine::TouchDispatcher::get().setDispatchEvents(true);
    board_ = LoadingBoard::addWithOpeningPicture(this);
    toSwitchState();
}

void LoadingTransitionScene::toSwitchState() {
    setState(State::Switch);
    dismissOldScene();
}

void LoadingTransitionScene::update(float dt) {
    if (getState() != State::Switch) return;

    if (commonLoaded_) {
        if (getNewScene()->resourceLoadEnd()) toShowNewState();
        return;
    }

    ResourceLoader& loader = *ResourceLoader::sharedLoader();
    // Without this test, a loader not yet busy with the common group could pass for one that has
    // finished it.
    if (!loader.isLoadingCommonGroup()) return;

    if (loader.getState() == ResourceLoader::State::Loading) {
        board_->getSwitchProgress()->setValue(loader.loadingProcess(dt));
    } else {
        // Requested once, since the flag set next closes this branch.
        getNewScene()->asyncLoadAllResource();
        commonLoaded_ = true;
    }
}

void LoadingTransitionScene::toShowNewState() {
    MyTransitionScene::toShowNewState();
    toFinishState();
}

void LoadingTransitionScene::toFinishState() {
    setState(State::Finish);
    finish();
}

}  // namespace vh

#pragma once

#include "core/scene/my_transition_scene.h"

namespace vh {

class LoadingBoard;

/// Shows the title picture while the common assets load, and then the new scene's. The caller must
/// have started the former.
class LoadingTransitionScene : public MyTransitionScene {
public:
    static void showSwitchScene(MyScene* newScene) { showOver<LoadingTransitionScene>(newScene); }

    void update(float dt) override;

private:
    void toHideOldState() override;
    void toSwitchState() override;
    void toShowNewState() override;
    void toFinishState() override;

    RefPtr<LoadingBoard> board_;
    bool commonLoaded_ = false;
};

}  // namespace vh

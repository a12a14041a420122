#pragma once

#include "core/scene/my_transition_scene.h"

namespace vh {

class SwitchProgress;

/// What the transitions with a progress bar and a tip share. Once the new scene is ready the bar
/// runs on to its end, and only then is the scene shown.
class ProgressTransitionScene : public MyTransitionScene {
public:
    void update(float dt) override;

protected:
    // One frame in each of the states in which the subclass acts.
    virtual void updateHiding(float dt) = 0;
    virtual void updateLoading(float dt) = 0;
    virtual void updateShowing(float dt) = 0;

    void addProgress(int z);
    void placeProgress(engine::Vec2 barLeftEnd);
    void showProgress(bool shown);

    /// Follows the new scene's loading, but never backwards.
    void trackLoading(float dt);
    void completeBar() { setState(State::Complete); }

    /// The seconds for which the new scene has had its assets, but not its data.
    float waitingTime_ = 0;

private:
    void updateCompleting(float dt);

    RefPtr<SwitchProgress> bar_;
    RefPtr<engine::Node> tip_;
    float shownProgress_ = 0;
};

}  // namespace vh

#pragma once

#include "core/scene/my_scene.h"
#include "engine/scene/transition_scene.h"

namespace vh {

/// The base of the transitions. It swaps the two scenes' assets while a subclass covers the screen:
/// the subclass calls `toSwitchState` once the old scene is hidden, and `toFinishState` once it has
/// uncovered the new one.
class MyTransitionScene : public engine::TransitionScene {
public:
    enum class State { HideOld, Switch, ShowNew, Finish };

    bool init(MyScene* newScene);

    State getState() const { return state_; }
    MyScene* getNewScene() const { return newScene_; }

    /// Null when no scene of the game was running.
    MyScene* getOldScene() const;

    void onEnter() override;
    void update(float dt) override;

protected:
    virtual void toHideOldState();
    virtual void toSwitchState();
    virtual void toShowNewState();
    virtual void toFinishState();

    /// Called every frame while the new scene loads.
    virtual void displayWhenSwitch(float dt) = 0;

private:
    State state_ = State::HideOld;
    RefPtr<MyScene> newScene_;
};

}  // namespace vh

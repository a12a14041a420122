#pragma once

#include "core/scene/my_scene.h"
#include "engine/scene/transition_scene.h"

namespace vh {

/// The base of the transitions. It swaps the two scenes' assets while a subclass covers the screen:
/// the subclass calls `toSwitchState` once the old scene is hidden, and `toFinishState` once it has
/// uncovered the new one.
class MyTransitionScene : public engine::TransitionScene {
public:
    enum class State {
        HideOld,
        Switch,
        Complete,  ///< The new scene is ready, and the bar runs to its end.
        ShowNew,
        Finish,
    };

    bool init(MyScene* newScene);

    State getState() const { return state_; }
    MyScene* getNewScene() const { return newScene_; }

    /// Null when no scene of the game was running.
    MyScene* getOldScene() const;

    void onEnter() override;
    void update(float dt) override;

protected:
    /// The longest frame that a transition's animation takes whole, so that loading skips none of
    /// it.
    static constexpr float kLongestStep = 1.0f / 30;

    /// Makes a transition and puts it in the place of the running scene.
    template <class Transition, class... Args>
    static void showOver(Args&&... args) {
        putOnStage(engine::create<Transition>(std::forward<Args>(args)...));
    }

    void setState(State state) { state_ = state; }
    engine::Vec2 getCentre() const { return {getWidth() / 2, getHeight() / 2}; }

    /// Takes the old scene off the stage, and leaves its assets loaded.
    void dismissOldScene();

    virtual void toHideOldState();
    virtual void toSwitchState();
    virtual void toShowNewState();
    virtual void toFinishState();

    /// Called every frame while the new scene loads.
    virtual void displayWhenSwitch(float /*dt*/) {}

private:
    static void putOnStage(MyTransitionScene* transition);

    State state_ = State::HideOld;
    RefPtr<MyScene> newScene_;
};

}  // namespace vh

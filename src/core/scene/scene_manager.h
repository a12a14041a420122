#pragma once

#include <functional>

#include "core/scene/scene_types.h"
#include "engine/base/geometry.h"
#include "util/weak_ptr.h"

namespace vh {

class MyScene;

/// A transition and what the blackboard held for it.
struct TransitionOrder {
    TransitionType type = TransitionType::Common;
    engine::Vec2 flashPoint;
    int index = 0;
    int count = 0;
};

/// What the scene manager needs of the floors above it.
struct SceneHooks {
    /// Null for a type that has no scene.
    std::function<MyScene*(SceneType)> makeScene = [](SceneType) { return nullptr; };

    /// Puts a transition to the scene on stage.
    std::function<void(MyScene*, const TransitionOrder&)> showSwitchScene;

    /// On every `runScene`, and then once more if the scene really is to change.
    std::function<void()> onSwitchAsked = [] {};
    std::function<void()> onSwitchAccepted = [] {};

    /// Sends what the game holds back for the login that is about to end, while it still stands.
    std::function<void()> onLoginEnding = [] {};

    /// Clears everything that belongs to one login.
    std::function<void()> releaseData = [] {};
};

/// The only way to change scenes.
class SceneManager : public Trackable {
public:
    using SceneType = vh::SceneType;
    using TransitionType = vh::TransitionType;

    static SceneManager* sharedManager();

    SceneHooks& hooks() { return hooks_; }

    /// A direct switch during a transition waits for its end. The login scene never replaces
    /// itself, and once it is built, nothing but itself replaces it before it runs: the scene that
    /// is still on stage may ask for another, which would show what the logout released.
    void runScene(SceneType type, TransitionType transition = TransitionType::Direct);

    /// Building the login scene logs the player out first.
    MyScene* createScene(SceneType type);
    void releaseData();

    // During a transition there is no current scene.
    MyScene* getCurrentScene() const;
    SceneType getCurrentSceneType() const;

    SceneType getPreSceneType() const { return previous_; }
    SceneType getRequestedSceneType() const { return requested_; }
    bool hasPendingSwitch() const { return pending_ != SceneType::None; }
    /// From building the login scene, which releases the player's data, until it runs.
    bool isLoggedOut() const { return loggedOut_; }

    /// Set on going to the background, which may cost the contents of render textures.
    bool isReturnedFromBackground() const { return returnedFromBackground_; }
    void setReturnedFromBackground(bool returned) { returnedFromBackground_ = returned; }

    void update(float dt);

private:
    SceneManager();

    void switchDirectly(SceneType type);
    void switchThrough(TransitionType transition, SceneType type);

    SceneHooks hooks_;
    SceneType pending_ = SceneType::None;
    SceneType previous_ = SceneType::None;
    SceneType requested_ = SceneType::None;
    bool loggedOut_ = false;  ///< From building the login scene until it runs.
    bool returnedFromBackground_ = false;
};

}  // namespace vh

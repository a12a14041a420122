#pragma once

#include "engine/scene/scene.h"

namespace engine {

/// A scene that covers the change from the running scene to another. The director leaves the old
/// scene on stage; the subclass calls `exit()` on it and `enter()` on the new one when it suits the
/// effect, then `finish()`. Whatever it leaves undone is made up for when the transition ends.
/// Touches are off while a transition is on stage.
class TransitionScene : public Scene {
public:
    /// The old scene is the one that the director runs now, if any.
    bool init(Scene* inScene);

    Scene* getInScene() const { return inScene_.get(); }

    /// Null once the transition has left the stage: the old scene dies then, unless it is held.
    Scene* getOutScene() const { return outScene_.get(); }

    /// Shows the new scene untransformed and, on the next tick, hands the stage over to it.
    void finish();

    void onEnter() override;
    void onExit() override;

    /// Draws whichever of the two scenes are on stage, then the transition's own children.
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    void handOver();

    RefPtr<Scene> inScene_;
    RefPtr<Scene> outScene_;
};

}  // namespace engine

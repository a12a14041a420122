#pragma once

#include "core/scene/my_scene.h"

namespace vh {

class WarController;

/// The base of the three scenes with a battlefield. Each makes its controller on entering, from
/// what the blackboard holds.
class WarScene : public MyScene {
public:
    /// Null in a replay.
    WarController* getWarContrller() const { return controller_; }
    void setWarContrller(WarController* controller) { controller_ = controller; }

    void onExit() override;

protected:
    explicit WarScene(SceneType type);

    /// For a hand-over that cannot be shown.
    void turnBack(SceneType returnScene, const char* reason);

private:
    WarController* controller_ = nullptr;
};

}  // namespace vh

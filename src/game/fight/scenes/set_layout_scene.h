#pragma once

#include "game/fight/scenes/war_scene.h"

namespace vh {

class SetLayoutController;

/// The formation editor. It runs as a scene for a mine's defence; for the camp's, the formation
/// page adds one as a node of the camp's ground.
class SetLayoutScene : public WarScene {
public:
    SetLayoutScene();
    bool init() { return true; }

    void onEnter() override;
    void onExit() override;

    /// Null until the scene has been entered.
    SetLayoutController* getSetLayoutController() const { return editor_; }
    void setSetLayoutController(SetLayoutController* editor);

private:
    SetLayoutController* editor_ = nullptr;
};

}  // namespace vh

#pragma once

#include "game/fight/scenes/war_scene.h"

namespace vh {

class ReplayController;

/// Shows the replay whose document, a `Json::Value`, lies under `MyProtocal::kAttach`.
class ReplayScene : public WarScene {
public:
    ReplayScene();
    bool init() { return true; }

    void onEnter() override;

    ReplayController* getReplayController() const { return replay_; }

private:
    ReplayController* replay_ = nullptr;
};

}  // namespace vh

#pragma once

#include "game/player/login/loading_scene.h"

namespace vh {

/// A way into a fight without a server, with an army of everything: for trying battles out. Nothing
/// in the game leads here.
class LoginDanjiLoadScene : public LoadingScene {
public:
    LoginDanjiLoadScene() : LoadingScene(SceneType::StandAloneLoad) {}

    void update(float dt) override;

private:
    void startFight();

    bool assetsStarted_ = false;
};

}  // namespace vh

#pragma once

#include "assets/skeleton/skeleton_clip.h"
#include "core/scene/my_scene.h"
#include "engine/scene/layer.h"

namespace vh {

/// Where the game starts, and where every error and every long absence leads: it reports the error,
/// shows the publisher's picture, and then the game's logo.
class LoginScene : public MyScene {
public:
    LoginScene() : MyScene(SceneType::Login) {}

    void onEnter() override;

private:
    void addLayer();
    void showLogoComplete();
};

/// Plays the game's logo, and then moves on to the loading scene.
class LoginLayerIOS : public engine::Layer {
public:
    bool init();
    void update(float dt) override;

private:
    enum class Step { Waiting, Playing, Done };

    void initSelfGameLog();
    void showLogoCompleted();

    SkeletonClip logo_;
    Step step_ = Step::Waiting;
};

}  // namespace vh

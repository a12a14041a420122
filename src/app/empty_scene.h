#pragma once

#include "core/scene/my_scene.h"

namespace vh {

/// A scene with no assets and one button, which leads back to the world map.
class EmptyScene : public MyScene {
public:
    EmptyScene() : MyScene(SceneType::Empty) {}

    void onEnter() override;
};

}  // namespace vh

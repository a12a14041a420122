#pragma once

#include "core/scene/my_scene.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

/// The developer's bench for screens made from builder documents: two test boxes and the rating
/// box. Only the test screen opens it, and its close button goes back there.
class TestAutoUIScene : public MyScene {
public:
    TestAutoUIScene() : MyScene(SceneType::Login) {}
    bool init();
};

class TestAutoLayer : public MyWidgetLayer {
public:
    bool init();

    void closeCallBack();
    void testDialogCallBack();
    void testMessageBoxCallBack();
    void testSoliderUpdateMessageBoxCallBack();

private:
    void initTestButton();
};

}  // namespace vh

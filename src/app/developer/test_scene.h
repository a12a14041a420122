#pragma once

#include "core/scene/my_scene.h"
#include "engine/widgets/edit_box.h"
#include "ui/layout/my_widget_layer.h"

namespace engine {
class MenuItemImage;
}

namespace vh {

struct TestServer;

/// The developer's way in, in the place of the login scene: a choice of test servers, a play id,
/// the layout test scene and an offline battle with a large army. Nothing on the player's path
/// opens it.
class TestScene : public MyScene {
public:
    TestScene();
    bool init();

    void onEnter() override;
};

/// The only layer of the test scene.
class TestLayer : public MyWidgetLayer, public engine::EditBoxDelegate {
public:
    bool init();

    /// Opens the logo scene with the server as it is chosen now.
    void enter();
    /// Bound to nothing.
    void testInputPlayIdCallBack() { enter(); }
    void testAutoUICallBack();
    /// The offline test battle.
    void war();

    // One for each test server: each selects its server and enters.
    void testServerCallBack();
    void lanServerCallBack();
    void aliyunServerCallBack();
    void aliyunTestServerCallBack();
    void amazonServerCallBack();
    void amazonTestServerCallBack();
    void androidRealseServerCallBack();
    void androidChinaTestCallBack();
    void amazonAndroidCallBack();
    void aliyunTest2ServerCallBack();
    void regionServerCallBack();
    void taiwanServerCallback();

    void editBoxReturn(engine::EditBox*) override {}

    engine::MenuItemImage* getBattleButton() const { return battleButton_; }

private:
    void pickServer(const TestServer& server);
    void testServerSelect();
    void testInputPlayId();

    RefPtr<engine::MenuItemImage> battleButton_;
    RefPtr<engine::EditBox> playIdBox_;
};

}  // namespace vh

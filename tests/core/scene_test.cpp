/*
 * Drives the scene manager through scene changes, with and without a transition, and checks which
 * scene runs, when the old one is released and how often a logout happens. The fixture's hook
 * builds a hand-driven transition around the arriving scene and gives it to the director. A test
 * then alternates between asking for a state and running frames, because changes are checked only
 * after frames have passed.
 */
#include "core/core_fixture.h"
#include "core/scene/my_transition_scene.h"
#include "core/shared_map_manager.h"
#include "engine/scene/director.h"

namespace vh::test {
namespace {

using State = MyTransitionScene::State;

/// A transition whose effects end when the test says so.
class Curtain : public MyTransitionScene {
public:
    using MyTransitionScene::toFinishState;
    using MyTransitionScene::toSwitchState;

    // Left empty so that no effect moves the state on; tests call toSwitchState and toFinishState
    // themselves.
    void displayWhenSwitch(float) override {}
};

class Scenes : public CoreTest {
protected:
    Scenes() {
        scenes().hooks().showSwitchScene = [this](MyScene* scene, const TransitionOrder& given) {
            order = given;
            arriving = static_cast<BlankScene*>(scene);
            curtain = engine::create<Curtain>(scene);
            engine::Director::get().replaceScene(curtain);
        };
        enterScene(SceneType::Camp);
    }

    TransitionOrder order;
    RefPtr<BlankScene> arriving;
    RefPtr<Curtain> curtain;
};

TEST_F(Scenes, ATransitionSwapsAssetsBeforeItShowsTheNewScene) {
    // The reference keeps the camp readable after the director has let go of it.
    const RefPtr<BlankScene> camp = static_cast<BlankScene*>(scenes().getCurrentScene());
    scenes().runScene(SceneType::Map, TransitionType::Common);
    runFrames(2);
    // While the transition runs, no scene type is current, yet the old scene still runs beneath
    // it.
    EXPECT_EQ(scenes().getCurrentSceneType(), SceneType::None);
    EXPECT_TRUE(camp->isRunning());

    curtain->toSwitchState();
    runFrames(2);
    EXPECT_TRUE(camp->released && !camp->isRunning());
    EXPECT_TRUE(arriving->loading && !arriving->isRunning());

    // Loading alone does not show the new scene; it starts running only once it reports itself
    // prepared.
    arriving->prepared = true;
    runFrames();
    EXPECT_TRUE(arriving->isRunning());

    curtain->toFinishState();
    runFrames(2);
    EXPECT_EQ(scenes().getCurrentScene(), arriving);
    EXPECT_EQ(scenes().getPreSceneType(), SceneType::Camp);
}

TEST_F(Scenes, TheLastDirectSwitchWaitsForATransitionAndHurriesIt) {
    scenes().runScene(SceneType::Fight, TransitionType::AirShip);
    runFrames();
    curtain->toSwitchState();

    scenes().runScene(SceneType::Mine);
    scenes().runScene(SceneType::Login);
    runFrames(2);
    // The new scene is shown although this test never sets its prepared flag: the waiting switch
    // hurries it. Of the two waiting, Login displaces Mine.
    EXPECT_EQ(curtain->getState(), State::ShowNew);
    EXPECT_EQ(logouts, 0);

    curtain->toFinishState();
    runFrames(3);
    EXPECT_EQ(scenes().getCurrentSceneType(), SceneType::Login);
    EXPECT_EQ(logouts, 1);
}

TEST_F(Scenes, OnlyTheLoginSceneCannotReplaceItself) {
    for (const SceneType type : {SceneType::Camp, SceneType::Login}) {
        enterScene(type);
        // Holding the first scene keeps its address from being reused, so equal pointers really
        // mean the same scene.
        const RefPtr<MyScene> first = scenes().getCurrentScene();
        enterScene(type);
        EXPECT_EQ(scenes().getCurrentScene() == first, type == SceneType::Login);
    }
    EXPECT_EQ(logouts, 1);
}

// A loading scene that finishes in the frame of a logout asks for the camp of a released player.
TEST_F(Scenes, AfterTheLogoutOnlyTheLoginSceneRunsNext) {
    enterScene(SceneType::LoginLoad);
    scenes().runScene(SceneType::Login);
    scenes().runScene(SceneType::Camp);
    runFrames(2);
    EXPECT_EQ(scenes().getCurrentSceneType(), SceneType::Login);
    EXPECT_EQ(logouts, 1);

    scenes().runScene(SceneType::LoginLoad);
    runFrames(2);
    EXPECT_EQ(scenes().getCurrentSceneType(), SceneType::LoginLoad);
}

TEST_F(Scenes, TransitionsTakeTheirParametersOffTheBlackboard) {
    blackboard().putValue("x", 12.5f);
    blackboard().putValue("index", 2);
    blackboard().putValue("count", 3);

    scenes().runScene(SceneType::Fight, TransitionType::Flash);
    // No frame is needed, since the hook runs inside runScene. Only "x" was put, so the point's y
    // is 0.
    EXPECT_EQ(order.flashPoint, engine::Vec2(12.5f, 0));
    EXPECT_FALSE(blackboard().hasValue("x"));

    scenes().runScene(SceneType::Fight, TransitionType::BattleSwitch);
    EXPECT_EQ(std::pair(order.index, order.count), std::pair(2, 3));
}

}  // namespace
}  // namespace vh::test

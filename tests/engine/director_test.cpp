/*
 * Follows scenes through the director by the marks that LoggedScene leaves: + for entering, ! for
 * a finished transition, - for leaving and ~ for destruction. replaceScene() only makes a request,
 * which the next step() carries out, so the tests check the log before and after stepping. Other
 * cases cover the mapping between surface and design coordinates and tasks posted from another
 * thread.
 */
#include <thread>

#include "engine/scene/transition_scene.h"
#include "engine/stage.h"

namespace engine {
namespace {

struct LoggedScene : Scene {
    ~LoggedScene() override {
        // Tells whether a transition was still the running scene when this one was destroyed.
        const bool covered = dynamic_cast<TransitionScene*>(Director::get().getRunningScene());
        log->push_back("~" + name + (covered ? "(covered)" : ""));
    }

    // Takes what create() passes on. The vector has to outlive the scene, whose destructor writes
    // to it as well.
    bool init(std::vector<std::string>& events, const char* label) {
        log = &events;
        name = label;
        return true;
    }

    void onEnter() override {
        log->push_back("+" + name);
        Scene::onEnter();
    }

    void onEnterTransitionDidFinish() override {
        log->push_back("!" + name);
        Scene::onEnterTransitionDidFinish();
    }

    void onExit() override {
        log->push_back("-" + name);
        Scene::onExit();
    }

    std::vector<std::string>* log = nullptr;
    std::string name;
};

class DirectorTest : public Stage {
protected:
    Scene* makeScene(const char* name) { return create<LoggedScene>(log, name); }

    void runOldScene() {
        director.replaceScene(makeScene("old"));
        step();
        takeLog();
    }

    TransitionScene* startTransition(const char* to) {
        auto* transition = create<TransitionScene>(makeScene(to));
        director.replaceScene(transition);
        step();
        return transition;
    }
};

TEST_F(DirectorTest, FitsTheDesignToTheSurface) {
    director.setFrameSize({1920, 1080});
    director.setDesignResolution({1920, 640}, ResolutionPolicy::FixedHeight);
    // The height of 640 is kept at a scale of 1080 / 640 = 1.6875, and the width becomes 1920 /
    // 1.6875 = 1137.8, rounded to 1138.
    EXPECT_EQ(director.getWinSize(), Size(1138, 640));
    EXPECT_THAT(director.convertSurfaceToWorld({1920, 0}), IsAt(1138, 640));

    director.setFrameSize({1920, 1440});
    director.setDesignResolution({960, 640}, ResolutionPolicy::ShowAll);
    // The smaller of the scales 1920 / 960 = 2 and 1440 / 640 = 2.25 wins, which leaves (1440 -
    // 1280) / 2 = 80 pixels above and below. Surface y runs down and world y up, so 1360 is the
    // bottom edge, world y 0.
    EXPECT_EQ(director.getViewport(), Rect(0, 80, 1920, 1280));
    EXPECT_THAT(director.convertSurfaceToWorld({200, 1360}), IsAt(100, 0));
    EXPECT_THAT(director.convertWorldToSurface({100, 640}), IsAt(200, 80));
}

TEST_F(DirectorTest, ReplacesTheSceneAfterTheFrameAndTheLastCallWins) {
    runOldScene();
    director.replaceScene(makeScene("dropped"));
    director.replaceScene(makeScene("new"));
    EXPECT_EQ(takeLog(), "");

    step();
    EXPECT_EQ(takeLog(), "~dropped -old ~old +new !new");
}

TEST_F(DirectorTest, TransitionDrivesBothScenesAndNeverEntersOneTwice) {
    runOldScene();
    TransitionScene* transition = startTransition("new");
    EXPECT_EQ(scene(), transition);
    EXPECT_EQ(takeLog(), "");
    EXPECT_FALSE(TouchDispatcher::get().isDispatchEvents());

    // Does by hand what a subclass would do during its effect; finish() must then not repeat
    // either call.
    transition->getOutScene()->exit();
    transition->getInScene()->enter();
    transition->finish();
    EXPECT_EQ(takeLog(), "-old +new");

    step();
    EXPECT_EQ(takeLog(), "~old(covered) !new");
    EXPECT_TRUE(TouchDispatcher::get().isDispatchEvents());
}

TEST_F(DirectorTest, TransitionMakesUpForWhatItsSubclassLeftUndone) {
    runOldScene();
    startTransition("new")->finish();
    step();
    EXPECT_EQ(takeLog(), "-old ~old(covered) +new !new");
}

TEST_F(DirectorTest, TransitionThatIsCutShortLeavesNothingOnStage) {
    runOldScene();
    TransitionScene* first = startTransition("skipped");
    first->getInScene()->enter();
    first->finish();

    TransitionScene* second = startTransition("new");
    ASSERT_EQ(scene(), second);
    second->getOutScene()->exit();
    // The first transition's new scene becomes the second one's old scene. It is entered and left
    // but never gets its "!", and touches stay off because a transition is still running.
    EXPECT_EQ(takeLog(), "+skipped -old ~old(covered) -skipped");
    EXPECT_FALSE(TouchDispatcher::get().isDispatchEvents());

    second->finish();
    step();
    EXPECT_EQ(takeLog(), "~skipped(covered) +new !new");
}

TEST_F(DirectorTest, RunsTasksFromOtherThreadsInTheNextFrameThatItIsStartedFor) {
    // Joining ensures that the task is queued before the director is stopped.
    std::thread([this] { director.post([this] { log.push_back("task"); }); }).join();
    director.stopAnimation();
    step();
    EXPECT_EQ(takeLog(), "");

    director.startAnimation();
    stepFrames(2);
    EXPECT_EQ(takeLog(), "task");
}

}  // namespace
}  // namespace engine

/*
 * Sends fingers through the TouchDispatcher to layers that log what reaches them, then compares
 * the log as one line of text. A layer's answer to onTouchBegan decides whether it claims the
 * finger, and only a claimant is told of its end or cancel. Layers of equal priority are asked
 * newest first, so the order in which a test adds them matters.
 */
#include "engine/scene/layer.h"
#include "engine/scene/transition_scene.h"
#include "engine/stage.h"

namespace engine {
namespace {

constexpr Vec2 kAnywhere{100, 100};

struct Listener : Layer {
    bool init(std::vector<std::string>& events, const char* label, bool claiming) {
        log = &events;
        name = label;
        claims = claiming;
        setTouchEnabled(true);
        return true;
    }

    bool onTouchBegan(const Touch&) override {
        // Runs before the name is read and logged, so a listener that removes itself here must
        // still be alive afterwards.
        whenBegan();
        log->push_back(name);
        return claims;
    }

    void onTouchMoved(const Touch& touch) override { last = touch; }
    void onTouchEnded(const Touch&) override { log->push_back(name + ":end"); }
    void onTouchCancelled(const Touch&) override { log->push_back(name + ":cancel"); }

    void onTouchesBegan(const Touches& set) override { logSet(":began", set); }
    void onTouchesEnded(const Touches& set) override { logSet(":ended", set); }

    void logSet(const char* event, const Touches& set) {
        log->push_back(name + event + std::to_string(set.size()));
    }

    std::vector<std::string>* log = nullptr;
    std::string name;
    bool claims = false;
    Callback<void()> whenBegan;
    Touch last;
};

class TouchTest : public Stage {
protected:
    Listener* listen(const char* name, bool claims) { return add<Listener>(log, name, claims); }
};

// Priority -1 goes first, then the equal ones from the newest: hidden, which is asked although
// invisible, sharer, which claims but lets the touch pass on, and swallower, which stops it before
// unreached.
TEST_F(TouchTest, AsksByPriorityThenNewestFirstUntilSwallowed) {
    listen("unreached", true);
    listen("swallower", true);
    listen("urgent", false)->setTouchPriority(-1);
    listen("sharer", true)->setSwallowsTouches(false);
    listen("hidden", false)->setVisible(false);

    tap(kAnywhere);
    EXPECT_EQ(takeLog(), "urgent hidden sharer swallower sharer:end swallower:end");
}

TEST_F(TouchTest, KnowsWhereItStartedAndWhereItWas) {
    const Listener* layer = listen("layer", true);
    press({10, 20});
    dragTo({30, 40});
    dragTo({50, 60});

    EXPECT_THAT(layer->last.getStartLocation(), IsAt(10, 20));
    EXPECT_THAT(layer->last.getPreviousLocation(), IsAt(30, 40));
    EXPECT_THAT(layer->last.getLocation(), IsAt(50, 60));
}

TEST_F(TouchTest, SetsHoldOnlyTheFingersThatNobodySwallowed) {
    Listener* button = listen("button", true);
    listen("map", false)->setTouchMode(TouchMode::AllAtOnce);
    press(kAnywhere, 0);
    // Finger 0 stays swallowed, so the map hears of two fingers when three end. The disabled
    // button can neither take fingers 1 and 2 nor log an end.
    button->setTouchEnabled(false);

    const SurfaceTouch fingers[] = {{1, {}}, {2, {}}, {0, {}}};
    TouchDispatcher::get().handleTouches(TouchPhase::Began, std::span(fingers).first(2));
    TouchDispatcher::get().handleTouches(TouchPhase::Ended, fingers);
    EXPECT_EQ(takeLog(), "button map:began2 map:ended2");
}

TEST_F(TouchTest, HandlersMayComeAndGoDuringADispatch) {
    listen("last", true);
    Listener* removed = listen("removed", true);
    Listener* first = listen("first", false);
    first->whenBegan = {this, [&] {
                            removed->removeFromParent();
                            first->removeFromParent();
                            listen("added", true);
                        }};
    // New objects are held until the end of a frame; letting one pass first keeps that hold from
    // hiding what the removals do.
    step();

    tap(kAnywhere);
    // The dispatch under way skips the removed layer and does not ask the added one, which takes
    // the next tap as the newest.
    EXPECT_EQ(takeLog(), "first last last:end");
    tap(kAnywhere);
    EXPECT_EQ(takeLog(), "added added:end");
}

TEST_F(TouchTest, ClaimSurvivesANewPriority) {
    Listener* layer = listen("layer", true);
    press(kAnywhere);
    layer->setTouchPriority(-5);
    lift(kAnywhere);
    EXPECT_EQ(takeLog(), "layer layer:end");
}

TEST_F(TouchTest, NoPressIsLeftHanging) {
    listen("layer", true);
    press(kAnywhere);
    press(kAnywhere);
    // A second press of the same finger without a lift cancels the first claim before the layer is
    // asked again.
    EXPECT_EQ(takeLog(), "layer layer:cancel layer");

    TouchDispatcher::get().setDispatchEvents(false);
    lift(kAnywhere);
    tap(kAnywhere);
    // With dispatching off, the lift and the whole tap add nothing to the single cancel.
    EXPECT_EQ(takeLog(), "layer:cancel");
}

TEST_F(TouchTest, WhileATransitionIsOnStageNeitherSceneTakesATouch) {
    listen("old", true);
    press(kAnywhere);

    auto* incoming = create<Scene>();
    incoming->addChild(create<Listener>(log, "new", true));
    auto* transition = create<TransitionScene>(incoming);
    director.replaceScene(transition);
    step();
    // Entered while the transition is still running, the new layer is on stage too, so its silence
    // below is not for want of entering.
    incoming->enter();
    transition->addChild(create<Listener>(log, "box", false));
    // As a box over the transition does, to be answered.
    TouchDispatcher::get().setDispatchEvents(true);

    lift(kAnywhere);
    tap(kAnywhere);
    EXPECT_EQ(takeLog(), "old old:cancel box");

    transition->finish();
    step();
    tap(kAnywhere);
    EXPECT_EQ(takeLog(), "new new:end");
}

}  // namespace
}  // namespace engine

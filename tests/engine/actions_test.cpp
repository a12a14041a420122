/*
 * Runs engine actions on nodes of a stage, moves time on by hand with step() or stepFrames(), and
 * then reads the nodes back. Where the order of events matters, say() puts logging callbacks among
 * the actions, and takeLog() gives the words noted since it was last asked.
 */
#include "engine/actions/actions.h"

#include "engine/stage.h"

namespace engine {
namespace {

class ActionsTest : public Stage {
protected:
    Action* say(const char* text) { return call(note<void(Node*)>(text)); }

    Node* node = add();
};

TEST_F(ActionsTest, StockActionsPassHalfWayAndEndExactly) {
    using Read = float (*)(Node*);
    const Read x = [](Node* n) { return n->getPositionX(); };
    const Read scale = [](Node* n) { return n->getScaleY(); };
    const Read angle = [](Node* n) { return n->getRotation(); };
    // A captureless lambda converts to Read only if it returns float itself, hence the spelled-out
    // result here and for green.
    const Read opacity = [](Node* n) -> float { return n->getOpacity(); };
    const Read green = [](Node* n) -> float { return n->getColor().g; };

    // Each target starts at x 10, scale 2, rotation 10 and opacity 100, so moveBy 100 passes 60 on
    // its way to 110. bezierTo gives (10 + 3 * 90 + 3 * 90 + 10) / 8 = 70 half way, and easeIn
    // covers 0.5^3 of 80, which is 10, and reads 20. Turning from 10 to 350 counts down from 370,
    // hence 360 in the middle.
    const struct {
        const char* name;
        RefPtr<Action> action;
        Read read;
        float halfWay;
        float end;
    } cases[] = {
        {"moveTo", moveTo(1, {110, 0}), x, 60, 110},
        {"moveBy", moveBy(1, {100, 0}), x, 60, 110},
        {"bezierTo", bezierTo(1, {90, 0}, {90, 0}, {10, 0}), x, 70, 10},
        {"bezierBy", bezierBy(1, {80, 0}, {80, 0}, {8, 0}), x, 71, 18},
        {"scaleTo", scaleTo(1, 4), scale, 3, 4},
        {"scaleBy", scaleBy(1, 4), scale, 5, 8},
        {"rotateTo goes the short way", rotateTo(1, 350), angle, 360, 350},
        {"rotateBy", rotateBy(1, 350), angle, 185, 360},
        {"fadeIn", fadeIn(1), opacity, 127, 255},
        {"fadeOut", fadeOut(1), opacity, 127, 0},
        {"fadeTo", fadeTo(1, 200), opacity, 150, 200},
        {"tintTo", tintTo(1, {255, 55, 255}), green, 155, 55},
        {"easeIn", easeIn(moveBy(1, {80, 0}), 3), x, 20, 90},
        {"easeOut", easeOut(moveBy(1, {80, 0}), 3), x, 80, 90},
        {"easeInOut", easeInOut(moveBy(1, {80, 0}), 3), x, 50, 90},
        {"spawn", spawn(moveBy(0.5f, {10, 0}), moveBy(1, {100, 0})), x, 70, 120},
        {"reverse", sequence(moveBy(0.5f, {5, 0}), moveBy(0.5f, {1, 0}))->reverse(), x, 9, 4},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* target = add();
        target->setPosition(10, 0);
        target->setScale(2);
        target->setRotation(10);
        target->setOpacity(100);
        target->runAction(c.action);

        step(0.5f);
        EXPECT_FLOAT_EQ(c.read(target), c.halfWay);
        EXPECT_EQ(c.action->getElapsed(), 0.5);

        stepFrames(15);
        EXPECT_EQ(c.read(target), c.end);
        EXPECT_EQ(target->getNumberOfRunningActions(), 0);
    }
}

TEST_F(ActionsTest, LoneCallWaitsForTheNextTickEvenWhenStartedInOne) {
    node->runAction(call({this, [this] { add()->runAction(say("inner")); }}));
    node->runAction(say("outer"));
    EXPECT_EQ(takeLog(), "");

    // The inner action is started while this tick is being handled, so its turn comes only in the
    // second step.
    step();
    EXPECT_EQ(takeLog(), "outer");
    step();
    EXPECT_EQ(takeLog(), "inner");
}

TEST_F(ActionsTest, WaitsForTheNodeToEnter) {
    const RefPtr<Node> offStage = create<Node>();
    offStage->runAction(moveBy(1, {100, 0}));
    step(5);

    scene()->addChild(offStage);
    step(0.25f);
    EXPECT_EQ(offStage->getPositionX(), 25);
}

TEST_F(ActionsTest, LongFrameSkipsNoRound) {
    node->runAction(repeat(sequence(moveBy(0.01f, {1, 0}), say("round")), 40));
    // 0.255 s holds 25 full rounds of 0.01 s, and the extra half round keeps the count clear of
    // rounding errors.
    step(0.255f);
    EXPECT_EQ(log.size(), 25u);

    step(10);
    EXPECT_EQ(log.size(), 40u);
    EXPECT_EQ(node->getPositionX(), 40);
}

TEST_F(ActionsTest, RepeatedRotateToManyTurnsKeepsSpinning) {
    node->runAction(repeatForever(rotateTo(1, 1800)));
    // Three whole rounds and a quarter of the fourth: 0.25 * 1800 = 450. Taken the short way, 1800
    // degrees would be no turn.
    step(3.25f);
    EXPECT_NEAR(node->getRotation(), 450, 0.1);
}

TEST_F(ActionsTest, ShowAndHideTakeEffectOnTheNextTickInTheirPlaceInASequence) {
    node->runAction(sequence(hide(), delay(1), show(), delay(1), hide()));
    EXPECT_TRUE(node->isVisible());
    step(0.5f);
    EXPECT_FALSE(node->isVisible());
    step(0.6f);
    EXPECT_TRUE(node->isVisible());
    step(1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionsTest, EndlessRepeatWorksInASequenceAndWithoutDuration) {
    node->runAction(sequence(delay(1), repeatForever(say("tick"))));
    step(0.9f);
    // The repeated call takes no time, so it runs once in each step after the delay, even in one
    // of 100 s.
    step(0.2f);
    step(100);
    EXPECT_EQ(takeLog(), "tick tick");
}

TEST_F(ActionsTest, NodeMayRemoveItselfInAStep) {
    const WeakPtr<Node> watch = node;
    // The call right after removeSelf() still runs in the same step, but nothing behind the next
    // delay does, and the node's other action stops too.
    node->runAction(sequence(delay(1), removeSelf(), say("done"), delay(0.1f), say("never")));
    node->runAction(sequence(delay(1), say("stopped")));
    step();

    step(5);
    EXPECT_EQ(takeLog(), "done");
    EXPECT_FALSE(watch);
}

TEST_F(ActionsTest, StepMayStopOrRestartItsOwnAction) {
    const auto stop = call({node, &Node::stopAllActions});
    node->runAction(repeatForever(sequence(moveBy(0.1f, {1, 0}), stop)));
    step(5);
    EXPECT_EQ(node->getPositionX(), 1);

    RefPtr<Action> loop;
    // The lambda holds loop by reference because the action is assigned only after the lambda is
    // made. A restarted action leaves the rest of its step unused, so two steps of 5 s move x from
    // 1 to just 3.
    loop = sequence(moveBy(1, {1, 0}), call({this, [&] { node->runAction(loop); }}));
    node->runAction(loop);
    step(5);
    step(5);
    EXPECT_EQ(node->getPositionX(), 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
}

TEST_F(ActionsTest, StopsByTagAndJumpsToTheEnd) {
    node->runAction(say("stopped"), 7);
    node->runAction(sequence(moveTo(9, {5, 5}), say("arrived")));
    node->runAction(repeatForever(rotateBy(1, 90)));

    node->stopActionByTag(7);
    // Finishing skips the nine seconds but still runs the call behind them, while the endless
    // rotation has no end to jump to and stays.
    node->finishAllActions();
    EXPECT_EQ(takeLog(), "arrived");
    EXPECT_THAT(node->getPosition(), IsAt(5, 5));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
}

}  // namespace
}  // namespace engine

/*
 * Drives Scheduler and NotificationCenter through callbacks that log their names. Both hold
 * callbacks bound to a target and let go of them when it dies. Much of the testing is about lists
 * that change while they are being run: a callback may remove itself or others, add new ones or
 * destroy a target.
 */
#include "engine/base/scheduler.h"

#include "engine/base/notification_center.h"
#include "engine/stage.h"

namespace engine {
namespace {

struct Plain : Trackable {
    void update(float dt) { seconds += dt; }

    float seconds = 0;
};

class SchedulerTest : public Stage {
protected:
    Scheduler::Tick say(const char* text) { return note<void(float)>(text); }

    Scheduler& scheduler = Scheduler::get();
};

TEST_F(SchedulerTest, UpdatesRunByPriorityBeforeTimersAndOnceEach) {
    Plain late;
    Plain early;
    // The same owner and key replace or keep one timer rather than add a second. It is also
    // scheduled first, yet must run after the updates.
    scheduler.schedule(this, "timer", say("timer"));
    scheduler.schedule(this, "timer", say("timer"));
    scheduler.scheduleUpdate(&late, say("late"), 1);
    scheduler.scheduleUpdate(&early, say("early"), -1);
    scheduler.scheduleUpdate(&early, say("early"), -1);
    step();
    EXPECT_EQ(takeLog(), "early late timer");
}

TEST_F(SchedulerTest, IntervalTimerReportsTheTimeWaited) {
    Plain clock;
    scheduler.schedule(&clock, "second", {&clock, &Plain::update}, 1);
    // Frames last a thirtieth of a second, so the timer has not fired after 29 and has fired twice
    // after 60. It reports the whole wait; the last frame's length alone would leave the sum far
    // below 2.
    stepFrames(29);
    EXPECT_EQ(clock.seconds, 0);

    stepFrames(31);
    EXPECT_NEAR(clock.seconds, 2, 1e-4);
}

TEST_F(SchedulerTest, CallbackMayUnscheduleAndReschedule) {
    const auto first = [this] {
        log.push_back("first");
        // The victim is due in this same frame and must no longer run, while the timer that reuses
        // the key of the running one waits for the next frame.
        scheduler.unschedule(this, "victim");
        scheduler.scheduleOnce(this, "once", say("again"), 0);
    };
    scheduler.scheduleOnce(this, "once", {this, first}, 0);
    scheduler.schedule(this, "victim", say("victim"));

    step();
    EXPECT_EQ(takeLog(), "first");
    stepFrames(3);
    EXPECT_EQ(takeLog(), "again");
}

TEST_F(SchedulerTest, TimerEndsWithItsOwner) {
    auto owner = std::make_unique<Plain>();
    scheduler.schedule(owner.get(), "tick", say("tick"));
    step();
    owner.reset();
    step();
    EXPECT_EQ(takeLog(), "tick");
}

TEST_F(SchedulerTest, NodeUpdatesOnlyWhenAskedAndSurvivesRemovingItself) {
    struct Quitter : Node {
        void update(float) override {
            removeFromParent();
            // Touches the node after its removal, so the object must outlive the update that drops
            // it.
            setTag(1);
        }
    };
    const WeakPtr<Node> node = add<Quitter>();
    step();
    ASSERT_TRUE(node);

    node->scheduleUpdate();
    step();
    EXPECT_FALSE(node);
}

using NotificationTest = Stage;

TEST_F(NotificationTest, DeliversInOrderAndBearsChangesDuringAPost) {
    NotificationCenter& center = NotificationCenter::get();
    Plain first, removed, last, added;
    auto dying = std::make_unique<Plain>();
    const auto observe = [&](Plain* target, const char* name) {
        center.addObserver("news", {target, [this, name] { log.push_back(name); }});
    };

    center.addObserver("news", {&first, [&](Ref* object) {
                                    log.push_back(object == scene() ? "first" : "wrong object");
                                    center.removeAllObservers(&first);
                                    center.removeObserver(&removed, "news");
                                    dying.reset();
                                    observe(&added, "added");
                                }});
    observe(&removed, "removed");
    observe(dying.get(), "dying");
    observe(&last, "last");
    observe(&last, "last");

    center.post("other news");
    center.post("news", scene());
    // During the first post the removed and dying targets are skipped, the newcomer has to wait
    // for the next post, and the observer registered twice hears it once.
    EXPECT_EQ(takeLog(), "first last");

    center.post("news");
    EXPECT_EQ(takeLog(), "last added");
}

}  // namespace
}  // namespace engine

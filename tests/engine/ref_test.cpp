/*
 * Checks how long objects live and when callbacks reach them. A created Ref belongs to the release
 * pool until drain, after which a RefPtr must hold it; WeakPtr and Callback merely notice its
 * death.
 */
#include "engine/base/ref.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Dialog : Ref {
    bool init(bool succeeds = true) { return succeeds; }
    ~Dialog() override { onDeath(); }

    int answer(int value) { return lastAnswer = value; }

    Callback<void()> onDeath;
    int lastAnswer = 0;
};

TEST(Ref, LivesUntilTheFrameEndsUnlessHeld) {
    const WeakPtr<Dialog> dropped = create<Dialog>();
    RefPtr<Dialog> held = create<Dialog>();
    const WeakPtr<Dialog> watched = held.get();
    EXPECT_TRUE(dropped);
    EXPECT_EQ(create<Dialog>(false), nullptr);

    ReleasePool::drain();
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(watched);

    held.reset();
    EXPECT_EQ(watched.get(), nullptr);
}

TEST(Ref, CallbackDoesNothingOnceItsTargetIsGone) {
    // The callback does not keep its target: the pool is the sole owner here, and after drain the
    // call returns a zero int.
    const Callback<int(int)> callback{create<Dialog>(), &Dialog::answer};
    EXPECT_EQ(callback(7), 7);

    ReleasePool::drain();
    EXPECT_FALSE(callback);
    EXPECT_EQ(callback(7), 0);
}

TEST(Ref, TargetOutlivesTheCallThatDropsIt) {
    RefPtr<Dialog> dialog = create<Dialog>();
    ReleasePool::drain();
    const WeakPtr<Dialog> watched = dialog.get();

    Callback<void(int)> close;
    // The call drops the last owner and replaces the very callback that is running, yet the target
    // must last until it returns.
    close = {dialog.get(), [&] {
                 dialog.reset();
                 close = nullptr;
                 EXPECT_TRUE(watched);
             }};
    close(1);
    EXPECT_FALSE(watched);
}

TEST(Ref, DyingObjectIsNoLongerCalled) {
    Dialog* dialog = create<Dialog>();
    // Runs from the destructor, when the target is already dying, so the call must be skipped.
    dialog->onDeath = {dialog, [] { ADD_FAILURE(); }};
    ReleasePool::drain();
}

TEST(Ref, PlainTargetMayDestroyItselfInTheCall) {
    struct Manager : Trackable {};
    auto manager = std::make_unique<Manager>();

    const Callback<void()> logOut{manager.get(), [&] { manager.reset(); }};
    logOut();
    EXPECT_FALSE(logOut);
}

}  // namespace
}  // namespace engine

#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace engine {

/// An empty running scene on a virtual clock, with fingers and a log of events. Every test on it
/// also checks that no node is left when the director shuts down.
class Stage : public testing::Test, public Trackable {
protected:
    static constexpr float kFrame = 1.0f / 30;

    Stage() {
        director.setFrameSize({960, 640});
        director.setDesignResolution({960, 640}, ResolutionPolicy::ShowAll);
        director.runWithScene(create<Scene>());
    }

    void TearDown() override {
        director.shutDown();
        EXPECT_EQ(Node::getLiveCount(), nodesBefore_);
    }

    Scene* scene() const { return director.getRunningScene(); }

    template <class T = Node, class... Args>
    T* add(Args&&... args) {
        T* node = create<T>(std::forward<Args>(args)...);
        scene()->addChild(node);
        return node;
    }

    void step(float dt = kFrame) { director.stepWithoutDrawing(dt); }

    void stepFrames(int count) {
        for (int i = 0; i < count; ++i) step();
    }

    void finger(TouchPhase phase, Vec2 world, int id) {
        TouchDispatcher::get().handleTouch(phase, {id, director.convertWorldToSurface(world)});
    }
    void press(Vec2 world, int id = 0) { finger(TouchPhase::Began, world, id); }
    void dragTo(Vec2 world, int id = 0) { finger(TouchPhase::Moved, world, id); }
    void lift(Vec2 world, int id = 0) { finger(TouchPhase::Ended, world, id); }

    void tap(Vec2 world) {
        press(world);
        lift(world);
    }

    /// A callback of any signature that logs `text`.
    template <class Signature>
    Callback<Signature> note(std::string text) {
        return {this, [this, text] { log.push_back(text); }};
    }

    /// What was logged since the last call, joined by spaces.
    std::string takeLog() {
        std::string joined;
        for (const auto& entry : std::exchange(log, {}))
            joined += (joined.empty() ? "" : " ") + entry;
        return joined;
    }

    Director& director = Director::get();
    std::vector<std::string> log;

private:
    int nodesBefore_ = Node::getLiveCount();
};

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

MATCHER_P2(IsAt, x, y, "") {
    return arg.distanceTo(Vec2(x, y)) < 0.01f;
}

}  // namespace engine

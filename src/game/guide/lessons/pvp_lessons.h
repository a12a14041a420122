#pragma once

#include "game/guide/model/guide_lesson.h"

namespace engine {
class Touch;
}

namespace vh {

// The lessons on fights against other players.

/// Once map 4 is won and a rival is affordable: from the camp's fight button through the fight
/// chooser to the search for a rival.
class CampToPvpLesson : public GuideLesson {
public:
    bool isDue() override;
    bool open(engine::Node* scene) override;
    void update(float dt) override;
    void close() override;
    void reset() override { step_ = 1; }

private:
    void introduced(const engine::Touch& touch);
    void tappedFightButton(const engine::Touch& touch);
    void tappedPvp(const engine::Touch& touch);

    int step_ = 1;
};

/// The first fight against a player: one word from the mascot.
class FirstPvpLesson : public GuideLesson {
public:
    bool open(engine::Node* scene) override;
    void update(float dt) override;
    void close() override;
    void reset() override { step_ = 1; }

private:
    void heard(const engine::Touch& touch);

    int step_ = 1;
};

/// Back in the camp after it: the page of the defence, and the way back to the map.
class PvpToCampLesson : public GuideLesson {
public:
    bool isDue() override;
    bool open(engine::Node* scene) override;
    void update(float dt) override;
    void close() override;
    void reset() override {
        step_ = 1;
        nextStep_ = 0;
    }

private:
    void next(const engine::Touch& touch);
    void tappedLeave(const engine::Touch& touch);

    int step_ = 1;
    /// The step that the touch awaited leads to.
    int nextStep_ = 0;
};

}  // namespace vh

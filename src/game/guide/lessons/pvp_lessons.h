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
    void update(float dt) override { updateCamp2PVP(dt); }
    void close() override { close_guide_10_2(); }
    void reset() override { campToPvpStep_ = 1; }

private:
    void updateCamp2PVP(float dt);
    void finish_guide10_2_step1(const engine::Touch& touch);
    void finish_guide10_2_step2(const engine::Touch& touch);
    void finish_guide10_2_step3(const engine::Touch& touch);
    void close_guide_10_2();

    int campToPvpStep_ = 1;
};

/// The first fight against a player: one word from the mascot.
class FirstPvpLesson : public GuideLesson {
public:
    bool open(engine::Node* scene) override;
    void update(float dt) override { updatePVP(dt); }
    void close() override { close_guide_10(); }
    void reset() override { pvpStep_ = 1; }

private:
    void updatePVP(float dt);
    void finish_guide10_step1(const engine::Touch& touch);
    void close_guide_10();

    int pvpStep_ = 1;
};

/// Back in the camp after it: the page of the defence, and the way back to the map.
class PvpToCampLesson : public GuideLesson {
public:
    bool isDue() override;
    bool open(engine::Node* scene) override;
    void update(float dt) override { updatePVP2Camp(dt); }
    void close() override { close_guide_10_3(); }
    void reset() override { pvpToCampStep_ = 1; }

private:
    void updatePVP2Camp(float dt);
    void finish_guide10_3_step2(const engine::Touch& touch);
    void finish_guide10_3_step4(const engine::Touch& touch);
    void finish_guide10_3_step5(const engine::Touch& touch);
    void close_guide_10_3();
    /// After a touch anywhere: the next step, at once.
    void goOn(int step);

    int pvpToCampStep_ = 1;
};

}  // namespace vh

#pragma once

#include "game/guide/model/guide_lesson.h"

namespace engine {
class Touch;
}

namespace vh {

class MapScene;
class WalkPanel;

/// The first time the hero has no action points left on the world map: two lines of the mascot,
/// then the move-points panel is lifted out of the dark, and a touch on it offers a refill.
class BuyMovePointsLesson : public GuideLesson {
public:
    bool isDue() override;
    bool open(engine::Node* scene) override;
    void update(float dt) override { updateBuyMovepoint(dt); }
    void close() override { close_guide_13(); }
    void reset() override;

    int getStep() const { return buyMovePointStep_; }

    void updateBuyMovepoint(float dt);
    void close_guide_13();

private:
    enum class Step { Waiting = -1, First = 1, Second = 2, Panel = 3 };

    WalkPanel* panel() const;
    void showStep();

    void finish_guide13_step1(const engine::Touch& touch);
    void finish_guide13_step2(const engine::Touch& touch);
    void finish_guide13_step3(const engine::Touch& touch);

    WeakPtr<MapScene> scene_;
    int buyMovePointStep_ = 0;
};

}  // namespace vh

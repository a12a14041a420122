#pragma once

#include "game/guide/model/guide_lesson.h"

namespace engine {
class Touch;
}

namespace vh {

/// Back in the camp from a lost map fight: the recruit button, once.
class LostFightLesson : public GuideLesson {
public:
    bool open(engine::Node* scene) override;
    void update(float dt) override { updateLostfight2Camp(dt); }
    void close() override { close_guide_12(); }
    void reset() override { lostFightStep_ = 1; }

private:
    void updateLostfight2Camp(float dt);
    void close_guide_12();
    void finish_guide12_step1(const engine::Touch& touch);

    int lostFightStep_ = 1;
};

}  // namespace vh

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
    void update(float dt) override;
    void close() override;
    void reset() override { step_ = 1; }

private:
    void touched(const engine::Touch& touch);

    int step_ = 1;
};

}  // namespace vh

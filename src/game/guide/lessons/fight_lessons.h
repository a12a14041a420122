#pragma once

#include <vector>

#include "game/guide/model/guide_lesson.h"
#include "game/guide/model/guide_props.h"

namespace engine {
class Touch;
}

namespace vh {

/// The first map fight: what a fight is, where the player's troops stand, and where they are
/// dragged to. It is kept as done only once its last line has been read, so a fight that is left
/// before that teaches it again.
class FirstFightLesson : public GuideLesson {
public:
    bool isDue() override;
    bool open(engine::Node* scene) override;
    void update(float dt) override;
    void close() override { close_guide_22(); }
    void reset() override;

    int getStep() const { return firstFightStep_; }
    std::size_t getUnitHintCount() const { return unitHintSkeletons_.size(); }

private:
    void close_guide_22();
    void showStep();
    void hideUnitHints();

    void finish_guide22_step1(const engine::Touch& touch);
    void finish_guide22_step2(const engine::Touch& touch);
    void finish_guide22_step3(const engine::Touch& touch);

    WeakPtr<engine::Node> scene_;
    int firstFightStep_ = 0;
    std::vector<GuideProps::Pointer> unitHintSkeletons_;
};

/// A task fight with a unit that must survive: one line that says so.
class TaskSpecialUnitLesson : public GuideLesson {
public:
    bool open(engine::Node* scene) override;
    void update(float dt) override;
    void close() override { close_guide_15(); }
    void reset() override { scene_.reset(); }

private:
    void close_guide_15();
    void finish_guide15_step1(const engine::Touch& touch);

    WeakPtr<engine::Node> scene_;
    /// 1 until the line is shown.
    int taskSpStep_ = 1;
};

}  // namespace vh

#pragma once

#include "game/guide/model/guide_lesson.h"
#include "util/weak_ptr.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

namespace vh {

/// Once the player can pay for the race's second spell: from the camp to the spell book, where it
/// is learnt and worn, and on to the map.
class HeroSpellsLesson : public GuideLesson {
public:
    bool isDue() override;
    bool open(engine::Node* scene) override;
    void update(float dt) override { updateLv3EnterCamp(dt); }
    void close() override { close_guide_9(); }
    void reset() override;

private:
    enum Step {
        kWaiting = -1,
        kToArmy = 1,
        kSpellsButton = 3,
        kSpell = 4,
        kLearnButton = 4005,
        kLearnConfirm = 6,
        kLearnt = 7001,
        kSlot = 7,
        kChoice = 8,
        kToMap = 9,
    };

    void updateLv3EnterCamp(float dt);
    void close_guide_9();
    void go(int step);
    void finish_guide9_step3(const engine::Touch& touch);
    void finish_guide9_step4(const engine::Touch& touch);
    void finish_guide9_step4005(const engine::Touch& touch);
    void finish_guide9_step6(const engine::Touch& touch);
    /// The mask takes every touch while the spell is learnt.
    void finish_guide9_step7001(const engine::Touch& /*touch*/) {}
    void finish_guide9_step7(const engine::Touch& touch);
    void finish_guide9_step8(const engine::Touch& touch);
    void finish_guide9_step9(const engine::Touch& touch);

    int spellLessonStep_ = kToArmy;
    WeakPtr<engine::Node> guideSpellDialog_;
    /// The cell of the spell that is learnt.
    WeakPtr<engine::Node> guideSpellGridItem_;
    /// The copy above the mask of the spell's cell, then of the worn spell's.
    WeakPtr<engine::Node> guideSpellItem_;
    /// The copy of the chooser's cell.
    WeakPtr<engine::Node> guideFollowSpellItem_;
    /// The chooser's cell that the copy stands on, while it may still move.
    WeakPtr<engine::Node> followedCell_;
};

}  // namespace vh

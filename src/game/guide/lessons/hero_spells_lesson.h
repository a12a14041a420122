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
    void update(float dt) override;
    void close() override;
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

    void go(int step);
    void tappedSpellsButton(const engine::Touch& touch);
    void tappedSpell(const engine::Touch& touch);
    void tappedLearn(const engine::Touch& touch);
    void confirmedLearn(const engine::Touch& touch);
    void tappedSlot(const engine::Touch& touch);
    void tappedChoice(const engine::Touch& touch);
    void tappedToMap(const engine::Touch& touch);
    /// A copy of a spell cell above the mask where the cell lies, with the finger and a glow.
    void liftCopy(engine::Node& copy, const engine::Node& cell, float glowWidth);

    int step_ = kToArmy;
    WeakPtr<engine::Node> dialog_;
    /// The cell of the spell that is learnt.
    WeakPtr<engine::Node> spellCell_;
    WeakPtr<engine::Node> copy_;
    /// The chooser's cell that the copy stands on, while it may still move.
    WeakPtr<engine::Node> followedCell_;
};

}  // namespace vh

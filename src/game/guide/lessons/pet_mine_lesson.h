#pragma once

#include "game/guide/model/guide_lesson.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

namespace vh {

/// Once a pet is free to fight and map 7 is won: from the camp's fight chooser into the mines, and
/// onto the button that takes on another's mine. The lesson follows the player from the camp into
/// the mine scene, through the flight between them.
class PetMineLesson : public GuideLesson {
public:
    bool open(engine::Node* scene) override;
    void update(float dt) override { updatePetMine(dt); }
    void close() override { close_guide_pet_mine(); }
    void reset() override { petMineStep = kFightButton; }

private:
    enum Step {
        kWaiting = -1,
        kFightButton = 1,
        kFightOther = 2,
        kMineChoice = 101,
        kLeavingCamp = 102,
        kInMines = 1021,
    };

    void updatePetMine(float dt);
    void close_guide_pet_mine();
    void finish_guide_pet_mine_step1(const engine::Touch& touch);
    void finish_guide_pet_mine_step1_1(const engine::Touch& touch);
    void finish_guide_pet_mine_step2(const engine::Touch& touch);

    int petMineStep = kFightButton;
    /// Frames for which the camp has stayed after the mines were chosen.
    int framesInCamp_ = 0;
};

}  // namespace vh

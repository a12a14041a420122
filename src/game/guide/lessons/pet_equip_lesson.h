#pragma once

#include "game/guide/model/guide_lesson.h"
#include "util/weak_ptr.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

namespace vh {

/// After map 5: from the camp's bag to its pets, where the first pet is equipped. One mask stays up
/// from the first step to the last, so the player acts only on what the finger shows.
class PetEquipLesson : public GuideLesson {
public:
    bool open(engine::Node* scene) override;
    void update(float dt) override { updatePetEquip(dt); }
    void close() override { close_guide_pet_equip(); }
    void reset() override { petEquipStep_ = kUnfold; }

private:
    enum Step {
        kWaiting = -1,
        kBagButton = 1,
        kPetsTab = 2,
        kPetCell = 3,
        kEquipButton = 4,
        kCloseButton = 5,
        kUnfold = 101,
        kFollowTab = 203,
    };

    void updatePetEquip(float dt);
    void close_guide_pet_equip();
    void finish_guide_pet_equip_step1(const engine::Touch& touch);
    void finish_guide_pet_equip_step2(const engine::Touch& touch);
    void finish_guide_pet_equip_step3(const engine::Touch& touch);
    void finish_guide_pet_equip_step4(const engine::Touch& touch);
    void finish_guide_pet_equip_step5(const engine::Touch& touch);
    /// Between two steps the mask takes every touch and does nothing with it.
    void finish_guide_pet_equip_step00(const engine::Touch& touch);
    void block();

    int petEquipStep_ = kUnfold;
    int framesWithoutOffer_ = 0;
    WeakPtr<engine::Node> guidePetTabButton_;
    WeakPtr<engine::Node> guidePetCell_;
    WeakPtr<engine::Node> guidePopButton_;
};

}  // namespace vh

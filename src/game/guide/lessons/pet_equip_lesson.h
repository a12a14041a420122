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
    void update(float dt) override;
    void close() override;
    void reset() override { step_ = kUnfold; }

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

    void tappedBag(const engine::Touch& touch);
    void tappedPetsTab(const engine::Touch& touch);
    void tappedPet(const engine::Touch& touch);
    void tappedEquip(const engine::Touch& touch);
    void tappedClose(const engine::Touch& touch);
    void block();

    int step_ = kUnfold;
    int framesWithoutOffer_ = 0;
    WeakPtr<engine::Node> petsTab_;
    WeakPtr<engine::Node> petCell_;
    WeakPtr<engine::Node> equipButton_;
};

}  // namespace vh

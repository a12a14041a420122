#pragma once

#include "game/guide/model/guide_lesson.h"
#include "util/weak_ptr.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

namespace vh {

/// Once the classes of levels 9 and 12 are both unlocked: how one family of troops becomes another,
/// from the barracks' transfer button to the choice of a target.
class TransferLesson : public GuideLesson {
public:
    /// Due only right after one of those two classes has been unlocked.
    bool isDue() override;
    bool open(engine::Node* scene) override;
    void update(float dt) override { updateTransfer(dt); }
    void close() override { close_guide_16(); }
    void reset() override { transferStep_ = kIntroduction; }

private:
    enum Step {
        kWaiting = -1,
        kIntroduction = 1,
        kTransferButton = 2,
        kFamily = 3,
        kTarget = 4,
        kEnd = 5,
    };

    void updateTransfer(float dt);
    void close_guide_16();

    /// The mask swallows touches while the next control comes up.
    void finish_guide_16_step0(const engine::Touch& /*touch*/) {}
    void finish_guide_16_step1(const engine::Touch& touch);
    void finish_guide_16_step2(const engine::Touch& touch);
    void finish_guide_16_step3(const engine::Touch& touch);
    void finish_guide_16_step4(const engine::Touch& touch);
    void finish_guide_16_step5(const engine::Touch& touch);
    void removeHeld(WeakPtr<engine::Node>& copy);

    int transferStep_ = kIntroduction;
    WeakPtr<engine::Node> guideTransferDialog_;
    /// The copies of the family's cell and of the target's, above the mask.
    WeakPtr<engine::Node> guideTransferCostItem_;
    WeakPtr<engine::Node> guideTransferSelectItem_;
};

}  // namespace vh

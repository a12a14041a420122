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
    void update(float dt) override;
    void close() override;
    void reset() override { step_ = kIntroduction; }

private:
    enum Step {
        kWaiting = -1,
        kIntroduction = 1,
        kTransferButton = 2,
        kFamily = 3,
        kTarget = 4,
        kEnd = 5,
    };

    void introduced(const engine::Touch& touch);
    void tappedTransferButton(const engine::Touch& touch);
    void tappedFamily(const engine::Touch& touch);
    void tappedTarget(const engine::Touch& touch);
    void heardEnd(const engine::Touch& touch);
    /// A copy of a cell in focus, lifted above the mask where the cell lies, with the finger on it.
    void liftCopy(engine::Node& copy, const engine::Node& cell);

    int step_ = kIntroduction;
    WeakPtr<engine::Node> dialog_;
    WeakPtr<engine::Node> copy_;
};

}  // namespace vh

#pragma once

#include "game/guide/model/guide_lesson.h"
#include "util/weak_ptr.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

namespace vh {

/// After map 3: a swipe of the camp, then the barracks, where the player unlocks the third line's
/// class, recruits twenty of it, finishes them at once and leaves for the map.
class UnlockUnitLesson : public GuideLesson {
public:
    bool open(engine::Node* scene) override;
    void update(float dt) override;
    void close() override;
    void reset() override;

private:
    enum Step {
        kWaiting = -1,
        kUnlockButton = 1,
        kUnlockDialog = 2,
        kUnlockConfirm = 3,
        kToMap = 5,
        kUnlockList = 2001,
        kRecruitButton = 8000,
        kRecruitCard = 8001,
        kRecruited = 8002,
        kFinishButton = 8003,
        kFinishConfirm = 8004,
        kRecruitDone = 8005,
        kTalk = 9000,
        kSwipe = 9001,
        kSwiped = 9002,
        kToBarracks = 9003,
        kToArmy = 19000,
    };

    void go(int step);
    void talked(const engine::Touch& touch);
    void swipeBegan(const engine::Touch& touch);
    void swipeMoved(const engine::Touch& touch);
    void swipeEnded(const engine::Touch& touch);
    void tappedUnlockButton(const engine::Touch& touch);
    void tappedUnlockCard(const engine::Touch& touch);
    void tappedUnlock(const engine::Touch& touch);
    void confirmedUnlock(const engine::Touch& touch);
    void tappedRecruitButton(const engine::Touch& touch);
    void tappedRecruitCard(const engine::Touch& touch);
    void heardRecruited(const engine::Touch& touch);
    void tappedFinish(const engine::Touch& touch);
    void confirmedFinish(const engine::Touch& touch);
    void tappedToMap(const engine::Touch& touch);

    int step_ = kToArmy;
    /// The ground's page when the swipe began.
    int swipeStartPage_ = 0;
    /// The copies that stand above the mask for the cards below it.
    WeakPtr<engine::Node> unlockCard_;
    WeakPtr<engine::Node> recruitCard_;
    WeakPtr<engine::Node> swipeHint_;
};

}  // namespace vh

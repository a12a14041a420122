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
    void update(float dt) override { updateUnlockUnitCamp(dt); }
    void close() override { close_guide_42(); }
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

    void updateUnlockUnitCamp(float dt);
    void close_guide_42();
    void go(int step);
    void finish_guide42_step9000(const engine::Touch& touch);
    void finish_guide42_step1001_begin(const engine::Touch& touch);
    void finish_guide42_step1001_move(const engine::Touch& touch);
    void finish_guide42_step1001_end(const engine::Touch& touch);
    void finish_guide42_step1(const engine::Touch& touch);
    void finish_guide42_step2001(const engine::Touch& touch);
    void finish_guide42_step2(const engine::Touch& touch);
    void finish_guide42_step3(const engine::Touch& touch);
    void finish_guide42_step8000(const engine::Touch& touch);
    void finish_guide42_step8001(const engine::Touch& touch);
    void finish_guide42_step8002(const engine::Touch& touch);
    void finish_guide42_step8003(const engine::Touch& touch);
    void finish_guide42_step8004(const engine::Touch& touch);
    void finish_guide42_step5(const engine::Touch& touch);
    /// While the recruits go out the mask takes every touch and does nothing with it.
    void finish_guide3_step3001(const engine::Touch& touch);

    int unlockUnitStep_ = kToArmy;
    /// The ground's page when the swipe began.
    inline static int s_pre42 = 0;
    // The dialogs and buttons that the steps point into are looked up afresh, never held: each may
    // close under the lesson. The copies above the mask, over the cards below it, and the swipe
    // hint are held.
    WeakPtr<engine::Node> guideUnlockItem_;
    WeakPtr<engine::Node> guideRecruitItem_;
    WeakPtr<engine::Node> sliderSkeleton_;
};

}  // namespace vh

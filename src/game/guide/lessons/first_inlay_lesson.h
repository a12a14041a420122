#pragma once

#include "game/guide/model/guide_lesson.h"
#include "util/weak_ptr.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

namespace vh {

enum class BoxResult;

/// On the way out of map 6, the gem found there goes into a piece that the hero wears: from the
/// resource bar into the hero's record, through the piece's buttons, the gem chooser and its
/// result, and out again. The map's pop-ups wait until it is done.
class FirstInlayLesson : public GuideLesson {
public:
    /// Due while a worn piece has no gem, unless the player has set one alone.
    bool isDue() override;
    bool open(engine::Node* scene) override;
    void update(float dt) override;
    void close() override;
    void reset() override { inlayStep = kResourceBar; }

private:
    enum Step {
        kWaiting = -1,
        kResourceBar = 0,
        kPiece = 1,
        kDecorateButton = 2,
        kChooser = 3,
        kResult = 4,
        kRecordClose = 5,
    };

    void go(int step);
    /// Ends the lesson, and lets the map go on with its pop-ups.
    void end_first_inlay();

    void finish_first_inlay_step_1(const engine::Touch& touch);
    void finish_first_inlay_step_2(const engine::Touch& touch);
    void finish_first_inlay_step_3(const engine::Touch& touch);
    void finish_first_inlay_step_4(const engine::Touch& touch);
    void finish_first_inlay_step_5(const engine::Touch& touch);
    void finish_first_inlay_step_6(const engine::Touch& touch);
    void confirmGemBox(BoxResult result);

    int inlayStep = kResourceBar;
    /// The worn place whose piece gets the gem.
    int inlayEquipSlot = 0;
    int openFrames_ = 0;
    WeakPtr<engine::Node> guideHeroDetail;
    WeakPtr<engine::Node> cell_;
    WeakPtr<engine::Node> button_;
};

}  // namespace vh

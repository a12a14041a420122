#pragma once

#include <memory>

#include "game/guide/model/guide_lesson.h"
#include "util/weak_ptr.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

namespace vh {

class ItemBase;
class RectTextButton;

/// After map 3, with a piece to identify in the bag: at the blacksmith it is identified, hurried
/// and picked up, and then the hero puts it on.
class EquipLesson : public GuideLesson {
public:
    /// After map 3, with a piece to identify whose work the player can afford.
    bool isDue() override;
    bool open(engine::Node* scene) override;
    void update(float dt) override { updateEquip(dt); }
    void close() override { close_guide_11(); }
    void reset() override;

private:
    enum Step {
        kWaiting = -1,
        kToBlacksmith = 0,
        kIntroduction = 1,
        kBlacksmithButton = 2,
        kPiece = 2003,
        kIdentifyButton = 2004,
        kIdentifyConfirm = 324,
        kSpeedup = 4,
        kSpeedupPrice = 5,
        kPickUp = 6,
        kResult = 7,
        kToArmy = 8,
        kEquipmentTalk = 829,
        kEquipmentButton = 9,
        kEquipmentCell = 1001,
        kPutOnButton = 1002,
    };

    void updateEquip(float dt);
    void close_guide_11();
    void go(int step);
    /// A veiled mask that takes every touch, with one of the callbacks below that ignore it, while
    /// the next dialog or box opens.
    void block(void (EquipLesson::*ignoring)(const engine::Touch&));
    /// A button above the mask where the first work slot's own stands.
    RectTextButton* raiseProxy(const char* captionKey, engine::Node& button);
    void pointAtProxy(RectTextButton& proxy);
    bool tappedProxy(const engine::Touch& touch) const;

    void finish_guide11_step1(const engine::Touch& touch);
    void finish_guide11_step2(const engine::Touch& touch);
    void finish_guide11_step9(const engine::Touch& touch);
    /// The blacksmith's button, or the hero's, opens the page's dialog.
    void openPageDialog(const engine::Touch& touch, int nextStep);
    void finish_guide11_step2003(const engine::Touch& touch);
    void finish_guide11_step2004(const engine::Touch& touch);
    void finish_guide11_step324(const engine::Touch& touch);
    void finish_guide11_step4(const engine::Touch& touch);
    void finish_guide11_step5(const engine::Touch& touch);
    void finish_guide11_step6(const engine::Touch& touch);
    void finish_guide11_step7(const engine::Touch& touch);
    void finish_guide11_step829(const engine::Touch& touch);
    void finish_guide11_step1001(const engine::Touch& touch);
    void finish_guide11_step1002(const engine::Touch& touch);
    void finish_guide11_step3000(const engine::Touch&) {}
    void finish_guide11_step4000(const engine::Touch&) {}
    void finish_guide11_step6000(const engine::Touch&) {}
    void finish_guide11_step8000(const engine::Touch&) {}

    int equipStep = kToBlacksmith;
    /// Frames for which the dialog that a step waits for has been open.
    int openFrames_ = 0;
    WeakPtr<engine::Node> guideIdentifyDialog;
    WeakPtr<engine::Node> guideHeroEquipDialog;
    WeakPtr<engine::Node> guideMessageBox;
    WeakPtr<engine::Node> guideOkButton;
    WeakPtr<engine::Node> guideProxyButton;
    WeakPtr<engine::Node> guideEquipCell;
    WeakPtr<engine::Node> guidePopButton;
    /// The piece that is identified, and then worn.
    std::shared_ptr<ItemBase> guideEquipItem;
};

}  // namespace vh

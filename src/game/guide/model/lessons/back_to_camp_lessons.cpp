#include "game/guide/model/lessons/back_to_camp_lessons.h"

#include "game/guide/model/newbie_guide_mgr.h"
#include "game/player/model/data_manager.h"

namespace vh {

GuideMapUnitNotEnoughMgr* GuideMapUnitNotEnoughMgr::SharedManager() {
    // TODO(guide): the per-frame step, which leaves Watching and shows the mascot and the finger.
    static GuideMapUnitNotEnoughMgr instance;
    return &instance;
}

void GuideMapUnitNotEnoughMgr::enterMap() {
    constexpr int kLastBeginnerLevel = 10;
    if (player().getLevel() <= kLastBeginnerLevel) reset();
}

void GuideMapUnitNotEnoughMgr::clickBackTown() {
    // TODO(guide): while the mascot shows, remove it, hide the finger and go OnTheWay.
}

void GuideMapUnitNotEnoughMgr::enterCamp() {
    if (state_ == State::OnTheWay) state_ = State::OnRecruit;
}

void GuideMapUnitNotEnoughMgr::openRecruitDlg() {
    if (state_ == State::OnRecruit) state_ = State::Talking;
}

void BlacksmithLesson::openGuide() {
    // TODO(guide): make the mascot and the finger, schedule the step, and go OnBackButton.
}

void BlacksmithLesson::clickBackTown() {
    // TODO(guide): while the mascot shows, remove it, hide the finger and go OnCampButton.
}

void BlacksmithLesson::enterCamp() {
    if (state_ == State::OnBackButton) state_ = State::OnCampButton;
}

void BlacksmithLesson::onDialog(bool open) {
    if (NewbieGuideMgr::SharedManager()->isGuiding()) return;

    if (open && state_ == State::OnCampButton) state_ = State::Talking;
    if (!open && state_ == State::Done) state_ = State::Idle;
}

void BlacksmithLesson::clickTab(bool first) {
    if (state_ == State::BothTips) {
        state_ = first ? State::SecondTip : State::FirstTip;
    } else if (state_ > State::BothTips) {
        state_ = State::Done;
    }
}

GuideIdentifyDialogMgr* GuideIdentifyDialogMgr::SharedManager() {
    static GuideIdentifyDialogMgr instance;
    return &instance;
}

GuideGemDialogMgr* GuideGemDialogMgr::SharedManager() {
    static GuideGemDialogMgr instance;
    return &instance;
}

}  // namespace vh

#include "game/guide/model/lessons/finger_lessons.h"

#include "assets/strings/localized_string.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "ui/notices/toast.h"

namespace vh {
namespace {

void saveAsDone(GuideSlot slot) {
    NewbieGuideMgr::SharedManager()->setDone(slot);
    NewbieGuideMgr::SharedManager()->save(static_cast<int>(slot), 0);
}

}  // namespace

void MapToolLesson::clickInBag(bool open) {
    if (isRunning()) state_ = open ? State::OnTool : State::OnBagButton;
}

bool MapToolLesson::finish() {
    if (!isRunning()) return false;

    state_ = State::Finished;
    return true;
}

GuideMap2UseMapEyeMgr* GuideMap2UseMapEyeMgr::SharedManager() {
    static GuideMap2UseMapEyeMgr instance;
    return &instance;
}

void GuideMap2UseMapEyeMgr::enterMap() {
    // TODO(guide): while isGuide() and the bag holds a map eye (222), start the finger.
}

void GuideMap2UseMapEyeMgr::clickInMapEye() {
    if (finish()) Toast::showNotice(tr("map_eye_guide_text"));
}

bool GuideMap2UseMapEyeMgr::isGuide() const {
    // TODO(guide): with the finger: on map 2 until it is won, unless the lesson is finished.
    return false;
}

GuideMap5UseSuperBombMgr* GuideMap5UseSuperBombMgr::SharedManager() {
    static GuideMap5UseSuperBombMgr instance;
    return &instance;
}

void GuideMap5UseSuperBombMgr::enterMap() {
    // TODO(guide): while isGuide() and the bag holds a super bomb (224), start the finger.
}

void GuideMap5UseSuperBombMgr::clickInMapSuperBomb() {
    if (finish()) saveAsDone(GuideSlot::SuperBomb);
}

bool GuideMap5UseSuperBombMgr::isGuide() const {
    // TODO(guide): with the finger: on map 14, unless the slot is done or the lesson finished.
    return false;
}

GuideMap2WearEquip* GuideMap2WearEquip::SharedManager() {
    static GuideMap2WearEquip instance;
    return &instance;
}

void GuideMap2WearEquip::enterMap() {
    // TODO(guide): while isGuide() and the bag holds an identified piece, start the finger.
}

void GuideMap2WearEquip::clickInBackPack(State state) {
    if (isRunning() && state != State::Idle) state_ = state;
}

void GuideMap2WearEquip::chickEquipWare() {
    if (!isRunning()) return;

    state_ = State::Finished;
    saveAsDone(GuideSlot::WearEquip);
}

bool GuideMap2WearEquip::isGuide() const {
    // TODO(guide): with the finger: on map 2 until it is won, unless the slot is done.
    return false;
}

}  // namespace vh

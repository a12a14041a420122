/*
 * Teaches the player to turn one family of troops into another, as a chain of steps run by
 * updateTransfer. A step may wait for its control to appear, then sets transferStep_ to kWaiting
 * and puts up a mask with the mascot's words; the handler given to that mask picks the step that
 * follows. The dialog and the lifted copies of cells are held weakly between steps, so they are
 * checked before use. The lesson ends through close_guide_16, which gives the camp its touches
 * back.
 */
#include "game/guide/lessons/transfer_lesson.h"

#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/page_toggle_button.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/scene/camp_scene.h"
#include "game/camp/transfer/transfer_cost_grid.h"
#include "game/camp/transfer/transfer_info_dialog.h"
#include "game/camp/transfer/unit_transfer_dialog.h"
#include "game/camp/unlock/unit_unlock_update_dialog.h"
#include "game/guide/lessons/lesson_kit.h"
#include "game/guide/model/guide_props.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/items/tables/item_configs.h"
#include "ui/dialogs/close_button_dialog.h"

namespace vh {

using namespace lesson;
using engine::Node;
using engine::Touch;
using Place = GuidePumkinSpine::Place;
using enum GuideSlot;

namespace {

/// The hero levels whose classes, once both unlocked, make a transfer worth teaching.
constexpr int kFirstLevel = 9;
constexpr int kSecondLevel = 12;
/// The barracks' transfer button, third of the row.
constexpr int kTransferToggle = 2;
constexpr float kShownScale = 0.75f;
/// Of the second target that can be chosen.
constexpr int kTaughtTarget = 1;
/// Under a cell lifted above the mask, in windows.
constexpr engine::Size kCellVeil{2, 2};

/// The last classes of the player's race unlocked at those levels; 0 for a level without one.
std::pair<int, int> taughtClasses() {
    std::pair<int, int> classes{0, 0};
    // The loop runs to the end without a break, so where several classes share a level the later
    // one in the list wins.
    for (const UnitOpenConfig& config : ItemConfigs::sharedConfigs().getUnitOpenConfigs()) {
        if (config.getUnlockLevel() == kFirstLevel) classes.first = config.getUnit();
        if (config.getUnlockLevel() == kSecondLevel) classes.second = config.getUnit();
    }
    return classes;
}

// Class 0 stands for a level without a class and passes as unlocked, so it cannot hold the lesson
// back. With classes {0, 7}, only class 7 has to be unlocked.
bool isUnlocked(int classId) {
    return classId == 0 || UnitLevelManager::getInstance()->isUnitUnlocked(classId);
}

PageToggleButton* transferButton() {
    CampUI* hud = lessonCampHud();
    return hud ? hud->getToggleButtons()->getButton(kTransferToggle) : nullptr;
}

}  // namespace

bool TransferLesson::isDue() {
    const auto [first, second] = taughtClasses();
    const int unlockedClass = guide().transferClass;
    // A transferClass of 0 has to be ruled out by itself: with classes {0, 7} it would otherwise
    // equal the first of the pair, and the lesson would be due with no class just unlocked.
    return (first || second) && isUnlocked(first) && isUnlocked(second) && unlockedClass != 0 &&
           (unlockedClass == first || unlockedClass == second);
}

bool TransferLesson::open(Node* scene) {
    if (!isDue()) return false;

    if (UnitUnlockUpdateDialog* list = UnitUnlockUpdateDialog::s_instance.get()) {
        list->closeCallback();
    }
    guide().activate(Transfer);
    guide().guideCampScene = scene;
    guide().setDone(Transfer);
    guide().save(22, 0);
    transferStep_ = kIntroduction;
    return true;
}

void TransferLesson::updateTransfer(float) {
    CampScene* camp = lessonCamp();
    if (!guide().isActive(Transfer) || !camp) return;
    // Repeated on each update while the lesson runs, so that touches stay off even if something
    // else turns them on.
    camp->getCampLayer()->setTouchEnabled(false);
    Node* scene = camp;

    switch (transferStep_) {
        case kIntroduction:
            // Leaving the step first means that the next update falls to the default case, so the
            // mask and the words are put up once.
            transferStep_ = kWaiting;
            putMask(scene, {this, &TransferLesson::finish_guide_16_step1}, true);
            guide().props().releasePumkin();
            say(scene, Place::BottomLeft, "guide_transfer_1");
            break;
        case kTransferButton: {
            PageToggleButton* button = transferButton();
            if (!button || !button->isVisible() || button->getScaleX() < kShownScale) break;
            transferStep_ = kWaiting;
            guide().props().release();
            pointOut(scene, button, hudButtonLight(200, {2, 2}),
                     {this, &TransferLesson::finish_guide_16_step2},
                     {Place::TopLeft, "guide_transfer_2", Voice::Moved});
            break;
        }
        case kFamily: {
            auto* dialog =
                dynamic_cast<UnitTransferDialog*>(CloseButtonDialog::s_current_dialog.get());
            TransferCostGrid* grid = dialog ? dialog->getCostGrid() : nullptr;
            if (!grid) break;
            // A family must be there to be shown.
            TransferCost* cell = grid->ItemAtIndex(0);
            if (!cell) return close_guide_16();

            transferStep_ = kWaiting;
            guide().props().release();
            guideTransferDialog_ = dialog;
            grid->setActiveUI(0);
            // A second cell with the same config is shown above the mask; the real one stays in
            // the grid beneath, and finish_guide_16_step3 passes the tap down to it.
            auto* copy = TransferCost::create();
            copy->setConfig(cell->getConfig());
            copy->setFocusState();
            liftCopy(*putMask(scene, {this, &TransferLesson::finish_guide_16_step3}), *copy, *cell,
                     {.veil = kCellVeil});
            guideTransferCostItem_ = copy;
            sayAt(scene, Place::BottomLeft, "guide_transfer_3");
            break;
        }
        case kTarget: {
            auto* dialog = dynamic_cast<UnitTransferDialog*>(guideTransferDialog_.get());
            TransferInfoDialog* guideTransferInfo =
                dialog ? dialog->getTransferInfoDialog() : nullptr;
            // Without the dialog there is nothing left to wait for, so the lesson ends; an info
            // dialog that is merely hidden or not yet in its normal state is waited for.
            if (!dialog) return close_guide_16();
            if (!guideTransferInfo || !guideTransferInfo->isVisible() ||
                guideTransferInfo->getState() != MyWidgetLayer::State::Normal) {
                break;
            }
            TransferCostGrid* targets = guideTransferInfo->getTransferSelectGrid();
            TransferCost* cell = targets ? targets->ItemAtIndex(kTaughtTarget) : nullptr;
            // A family with a single target has no choice to teach.
            if (!cell) return close_guide_16();

            transferStep_ = kWaiting;
            removeHeld(guideTransferCostItem_);
            guide().props().release();
            targets->setActiveUI(kTaughtTarget);
            auto* copy = TransferCost::create();
            copy->setConfig(cell->getConfig());
            copy->setFocusState();
            liftCopy(*putMask(scene, {this, &TransferLesson::finish_guide_16_step4}), *copy, *cell,
                     {.veil = kCellVeil});
            guideTransferSelectItem_ = copy;
            // Below, where it leaves the targets in sight.
            sayAt(scene, Place::BottomLeft, "guide_transfer_4");
            break;
        }
        case kEnd:
            transferStep_ = kWaiting;
            removeHeld(guideTransferSelectItem_);
            guide().props().release();
            putMask(scene, {this, &TransferLesson::finish_guide_16_step5});
            sayAt(scene, Place::BottomLeft, "guide_transfer_5");
            break;
        default: break;
    }
}

// Copes with a copy that has already been destroyed, and forgets it afterwards, so a second call
// for the same copy does nothing.
void TransferLesson::removeHeld(WeakPtr<Node>& copy) {
    if (Node* node = copy.get()) node->removeFromParent();
    copy.reset();
}

void TransferLesson::finish_guide_16_step1(const Touch&) {
    transferStep_ = kTransferButton;
    if (GuidLayer* layerMask = mask())
        layerMask->setCallback({this, &TransferLesson::finish_guide_16_step0});
}

void TransferLesson::finish_guide_16_step2(const Touch& touch) {
    PageToggleButton* button = transferButton();
    if (!button || !hits(*button, touch.getLocation())) return;

    button->scheduleActivate();
    // Without this, a second tap on the button while the dialog is still coming up would activate
    // it again.
    if (GuidLayer* layerMask = mask())
        layerMask->setCallback({this, &TransferLesson::finish_guide_16_step0});
    transferStep_ = kFamily;
}

void TransferLesson::finish_guide_16_step3(const Touch& touch) {
    auto* dialog = dynamic_cast<UnitTransferDialog*>(guideTransferDialog_.get());
    Node* copy = guideTransferCostItem_.get();
    if (!dialog) return close_guide_16();
    if (!copy || !hits(*copy, touch.getLocation())) return;

    // The cell under the copy is the one tapped.
    dialog->onTouchBegan(touch);
    // The one touch goes in as a begin and then as an end, so the dialog sees a complete tap.
    dialog->onTouchEnded(touch);
    transferStep_ = kTarget;
}

// Unlike the tap on the family, this one is not passed on to the dialog: the lesson shows where to
// choose and moves to its last words.
void TransferLesson::finish_guide_16_step4(const Touch& touch) {
    Node* copy = guideTransferSelectItem_.get();
    if (copy && hits(*copy, touch.getLocation())) transferStep_ = kEnd;
}

void TransferLesson::finish_guide_16_step5(const Touch&) {
    sendMascotAway();
    close_guide_16();
}

// May come at any step, even before a copy was made. The camp's touches come back last, after the
// slot is finished, since updateTransfer turns them off while the slot is active.
void TransferLesson::close_guide_16() {
    transferStep_ = kWaiting;
    removeHeld(guideTransferCostItem_);
    removeHeld(guideTransferSelectItem_);
    finish(Transfer);
    setCampTouch(true);
}

}  // namespace vh

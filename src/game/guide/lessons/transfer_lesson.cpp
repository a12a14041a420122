#include "game/guide/lessons/transfer_lesson.h"

#include "engine/scene/director.h"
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

/// The last classes of the player's race unlocked at those levels; 0 for a level without one.
std::pair<int, int> taughtClasses() {
    std::pair<int, int> classes{0, 0};
    for (const UnitOpenConfig& config : ItemConfigs::sharedConfigs().getUnitOpenConfigs()) {
        if (config.getUnlockLevel() == kFirstLevel) classes.first = config.getUnit();
        if (config.getUnlockLevel() == kSecondLevel) classes.second = config.getUnit();
    }
    return classes;
}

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
    const int unlocked = guide().transferClass;
    return (first || second) && isUnlocked(first) && isUnlocked(second) && unlocked != 0 &&
           (unlocked == first || unlocked == second);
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
    step_ = kIntroduction;
    return true;
}

void TransferLesson::update(float) {
    CampScene* camp = lessonCamp();
    if (!guide().isActive(Transfer) || !camp) return;
    camp->getCampLayer()->setTouchEnabled(false);
    Node* scene = camp;

    switch (step_) {
        case kIntroduction:
            step_ = kWaiting;
            putMask(scene, {this, &TransferLesson::introduced}, true);
            guide().props().releasePumkin();
            say(scene, Place::BottomLeft, "guide_transfer_1");
            break;
        case kTransferButton: {
            PageToggleButton* button = transferButton();
            if (!button || !button->isVisible() || button->getScaleX() < kShownScale) break;
            step_ = kWaiting;
            guide().props().release();
            pointOut(scene, button, hudButtonLight(200, {2, 2}),
                     {this, &TransferLesson::tappedTransferButton},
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
            if (!cell) return close();

            step_ = kWaiting;
            guide().props().release();
            dialog_ = dialog;
            grid->setActiveUI(0);
            auto* copy = TransferCost::create();
            copy->setConfig(cell->getConfig());
            copy->setFocusState();
            liftCopy(*copy, *cell);
            putMask(scene, {this, &TransferLesson::tappedFamily});
            sayAt(scene, Place::BottomLeft, "guide_transfer_3");
            break;
        }
        case kTarget: {
            auto* dialog = dynamic_cast<UnitTransferDialog*>(dialog_.get());
            TransferInfoDialog* panel = dialog ? dialog->getTransferInfoDialog() : nullptr;
            if (!dialog) return close();
            if (!panel || !panel->isVisible() ||
                panel->getState() != MyWidgetLayer::State::Normal) {
                break;
            }
            TransferCostGrid* targets = panel->getTransferSelectGrid();
            TransferCost* cell = targets ? targets->ItemAtIndex(kTaughtTarget) : nullptr;
            // A family with a single target has no choice to teach.
            if (!cell) return close();

            step_ = kWaiting;
            if (Node* copy = copy_.get()) copy->removeFromParent();
            guide().props().release();
            targets->setActiveUI(kTaughtTarget);
            auto* copy = TransferCost::create();
            copy->setConfig(cell->getConfig());
            copy->setFocusState();
            liftCopy(*copy, *cell);
            putMask(scene, {this, &TransferLesson::tappedTarget});
            // Below, where it leaves the targets in sight.
            sayAt(scene, Place::BottomLeft, "guide_transfer_4");
            break;
        }
        case kEnd:
            step_ = kWaiting;
            if (Node* copy = copy_.get()) copy->removeFromParent();
            guide().props().release();
            putMask(scene, {this, &TransferLesson::heardEnd});
            sayAt(scene, Place::BottomLeft, "guide_transfer_5");
            break;
        default: break;
    }
}

void TransferLesson::liftCopy(Node& copy, const Node& cell) {
    Node* scene = guide().guideCampScene.get();
    const engine::Vec2 corner = cell.convertToWorldSpace({});
    copy.setAnchorPoint({0, 0});
    copy.setPosition(corner);
    copy.setScale(cell.convertToWorldSpace({1, 0}).x - corner.x);
    scene->addChild(&copy, kMaskOrder);
    copy_ = &copy;

    Node* veil = createVeil({2, 2});
    scene->addChild(veil, kMaskOrder - 1);
    guide().props().dimLayer = veil;
    pointAt(scene, centreOf(cell), kMaskOrder + 1);
}

void TransferLesson::introduced(const Touch&) {
    step_ = kTransferButton;
    if (GuidLayer* layerMask = mask()) layerMask->setCallback({});
}

void TransferLesson::tappedTransferButton(const Touch& touch) {
    PageToggleButton* button = transferButton();
    if (!button || !hits(*button, touch.getLocation())) return;

    button->scheduleActivate();
    if (GuidLayer* layerMask = mask()) layerMask->setCallback({});
    step_ = kFamily;
}

void TransferLesson::tappedFamily(const Touch& touch) {
    auto* dialog = dynamic_cast<UnitTransferDialog*>(dialog_.get());
    Node* copy = copy_.get();
    if (!dialog) return close();
    if (!copy || !hits(*copy, touch.getLocation())) return;

    // The cell under the copy is the one tapped.
    dialog->onTouchBegan(touch);
    dialog->onTouchEnded(touch);
    step_ = kTarget;
}

void TransferLesson::tappedTarget(const Touch& touch) {
    Node* copy = copy_.get();
    if (copy && hits(*copy, touch.getLocation())) step_ = kEnd;
}

void TransferLesson::heardEnd(const Touch&) {
    sendMascotAway();
    close();
}

void TransferLesson::close() {
    step_ = kWaiting;
    if (Node* copy = copy_.get()) copy->removeFromParent();
    finish(Transfer);
    setCampTouch(true);
}

}  // namespace vh

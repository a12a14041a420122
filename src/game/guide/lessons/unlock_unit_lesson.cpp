/*
 * Leads the player from the army page through unlocking a unit, recruiting it and finishing the
 * queue, and back towards the map. updateUnlockUnitCamp runs the current step until its control
 * can be pointed at; the touch handler of that step then works the real control or the ground and
 * calls go() for the next one. go() also sets the shared stepFrames to 0, and several steps depend
 * on that count to wait or to act just once. close_guide_42 ends the lesson and gives the camp its
 * touches back if the slot was active.
 */
#include "game/guide/lessons/unlock_unit_lesson.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "assets/sprites/resource_data_helper.h"
#include "config/price.h"
#include "core/net/asynch_manager.h"
#include "engine/scene/director.h"
#include "engine/sprites/sprite.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/ground/camp_page.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/page_toggle_button.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/camp/model/recruiting_manager.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/camp/model/unit_level_status.h"
#include "game/camp/recruit/recruit_dialog.h"
#include "game/camp/recruit/warrior_cost.h"
#include "game/camp/recruit/warriors_cost_grid.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/scene/camp_scene.h"
#include "game/camp/unlock/unit_unlock_dialog.h"
#include "game/camp/unlock/unit_unlock_update_dialog.h"
#include "game/camp/unlock/unlock_update_item.h"
#include "game/guide/lessons/lesson_kit.h"
#include "game/guide/model/guide_props.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/dialogs/close_button_dialog.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/layout/ui_helper.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh {

using namespace lesson;
using engine::Node;
using engine::Touch;
using engine::Vec2;
using Place = GuidePumkinSpine::Place;
using enum GuideSlot;

namespace {

/// The unit line that the lesson unlocks, counted from 0, and its first class.
constexpr int kTaughtLine = 2;
constexpr int kFirstGroup = 1;
constexpr int kRecruits = 20;

// The buttons of the barracks' row.
constexpr int kRecruitToggle = 1;
constexpr int kUnlockToggle = 3;
/// A button that is still growing in cannot be pointed at.
constexpr float kShownScale = 0.75f;

/// Frames given to a dialog to come to rest before its cards are copied.
constexpr int kSettleFrames = 9;
/// Frames after which the finish button is pointed at, or the queue seen to be done.
constexpr int kFinishFrames = 10;
// With 3, the step after the swipe waits at counts 0 to 3 and goes on at 4, its fifth update, if
// the ground is at rest by then.
constexpr int kSwipeSettleFrames = 3;

const Lift kCardLift{.glowWidth = 170};

constexpr Spotlight kHudButton = hudButtonLight(200, {2, 2});
constexpr Spotlight kDialogButton{.holderZ = 200, .parentZ = 200, .controlZ = 20, .veil = {2, 2}};
constexpr Spotlight kBoxButton{.holderZ = 10, .parentZ = 10, .controlZ = 3, .veil = {1.5f, 1.5f}};

// Null when the army has fewer than three lines, since index 2 needs a size of at least 3. Both
// open() and the list step look it up afresh, so the card shows the status of that moment.
const UnitLevelStatus* taughtStatus() {
    const auto& lines = player().getArmyData()->getLineOrder();
    if (lines.size() <= static_cast<size_t>(kTaughtLine)) return nullptr;
    return UnlockUpdateGroupItem::getShownUnitStatus(lines[kTaughtLine], kFirstGroup);
}

PageToggleButton* toggleButton(int index) {
    CampUI* hud = lessonCampHud();
    return hud ? hud->getToggleButtons()->getButton(index) : nullptr;
}

template <class Dialog>
Dialog* currentDialog() {
    return dynamic_cast<Dialog*>(CloseButtonDialog::s_current_dialog.get());
}

RecruitDialog* recruitDialog() {
    return currentDialog<RecruitDialog>();
}

/// Whether the button, and the bar that it stands in, have grown back in. While the bar is shrunk
/// to nothing under a dialog, a finger placed in it would land far off the screen.
bool isShown(const Node& button) {
    // Each scale is tested by itself and not multiplied: a button at 0.8 in a bar at 0.8 passes,
    // though together they come to 0.64. Visibility is asked of the button alone, not of its
    // parents.
    for (const Node* node = &button; node; node = node->getParent()) {
        if (node->getScaleX() < kShownScale) return false;
    }
    return button.isVisible();
}

}  // namespace

bool UnlockUnitLesson::open(Node* scene) {
    // Set and saved before the check below, so a lesson with nothing to teach counts as done as
    // well and is not left open for later.
    guide().setDone(UnlockUnitCamp);
    guide().save(8, 0);

    // A line that cannot be unlocked yet has nothing to teach.
    const UnitLevelStatus* status = taughtStatus();
    if (!status || !UnitLevelManager::getInstance()->canUnlockUnit(status->getId())) {
        close_guide_42();
        return false;
    }

    guide().activate(UnlockUnitCamp);
    guide().guideCampScene = scene;
    go(kToArmy);
    return true;
}

void UnlockUnitLesson::reset() {
    unlockUnitStep_ = kToArmy;
    s_pre42 = 0;
}

// Steps that put something up set unlockUnitStep_ to kWaiting directly, which lets stepFrames run
// on. A new step needs this call instead, since a leftover count would cut short a settling time
// or make kSwipe put up nothing.
void UnlockUnitLesson::go(int step) {
    unlockUnitStep_ = step;
    guide().stepFrames = 0;
}

void UnlockUnitLesson::updateUnlockUnitCamp(float) {
    CampScene* camp = lessonCamp();
    if (!guide().isActive(UnlockUnitCamp) || !camp) return;
    CampLayer& layer = *camp->getCampLayer();
    layer.setTouchEnabled(false);

    Node* scene = camp;
    CampGround& ground = *camp->getCampGround();
    CampUI& hud = *layer.getCampUI();
    const engine::Size window = engine::Director::get().getVisibleSize();

    switch (unlockUnitStep_) {
        case kToArmy:
            // The swipe to come leads back towards the barracks, so it has to start from the army
            // page.
            if (layer.getCurPage() != CampPage::kArmy) camp->goToPage(CampPage::kArmy);
            go(kTalk);
            return;
        case kTalk:
            if (ground.getIsMoving()) break;
            unlockUnitStep_ = kWaiting;
            putMask(scene, {this, &UnlockUnitLesson::finish_guide42_step9000}, true);
            guide().props().releasePumkin();
            say(scene, Place::BottomLeft, "guide_camp_13");
            break;
        case kSwipe: {
            // This step does not go to kWaiting, because the player may need several swipes. The
            // count keeps it from being built again: it is 0 on the first update only, and without
            // the check the mask, words and hints would pile up.
            if (guide().stepFrames != 0) break;
            GuidLayer* layerMask =
                putMask(scene, {this, &UnlockUnitLesson::finish_guide42_step1001_end});
            // The drag is passed on to the ground in three parts, begin, move and end, so the page
            // can follow the finger although the mask lies above it.
            layerMask->setCallback_begin({this, &UnlockUnitLesson::finish_guide42_step1001_begin});
            layerMask->setCallback_move({this, &UnlockUnitLesson::finish_guide42_step1001_move});
            say(scene, Place::BottomLeft, "guide_camp_14");

            if (Skeleton* hint =
                    SkeletonFactory::sharedManager()->createSkeleton(spine_ui_sliderscreen)) {
                hint->setPosition(100, window.height / 2 + 80);
                scene->addChild(hint, kMaskOrder);
                sliderSkeleton_ = hint;
                guide().props().dragHintSkeleton = {hint,
                                                    hint->createAnimationPlayer("slide", true)};
                if (AnimationPlayer* player = guide().props().dragHintSkeleton.player.get()) {
                    player->restart();
                }
            }
            // Above the mascot's board, which stands where the third of the window would be.
            if (Skeleton* finger =
                    pointAt(scene, {window.width / 2, window.height / 2 + 20}, kMaskOrder + 1)) {
                if (AnimationPlayer* slide = finger->createAnimationPlayer("slide", true)) {
                    slide->restart();
                    guide().props().finger.player = slide;
                }
            }
            break;
        }
        case kSwiped:
            if (guide().stepFrames <= kSwipeSettleFrames || ground.getIsMoving()) break;
            guide().props().release();
            camp->goToPage(CampPage::kBarracks);
            go(kToBarracks);
            return;
        case kToBarracks:
            if (ground.getIsMoving()) break;
            go(kUnlockButton);
            return;
        case kUnlockButton: {
            PageToggleButton* button = toggleButton(kUnlockToggle);
            if (ground.getIsMoving() || !button || !isShown(*button)) break;
            unlockUnitStep_ = kWaiting;
            pointOut(scene, button, kHudButton, {this, &UnlockUnitLesson::finish_guide42_step1},
                     {Place::TopLeft, "guide_42_1"});
            break;
        }
        case kUnlockList: {
            UnitUnlockUpdateDialog* list = UnitUnlockUpdateDialog::s_instance.get();
            UnlockUpdateGroupItem* family =
                list && list->getGrid() ? list->getGrid()->ItemAtIndex(kTaughtLine) : nullptr;
            // The count has to pass 9, so the card is copied on the eleventh update of this step
            // at the earliest. A missing list is waited for and does not end the lesson.
            if (!list || guide().stepFrames <= kSettleFrames) break;
            // A list without the third line, or a line without its class, has nothing to show.
            const UnitLevelStatus* status = taughtStatus();
            if (!family || !status) return close_guide_42();

            unlockUnitStep_ = kWaiting;
            guide().props().release();
            // The copy shows the same status above the mask, and is held so that the handler can
            // test the finger against it and read the status back.
            auto* copy = UnlockUpdateItem::create();
            copy->setData(status);
            guideUnlockItem_ = copy;
            liftCopy(*putMask(scene, {this, &UnlockUnitLesson::finish_guide42_step2001}), *copy,
                     *family->getItem(kFirstGroup), kCardLift);
            sayAt(scene, Place::BottomLeft, "guide_camp_2001");
            break;
        }
        case kUnlockDialog: {
            UnitUnlockDialog* dialog = UnitUnlockDialog::s_instance.get();
            if (!dialog || !dialog->getNormalButton()) break;
            unlockUnitStep_ = kWaiting;
            guide().props().release();
            pointOut(scene, dialog->getNormalButton(), kDialogButton,
                     {this, &UnlockUnitLesson::finish_guide42_step2},
                     {Place::TopLeft, "guide_42_2", Voice::Moved});
            break;
        }
        case kUnlockConfirm:
        case kFinishConfirm: {
            MessageBoxBase* box = openBox();
            if (!box || !box->getButtonOk()) break;
            // Has to be read before the step is overwritten: it decides both the handler and the
            // words for the two boxes that share this case.
            const bool unlocking = unlockUnitStep_ == kUnlockConfirm;
            unlockUnitStep_ = kWaiting;
            guide().props().release();
            pointOut(
                scene, box->getButtonOk(), kBoxButton,
                unlocking
                    ? GuidLayer::TouchCallback{this, &UnlockUnitLesson::finish_guide42_step3}
                    : GuidLayer::TouchCallback{this, &UnlockUnitLesson::finish_guide42_step8004},
                {Place::TopLeft, unlocking ? "guide_42_3" : "guide_camp_5", Voice::Moved});
            break;
        }
        case kRecruitButton: {
            if (openBox()) break;
            for (CloseButtonDialog* dialog :
                 {static_cast<CloseButtonDialog*>(UnitUnlockDialog::s_instance.get()),
                  static_cast<CloseButtonDialog*>(UnitUnlockUpdateDialog::s_instance.get())}) {
                // This step can run on many updates before the button is shown, and isClosing()
                // keeps a dialog from being told to close again on each of them.
                if (dialog && !dialog->isClosing()) dialog->closeCallback();
            }
            PageToggleButton* button = toggleButton(kRecruitToggle);
            if (!button) return close_guide_42();
            if (!isShown(*button)) break;
            unlockUnitStep_ = kWaiting;
            guide().props().release();
            pointOut(scene, button, hudButtonLight(200, {1.5f, 1}),
                     {this, &UnlockUnitLesson::finish_guide42_step8000},
                     {Place::TopLeft, "guide_camp_2"});
            break;
        }
        case kRecruitCard: {
            RecruitDialog* dialog = recruitDialog();
            WarriorCost* card = dialog && dialog->getWarriorsCostGrid()
                                    ? dialog->getWarriorsCostGrid()->ItemAtIndex(kTaughtLine)
                                    : nullptr;
            // Tested before the card, so that a grid still empty while the dialog opens is not
            // taken for one without the line.
            if (guide().stepFrames <= kSettleFrames || !dialog) break;
            if (!card || !card->getData()) return close_guide_42();

            unlockUnitStep_ = kWaiting;
            auto* copy = WarriorCost::create(dialog->getWarriorsCostGrid());
            copy->setData(card->getData());
            guideRecruitItem_ = copy;
            liftCopy(*putMask(scene, {this, &UnlockUnitLesson::finish_guide42_step8001}), *copy,
                     *card, kCardLift);
            sayAt(scene, Place::TopLeft, "guide_camp_3");
            break;
        }
        case kRecruited:
            unlockUnitStep_ = kWaiting;
            say(scene, Place::BottomLeft, "guide_camp_11");
            putMask(scene, {this, &UnlockUnitLesson::finish_guide42_step8002});
            break;
        case kFinishButton: {
            RecruitDialog* dialog = recruitDialog();
            // Until the dialog is back, the frames do not count.
            if (!dialog) return;
            dialog->setTouchEnabled(false);
            // The equality points the button out once, at count 10. The step is kept and not set
            // to kWaiting, so later updates can still notice that the queue ran out before the
            // player tapped.
            if (guide().stepFrames == kFinishFrames && dialog->getFinishCallingBtn()) {
                guide().props().release();
                pointOut(scene, dialog->getFinishCallingBtn(),
                         {.holderZ = 100, .parentZ = 0, .controlZ = 3, .veil = {1.5f, 1.5f}},
                         {this, &UnlockUnitLesson::finish_guide42_step8003},
                         {Place::TopLeft, "guide_camp_4", Voice::Kept});
            } else if (guide().stepFrames > kFinishFrames && !dialog->getIsShowLeftBtns()) {
                // The queue has ended by itself.
                guide().props().release();
                go(kRecruitDone);
                // Returning skips the count at the end, so kRecruitDone begins at 0 and sends the
                // mascot away; at 1 it would not.
                return;
            }
            break;
        }
        case kRecruitDone: {
            // A box may hold this step for many updates, and the mascot is sent away on the first
            // of them only.
            if (guide().stepFrames == 0) sendMascotAway();
            if (openBox()) break;
            if (RecruitDialog* dialog = recruitDialog()) dialog->toFadeOut();
            go(kToMap);
            return;
        }
        case kToMap: {
            if (UnitUnlockDialog::s_instance) break;
            guide().props().release();
            unlockUnitStep_ = kWaiting;
            RectNotifyButton* button = hud.getLeaveButton();
            pointOut(scene, button,
                     {.holderZ = 300,
                      .parentZ = 300,
                      .controlZ = 100,
                      .uniformGlow = true,
                      .veil = {0, 0}},
                     {this, &UnlockUnitLesson::finish_guide42_step5},
                     {Place::BottomLeft, "guide_camp_12"});
            arrowBesideToMap(scene, button);
            break;
        }
        default: break;
    }
    // Reached by the cases that break, the waiting one included. Those that call go() return
    // instead, so the next step starts from 0 and not from 1.
    ++guide().stepFrames;
}

void UnlockUnitLesson::finish_guide42_step9000(const Touch&) {
    go(kSwipe);
}

void UnlockUnitLesson::finish_guide42_step1001_begin(const Touch& touch) {
    CampScene* camp = lessonCamp();
    if (!camp) return;
    s_pre42 = camp->getCampGround()->getCurPage();
    camp->getCampGround()->onTouchBegan(touch);
}

void UnlockUnitLesson::finish_guide42_step1001_move(const Touch& touch) {
    // Only back towards the barracks.
    CampScene* camp = lessonCamp();
    // A delta of 12 moves the ground and one of -12 is dropped, so it cannot be dragged the other
    // way.
    if (camp && touch.getDelta().x > 0) camp->getCampGround()->onTouchMoved(touch);
}

void UnlockUnitLesson::finish_guide42_step1001_end(const Touch& touch) {
    CampScene* camp = lessonCamp();
    if (!camp) return;
    CampGround& ground = *camp->getCampGround();
    // The ground gets the end of the touch before its page is compared, so that the comparison
    // sees what the swipe led to. Begun at page 2, a swipe that ends at 1 goes on; one that ends
    // at 2 or more leaves the step as it was, and the player can try again.
    ground.onTouchEnded(touch);
    if (ground.getCurPage() >= s_pre42) return;

    go(kSwiped);
    sendMascotAway();
    if (Node* hint = sliderSkeleton_.get()) hint->removeFromParent();
    // The props hold the same skeleton and its player, so they are emptied once it has left the
    // scene.
    guide().props().dragHintSkeleton = {};
}

void UnlockUnitLesson::finish_guide42_step1(const Touch& touch) {
    PageToggleButton* button = toggleButton(kUnlockToggle);
    if (!lessonCamp()) return close_guide_42();
    if (!button || !hits(*button, touch.getLocation())) return;

    button->scheduleActivate();
    guide().props().release();
    go(kUnlockList);
}

void UnlockUnitLesson::finish_guide42_step2001(const Touch& touch) {
    const auto* copy = dynamic_cast<UnlockUpdateItem*>(guideUnlockItem_.get());
    CampUI* hud = lessonCampHud();
    if (!copy || !hud || !hits(*copy, touch.getLocation())) return;

    // The tap is not passed on to the list: the status in the copy is handed straight to the hud,
    // and the next step waits for the unlock dialog.
    if (const UnitLevelStatus* status = copy->getData()) hud->startUnlockUpdateUnit(*status);
    guide().props().release();
    go(kUnlockDialog);
}

void UnlockUnitLesson::finish_guide42_step2(const Touch& touch) {
    UnitUnlockDialog* dialog = UnitUnlockDialog::s_instance.get();
    Node* button = dialog ? dialog->getNormalButton() : nullptr;
    if (!button || !hits(*button, touch.getLocation())) return;

    guide().props().release();
    // Set before the dialog's callback runs, so that a step set from inside the callback would not
    // be overwritten here.
    go(kUnlockConfirm);
    dialog->normalUpgradeBtnCallBack();
}

void UnlockUnitLesson::finish_guide42_step3(const Touch& touch) {
    MessageBoxBase* box = openBox();
    if (!box || !box->getButtonOk() || !hits(*box->getButtonOk(), touch.getLocation())) return;

    box->bnOkCallBack();
    guide().props().release();
    guide().save(8, 0);
    go(kRecruitButton);
}

void UnlockUnitLesson::finish_guide42_step8000(const Touch& touch) {
    PageToggleButton* button = toggleButton(kRecruitToggle);
    if (!button || !hits(*button, touch.getLocation())) return;

    button->scheduleActivate();
    guide().props().release();
    go(kRecruitCard);
    // Runs the new step at once instead of on the next update; this already counts as the first of
    // its settling updates.
    updateUnlockUnitCamp(0);
}

void UnlockUnitLesson::finish_guide42_step8001(const Touch& touch) {
    const auto* copy = dynamic_cast<WarriorCost*>(guideRecruitItem_.get());
    RecruitDialog* dialog = recruitDialog();
    if (!copy || !dialog || !hits(*copy, touch.getLocation())) return;

    const ClassType* type = copy->getClassType();
    // One tap on the card stands for 20 recruits, asked for one call at a time.
    for (int recruit = 0; recruit < kRecruits; ++recruit) dialog->recruitUnit(type);
    guide().props().release();
    // The recruits go out at once, and the screen waits for them.
    putMask(lessonCamp(), {this, &UnlockUnitLesson::finish_guide3_step3001}, true);
    AsynchManager::Instance()->flush();
    go(kRecruited);
}

// Does nothing, so a tap while the recruits are being sent is swallowed until kRecruited puts up
// its own mask.
void UnlockUnitLesson::finish_guide3_step3001(const Touch& /*touch*/) {}

void UnlockUnitLesson::finish_guide42_step8002(const Touch&) {
    go(kFinishButton);
}

void UnlockUnitLesson::finish_guide42_step8003(const Touch& touch) {
    RecruitDialog* dialog = recruitDialog();
    Node* button = dialog ? dialog->getFinishCallingBtn() : nullptr;
    if (!button || !hits(*button, touch.getLocation())) return;

    // What the player will be asked for, priced before the queue is finished.
    const Price price(0, RecruitingManager::getInstance()->getSpeedupZeus(0));
    // Decides which step follows: kFinishConfirm waits for a box, and would wait for good if the
    // purchase went through without one.
    const bool withoutBox = PurchaseDialogHelper::purchaseWithoutConfirm(price);
    dialog->finishCallingBtnCallback();
    guide().props().release();
    go(withoutBox ? kRecruitDone : kFinishConfirm);
    updateUnlockUnitCamp(0);
}

// The finish box is confirmed like the unlock one, but here the next step runs at once, so the
// mascot is sent away with the same touch.
void UnlockUnitLesson::finish_guide42_step8004(const Touch& touch) {
    MessageBoxBase* box = openBox();
    if (!box || !box->getButtonOk() || !hits(*box->getButtonOk(), touch.getLocation())) return;

    box->bnOkCallBack();
    guide().props().release();
    go(kRecruitDone);
    updateUnlockUnitCamp(0);
}

void UnlockUnitLesson::finish_guide42_step5(const Touch& touch) {
    closeAtMapButton(touch, {this, &UnlockUnitLesson::close_guide_42});
}

void UnlockUnitLesson::close_guide_42() {
    // Read before finish(), so that it tells how things stood on entry. It is false when open()
    // gives up before activating the slot, and the camp's touches are then left alone.
    const bool wasActive = guide().isActive(UnlockUnitCamp);
    unlockUnitStep_ = kWaiting;
    finish(UnlockUnitCamp);
    guide().save(8, 0);
    guide().c2s_recordlog(GuideMilestone::UnitUnlocked);
    // A lesson closed during the swipe step still has its hint on the scene.
    if (Node* hint = sliderSkeleton_.get()) hint->removeFromParent();
    // The camp is touched again, whichever way the lesson ends.
    if (wasActive) setCampTouch(true);
}

}  // namespace vh

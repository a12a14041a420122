/*
 * Plays three short lessons around the first fight with another player: seeking a rival from the
 * camp, the fight itself, and the camp's defence page afterwards. Each keeps a step number. The
 * update puts up the props of that step and usually sets the number to -1, so that this happens
 * once, and a touch handler sets the next number. The fight lesson does not open while CampToPvp
 * is pending, and the last one needs FirstPvp done. The two camp lessons block the camp's touch
 * while active and give it back on closing.
 */
#include "game/guide/lessons/pvp_lessons.h"

#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "engine/scene/director.h"
#include "engine/sprites/color_layer.h"
#include "game/camp/fights/commom_ui_operate.h"
#include "game/camp/fights/go_to_fight_dialog.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/ground/camp_page.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/scene/camp_scene.h"
#include "game/guide/lessons/lesson_kit.h"
#include "game/guide/model/guide_props.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/player/model/data_manager.h"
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

/// Asked of the lessons that come before the camp lets them open.
constexpr int kPvpLessonLevel = 5;

constexpr float kButtonPopSeconds = 0.2f;

}  // namespace

// From the camp to a rival

bool CampToPvpLesson::isDue() {
    // Strictly above 5, so level 6 is the first that qualifies.
    return player().getLevel() > kPvpLessonLevel;
}

bool CampToPvpLesson::open(Node* scene) {
    // A rival cannot be sought under a shield.
    if (player().protectRemain > 0) return false;

    // Marked and saved on opening, but after the shield check, so a refused opening leaves the
    // record as it was.
    guide().setDone(CampToPvp);
    guide().save(15, 0);
    guide().activate(CampToPvp);
    guide().guideCampScene = scene;
    campToPvpStep_ = 1;
    return true;
}

void CampToPvpLesson::updateCamp2PVP(float) {
    Node* scene = guide().guideCampScene.get();
    CampLayer* camp = lessonCampLayer();
    if (!guide().isActive(CampToPvp) || !camp) return;
    // Repeated on each update, so the camp stays locked even if something else unlocks it
    // meanwhile.
    camp->setTouchEnabled(false);

    CampUI& ui = *camp->getCampUI();
    switch (campToPvpStep_) {
        case 1:
            // Set before the props go up: -1 matches no case, so the next update does not put them
            // up again.
            campToPvpStep_ = -1;
            putMask(scene, {this, &CampToPvpLesson::finish_guide10_2_step1}, true);
            say(scene, Place::TopLeft, "guide_10_2_1");
            break;
        case 2: {
            campToPvpStep_ = -1;
            Node* button = ui.getFightButton();
            if (!button) return close_guide_10_2();
            pointOut(scene, button, hudButtonLight(100, {1.5f, 1}),
                     {this, &CampToPvpLesson::finish_guide10_2_step2},
                     {Place::TopLeft, "guide_10_2_2", Voice::IfOnStage});
            break;
        }
        // The step stays at 3, so each update aims the finger at the entry again until it is
        // tapped or gone.
        case 3: {
            GoToFightDialog* chooser = fightChooser();
            Node* pvp = chooser ? chooser->getNodeByName("pvp_node") : nullptr;
            if (!pvp) {
                campToPvpStep_ = -1;
                return close_guide_10_2();
            }
            pointAt(scene, centreOf(*pvp), 21);
            putMask(scene, {this, &CampToPvpLesson::finish_guide10_2_step3});
            break;
        }
        default: break;
    }
}

// A tap anywhere goes on, as this step only has something to read. The direct update shows step 2
// without waiting for a frame.
void CampToPvpLesson::finish_guide10_2_step1(const Touch&) {
    guide().props().release();
    campToPvpStep_ = 2;
    updateCamp2PVP(0);
}

void CampToPvpLesson::finish_guide10_2_step2(const Touch& touch) {
    CampUI* ui = lessonCampHud();
    Node* button = ui ? ui->getFightButton() : nullptr;
    if (!button || !hits(*button, touch.getLocation())) return;

    // Put on the blackboard before the chooser opens, so the value is there from the chooser's
    // start.
    blackboard().putValue(MyProtocal::kFightPVPGuide, 1);
    ui->showGoToWarDialog();
    guide().props().release();
    guide().props().releasePumkin();
    campToPvpStep_ = 3;
    updateCamp2PVP(0);
}

void CampToPvpLesson::finish_guide10_2_step3(const Touch& touch) {
    GoToFightDialog* chooser = fightChooser();
    Node* pvp = chooser ? chooser->getNodeByName("pvp_node") : nullptr;
    if (!pvp) return close_guide_10_2();
    if (!hits(*pvp, touch.getLocation())) return;

    guide().props().releasePumkin();
    // Closed before pvpBtnCallback() takes over, so the save is made and the camp's touch is back
    // by then.
    close_guide_10_2();
    CommomUIOperate::getInstance()->pvpBtnCallback();
}

void CampToPvpLesson::close_guide_10_2() {
    campToPvpStep_ = -1;
    finish(CampToPvp);
    guide().save(15, 0);
    // The camp is touched again, whichever way the lesson ends.
    setCampTouch(true);
}

// The first fight against a player

bool FirstPvpLesson::open(Node* scene) {
    if (guide().isPending(CampToPvp)) return false;

    guide().activate(FirstPvp);
    guide().guideWarScene = scene;
    pvpStep_ = 1;
    return true;
}

void FirstPvpLesson::updatePVP(float) {
    Node* scene = guide().guideWarScene.get();
    // Nothing is put up until the war scene is the running one; the step stays at 1 and is tried
    // again.
    if (!isRunning(scene) || pvpStep_ != 1) return;

    pvpStep_ = -1;
    putMask(scene, {this, &FirstPvpLesson::finish_guide10_step1}, true);
    guide().props().releasePumkin();
    say(scene, Place::BottomLeft, "guide_10_1");
}

void FirstPvpLesson::finish_guide10_step1(const Touch&) {
    sendMascotAway();
    close_guide_10();
}

void FirstPvpLesson::close_guide_10() {
    finish(FirstPvp);
    guide().save(15, 0);
}

// Back in the camp

bool PvpToCampLesson::isDue() {
    return guide().isDone(FirstPvp);
}

bool PvpToCampLesson::open(Node* scene) {
    // Asked again here, so the lesson stays shut before the first fight even if the caller did not
    // ask.
    if (!isDue()) return false;

    guide().setDone(PvpToCamp);
    guide().save(16, 0);
    guide().activate(PvpToCamp);
    guide().guideCampScene = scene;
    pvpToCampStep_ = 1;
    return true;
}

void PvpToCampLesson::updatePVP2Camp(float) {
    Node* scene = guide().guideCampScene.get();
    CampLayer* camp = lessonCampLayer();
    if (!guide().isActive(PvpToCamp) || !camp) return;
    camp->setTouchEnabled(false);

    CampUI& ui = *camp->getCampUI();
    switch (pvpToCampStep_) {
        case 1:
            // The cast relies on open() having been handed the camp scene.
            static_cast<CampScene*>(scene)->goToPage(CampPage::kDefence);
            guide().stepFrames = 0;
            pvpToCampStep_ = 2;
            break;
        case 2:
            // Holds the step until the ground has stopped moving. The break leaves only the
            // switch, so the frame is still counted below.
            if (camp->getCampGround()->getIsMoving()) break;
            pvpToCampStep_ = -1;
            ui.fadeOut();
            ui.getToggleButtons()->hide();
            putMask(scene, {this, &PvpToCampLesson::finish_guide10_3_step2})
                ->addChild(createVeil({1.5f, 1.5f}));
            guide().props().releasePumkin();
            say(scene, Place::TopLeft, "guide_camp_7");
            break;
        // Reached through goOn(4); the steps run 1, 2, 4, 5.
        case 4:
            pvpToCampStep_ = -1;
            ui.getToggleButtons()->hide();
            putMask(scene, {this, &PvpToCampLesson::finish_guide10_3_step4})
                ->addChild(createVeil({1.5f, 1.5f}));
            // Spoken only while the mascot is still there; without it the mask alone waits for the
            // tap.
            if (mascot()) say(scene, Place::TopLeft, "guide_camp_9");
            break;
        case 5: {
            pvpToCampStep_ = -1;
            RectNotifyButton* guideToMapButton = ui.getLeaveButton();
            if (guideToMapButton) {
                guideToMapButton->setVisible(true);
                UIHelper::nodeFadeIn(guideToMapButton, 1, kButtonPopSeconds);
            }
            pointOut(scene, guideToMapButton,
                     {.holderZ = 100,
                      .parentZ = 0,
                      .controlZ = 100,
                      .uniformGlow = true,
                      .veil = {1.5f, 1.5f}},
                     {this, &PvpToCampLesson::finish_guide10_3_step5},
                     {Place::TopLeft, "guide_camp_10", Voice::IfOnStage});
            arrowAbove(scene, guideToMapButton);
            break;
        }
        default: break;
    }
    // Counts the updates of a step, waiting ones included. goOn() sets it to 0 and then runs the
    // new step, which therefore stands at 1 after its first update.
    ++guide().stepFrames;
}

void PvpToCampLesson::finish_guide10_3_step2(const Touch&) {
    goOn(4);
}

void PvpToCampLesson::finish_guide10_3_step4(const Touch&) {
    goOn(5);
}

// The last step's props are released before the next step runs; the other order would take away
// the new ones.
void PvpToCampLesson::goOn(int step) {
    guide().props().release();
    guide().stepFrames = 0;
    pvpToCampStep_ = step;
    updatePVP2Camp(0);
}

void PvpToCampLesson::finish_guide10_3_step5(const Touch& touch) {
    if (closeAtMapButton(touch, {this, &PvpToCampLesson::close_guide_10_3})) return;
    // The camp's buttons, faded out for the defence, come back: else only the map's would show.
    if (CampUI* ui = lessonCampHud()) ui->fadeIn();
}

// Also handed to closeAtMapButton() as its callback, so the camp's touch, blocked on each update,
// is given back here.
void PvpToCampLesson::close_guide_10_3() {
    finish(PvpToCamp);
    guide().save(16, 0);
    setCampTouch(true);
}

}  // namespace vh

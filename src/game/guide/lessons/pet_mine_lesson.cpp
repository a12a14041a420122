/*
 * Leads the player from the camp's fight button, through the mines entry of the fight chooser,
 * into the mine scene and onto its action button. updatePetMine acts on petMineStep: a step puts
 * up mask, finger and mascot, and the touch handler it sets on the mask moves to the next step
 * when the tap hits. Between the scenes there is no tap to wait for, so the step watches the scene
 * type instead. If a button or node that a step needs is gone, the lesson closes.
 */
#include "game/guide/lessons/pet_mine_lesson.h"

#include "core/scene/scene_manager.h"
#include "engine/scene/director.h"
#include "game/camp/fights/go_to_fight_dialog.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/scene/camp_scene.h"
#include "game/guide/lessons/lesson_kit.h"
#include "game/guide/model/guide_props.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh {

using namespace lesson;
using engine::Node;
using engine::Touch;
using Place = GuidePumkinSpine::Place;
using enum GuideSlot;

namespace {

/// Above the chooser, which stands over the heads-up display.
constexpr int kChooserFingerZ = 21;
/// How long the camp may stay once the mines were chosen: the flight starts at once, unless the
/// mines have nothing to show.
constexpr int kDepartureFrames = 15;
// The fight button counts as shown from this scale on: at 0.85 the lesson waits, at 0.95 it goes
// on.
constexpr float kShownScale = 0.9f;

// The steps below take None as the gap between two scenes: they wait or move on at it, but do not
// close.
SceneType sceneType() {
    return SceneManager::sharedManager()->getCurrentSceneType();
}

// Returns null alike for no chooser, no such node and a hidden one, so callers need a single
// check.
Node* minesChoice() {
    GoToFightDialog* dialog = fightChooser();
    Node* choice = dialog ? dialog->getNodeByName("mine_node") : nullptr;
    return choice && choice->isVisible() ? choice : nullptr;
}

}  // namespace

// The lesson is marked done and saved here, not in close(), so the record does not depend on the
// player reaching the last tap.
bool PetMineLesson::open(Node* scene) {
    guide().guideCampScene = scene;
    guide().setDone(PetMine);
    guide().save(30, 0);
    petMineStep = kFightButton;
    framesInCamp_ = 0;
    guide().activate(PetMine);
    return true;
}

void PetMineLesson::updatePetMine(float) {
    if (!guide().isActive(PetMine)) return;

    switch (petMineStep) {
        case kFightButton: {
            CampScene* camp = lessonCamp();
            if (!camp) return;
            RectNotifyButton* button =
                lessonCampHud() ? lessonCampHud()->getFightButton() : nullptr;
            if (!button) return close();
            // The heads-up display may still be coming in.
            if (!button->isVisible() || button->getScaleX() < kShownScale) return;
            // Parked before the props go up: kWaiting lands in the default case, so they are put
            // up once and the touch handler alone moves on.
            petMineStep = kWaiting;
            pointOut(camp, button, hudButtonLight(100, {1.5f, 1}),
                     {this, &PetMineLesson::finish_guide_pet_mine_step1});
            break;
        }
        // This step is not parked. It runs on each update until the tap and aims the finger anew,
        // while mask and mascot are made only if absent.
        case kMineChoice: {
            if (sceneType() == SceneType::None) return;
            CampScene* camp = lessonCamp();
            Node* choice = minesChoice();
            if (!camp || !choice) return close();
            // The chooser may still be popping in: the finger goes with it.
            pointAt(camp, centreOf(*choice), kChooserFingerZ);
            GuidLayer* layerMask = mask() ? mask() : putMask(camp, {});
            layerMask->setCallback({this, &PetMineLesson::finish_guide_pet_mine_step1_1});
            // Above the mask's finger, at the kit's order, as the mascot of every lesson stands.
            if (!mascot()) say(layerMask, Place::TopLeft, "guide_petmine_1");
            break;
        }
        case kLeavingCamp:
            switch (sceneType()) {
                case SceneType::None: petMineStep = kInMines; return;
                case SceneType::Camp:
                    // The counter is raised before the test, so updates 1 to 15 in the camp wait
                    // and the 16th closes the lesson.
                    if (++framesInCamp_ > kDepartureFrames) close();
                    return;
                default: return close();
            }
        case kInMines: {
            if (sceneType() == SceneType::None) return;
            if (sceneType() != SceneType::Mine) return close();
            Node* mines = engine::Director::get().getRunningScene();
            guide().guideCampScene = mines;
            GuidLayer* layerMask = putMask(mines, {});
            pointAt(layerMask, {0, 0}, 2);
            // The one that spoke in the camp stayed behind with it.
            guide().props().releasePumkin();
            say(layerMask, Place::TopLeft, "");
            petMineStep = kFightOther;
            [[fallthrough]];
        }
        // Entered only by falling through from the case above, so mask() is the one just laid over
        // the mines.
        case kFightOther: {
            CampUI* hud = lessonCampHud();
            Node* button = hud ? hud->getActionButton() : nullptr;
            if (!button || !button->isVisible()) return close();
            petMineStep = kWaiting;
            pointAt(mask(), centreOf(*button), 2);
            say(mask(), Place::TopLeft, "guide_petmine_2");
            mask()->setCallback({this, &PetMineLesson::finish_guide_pet_mine_step2});
            break;
        }
        default: break;
    }
}

// A tap off the button is ignored. On a hit the chooser must open before update(0), which looks
// for the mines entry and closes the lesson if there is none.
void PetMineLesson::finish_guide_pet_mine_step1(const Touch& touch) {
    CampUI* hud = lessonCampHud();
    Node* button = hud ? hud->getFightButton() : nullptr;
    if (!button) return close();
    if (!hits(*button, touch.getLocation())) return;

    hud->showGoToWarDialog();
    guide().props().release();
    petMineStep = kMineChoice;
    update(0);
}

// Step and counter are set before mineBtnCallback(), so update(0) already judges the scene type as
// kLeavingCamp. fightChooser() is used unchecked because minesChoice() has just found a node in
// it.
void PetMineLesson::finish_guide_pet_mine_step1_1(const Touch& touch) {
    Node* choice = minesChoice();
    if (!choice) return close();
    if (!hits(*choice, touch.getLocation())) return;

    guide().props().release();
    framesInCamp_ = 0;
    petMineStep = kLeavingCamp;
    fightChooser()->mineBtnCallback();
    update(0);
}

void PetMineLesson::finish_guide_pet_mine_step2(const Touch& touch) {
    CampUI* hud = lessonCampHud();
    Node* button = hud ? hud->getActionButton() : nullptr;
    if (!button) return close();
    if (!hits(*button, touch.getLocation())) return;

    // Closed first, so that the mask and finger are cleared before the button's own action starts.
    close();
    hud->mineFightOtherBtnCallback();
}

void PetMineLesson::close_guide_pet_mine() {
    petMineStep = kWaiting;
    guide().resetState();
    guide().props().release();
    sendMascotAway();
}

}  // namespace vh

/*
 * Takes the player to the recruit button on the barracks page after a lost fight. open() records
 * the lesson and sets step 1; updateLostfight2Camp() then turns the page, waits for the ground to
 * stop and points at the button. The first touch anywhere ends the lesson through
 * close_guide_12(), and a touch on the button also activates it.
 */
#include "game/guide/lessons/camp_lessons.h"

#include "game/camp/ground/camp_ground.h"
#include "game/camp/ground/camp_page.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/page_toggle_button.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/scene/camp_scene.h"
#include "game/guide/lessons/lesson_kit.h"
#include "game/guide/model/guide_props.h"
#include "game/guide/model/newbie_guide_mgr.h"

namespace vh {

using namespace lesson;
using engine::Node;
using engine::Touch;
using Place = GuidePumkinSpine::Place;

namespace {

PageToggleButton* recruitButton() {
    CampScene* camp = lessonCamp();
    return camp ? camp->getCampLayer()->getCampUI()->getToggleButtons()->getButton(1) : nullptr;
}

}  // namespace

bool LostFightLesson::open(Node* scene) {
    // Marked done and saved before anything is shown, so the record stands even if the player
    // leaves halfway.
    guide().setDone(GuideSlot::LostFight);
    guide().save(18, 0);
    guide().activate(GuideSlot::LostFight);
    guide().guideCampScene = scene;
    guide().stepFrames = 0;
    lostFightStep_ = 1;
    return true;
}

void LostFightLesson::updateLostfight2Camp(float) {
    CampScene* camp = lessonCamp();
    if (!guide().isActive(GuideSlot::LostFight) || !camp) return;
    camp->getCampLayer()->setTouchEnabled(false);

    switch (lostFightStep_) {
        case 1:
            camp->goToPage(CampPage::kBarracks);
            lostFightStep_ = 2;
            break;
        case 2: {
            if (camp->getCampGround()->getIsMoving()) break;
            // No case matches -1, so the pointer is set up once and not again on the next frame.
            lostFightStep_ = -1;
            pointOut(camp, recruitButton(), hudButtonLight(200, {0, 0}),
                     {this, &LostFightLesson::finish_guide12_step1},
                     {Place::TopLeft, "guide_12_1"});
            break;
        }
        default: break;
    }
    ++guide().stepFrames;
}

void LostFightLesson::finish_guide12_step1(const Touch& touch) {
    PageToggleButton* recruit = recruitButton();
    // Tested while the lesson is still on stage; the button is activated only after
    // close_guide_12() has given touch back to the camp.
    const bool recruiting = recruit && hits(*recruit, touch.getLocation());
    sendMascotAway();
    close_guide_12();
    if (recruiting) recruit->scheduleActivate();
}

void LostFightLesson::close_guide_12() {
    lostFightStep_ = -1;
    finish(GuideSlot::LostFight);
    guide().save(18, 0);
    setCampTouch(true);
}

}  // namespace vh

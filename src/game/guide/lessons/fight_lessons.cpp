/*
 * Runs two lessons over the fight scene: three pages on dragging troops, and a single page on a
 * special unit. open() keeps the scene and sets step 1; the next update with that scene running
 * shows the page and sets the step to -1. A touch then either sets the next number, shown by a
 * later update, or closes the lesson and saves. The mask and mascot come from the shared lesson
 * helpers, while the hints above the units belong to the first lesson, which animates and hides
 * them itself.
 */
#include "game/guide/lessons/fight_lessons.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "battle/units/unit.h"
#include "battle/units/unit_army.h"
#include "game/battle_view/units/render_unit.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/war_helper.h"
#include "game/fight/controllers/war_controller.h"
#include "game/guide/lessons/lesson_kit.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/guide/widgets/guid_tip.h"

namespace vh {

using namespace lesson;
using Place = GuidePumkinSpine::Place;

namespace {

// Step 1 adds the veil to its mask under this tag, and step 2 finds it again by the same tag.
constexpr int kVeilTag = 999;
constexpr int kHintZ = 9999;
constexpr float kUnitHintScale = 0.5f;
// A unit whose top is at (200, 150) gets its hint at (200, 190).
constexpr engine::Vec2 kAboveUnit{0, 40};
/// Where the first troops are dragged to.
constexpr BattlePoint kDropCell{15, 5};
constexpr float kUpsideDown = 180;

// Builds a looping hint as a child of the parent. The result is empty if the skeleton cannot be
// created, and may hold a skeleton without a player, so callers test the two separately.
GuideProps::Pointer dragHint(engine::Node* parent, engine::Vec2 at, float scale, int z) {
    Skeleton* skeleton =
        SkeletonFactory::sharedManager()->createSkeleton(spine_ui_button_dragSpellTip);
    if (!skeleton) return {};

    AnimationPlayer* player = skeleton->createAnimationPlayer(SkeletonFactory::kDefaultAni);
    if (player) {
        player->setLoop(true);
        player->restart();
    }
    skeleton->setScale(scale);
    skeleton->setRotation(kUpsideDown);
    skeleton->setPosition(at);
    parent->addChild(skeleton, z);
    return {skeleton, player};
}

}  // namespace

// Slot 3

bool FirstFightLesson::isDue() {
    return guide().isDone(GuideSlot::TutorialMap);
}

bool FirstFightLesson::open(engine::Node* scene) {
    if (!isDue() || !scene) return false;

    guide().activate(GuideSlot::FirstFight);
    guide().guideWarScene = scene;
    scene_ = scene;
    firstFightStep_ = 1;
    // Hints of an earlier fight belong to that fight's scene, so the list starts empty.
    unitHintSkeletons_.clear();
    guide().props().dragHintSkeleton = {};
    return true;
}

void FirstFightLesson::update(float dt) {
    if (!isRunning(scene_.get())) return;

    // Runs even while the step is -1, so the hints keep moving while the page waits for its touch.
    for (const GuideProps::Pointer& hint : unitHintSkeletons_) {
        if (hint.player) hint.player->update(dt);
    }
    // Only positive numbers are pages: -1 waits for a touch, and 0 means no lesson is under way.
    if (firstFightStep_ > 0) showStep();
}

void FirstFightLesson::showStep() {
    engine::Node* scene = scene_.get();
    switch (firstFightStep_) {
        case 1: {
            if (GuidePumkinSpine* old = mascot()) old->removeFromParent();
            GuidLayer* layer = putMask(scene, {this, &FirstFightLesson::finish_guide22_step1});
            auto* veil = GuidTip::create();
            veil->setBK();
            layer->addChild(veil, 0, kVeilTag);
            say(scene, Place::BottomLeft, "guide_22_1");
            break;
        }
        case 2: {
            // Walls and the hero are not dragged, so they get no hint.
            const WarController* war = WarController::getCurrentWarController();
            // With no fight controller the list is empty: the page still appears, just without
            // hints.
            for (const Unit* unit : war ? war->getOwnArmy().getAllUnits() : UnitList()) {
                if (unit->isWall() || unit->isHero()) continue;
                const RenderUnit* view = RenderUnitHelper::getRenderUnitFromUnit(*unit);
                if (!view) continue;
                unitHintSkeletons_.push_back(
                    dragHint(scene, RenderUnitHelper::getUnitTopPoint(*view) + kAboveUnit,
                             kUnitHintScale, kHintZ));
            }
            if (GuidLayer* layer = mask()) {
                // Must come before the new mask, while mask() still gives step 1's layer, the one
                // that holds the veil.
                if (engine::Node* veil = layer->getChildByTag(kVeilTag)) veil->setVisible(false);
            }
            putMask(scene, {this, &FirstFightLesson::finish_guide22_step2});
            say(scene, Place::BottomLeft, "guide_22_2");
            break;
        }
        case 3:
            // Kept in the shared props rather than in the unit list, so hideUnitHints() does not
            // touch it.
            guide().props().dragHintSkeleton =
                dragHint(scene, WarHelper::toScreen(kDropCell), 1, kMaskOrder);
            putMask(scene, {this, &FirstFightLesson::finish_guide22_step3});
            say(scene, Place::BottomLeft, "guide_22_3");
            break;
        default: break;
    }
    // Without this, each update would put up another mask and, on page two, another set of hints.
    firstFightStep_ = -1;
}

void FirstFightLesson::hideUnitHints() {
    // They stay in the scene, hidden, until it ends.
    for (const GuideProps::Pointer& hint : unitHintSkeletons_) {
        // An entry can be empty when its skeleton could not be created.
        if (hint.skeleton) hint.skeleton->setVisible(false);
    }
    unitHintSkeletons_.clear();
}

void FirstFightLesson::finish_guide22_step1(const engine::Touch& /*touch*/) {
    // Only the number changes here; the old mask stays until the next update shows page two.
    firstFightStep_ = 2;
}

void FirstFightLesson::finish_guide22_step2(const engine::Touch& /*touch*/) {
    hideUnitHints();
    firstFightStep_ = 3;
}

void FirstFightLesson::finish_guide22_step3(const engine::Touch& /*touch*/) {
    close_guide_22();
    sendMascotAway();
}

// Hides the unit hints again, though page two's touch has already done so, so that an end during
// page two leaves none showing.
void FirstFightLesson::close_guide_22() {
    hideUnitHints();
    finish(GuideSlot::FirstFight);
    guide().save(4, 0);
    firstFightStep_ = 0;
}

// Forgets the scene and the hints without hiding, finishing or saving anything; with step 0 and no
// hints, update() has nothing left to do.
void FirstFightLesson::reset() {
    scene_.reset();
    firstFightStep_ = 0;
    unitHintSkeletons_.clear();
}

// Slot 20

bool TaskSpecialUnitLesson::open(engine::Node* scene) {
    if (!scene) return false;

    // Marked done before the page is shown, so a fight left early does not leave the lesson open.
    guide().setDone(GuideSlot::TaskSpecialUnit);
    guide().save(21, 0);
    guide().activate(GuideSlot::TaskSpecialUnit);
    guide().guideWarScene = scene;
    scene_ = scene;
    taskSpStep_ = 1;
    return true;
}

void TaskSpecialUnitLesson::update(float /*dt*/) {
    engine::Node* scene = scene_.get();
    if (taskSpStep_ != 1 || !isRunning(scene)) return;

    // Set before the page goes up, so it is shown once however many updates follow.
    taskSpStep_ = -1;
    if (GuidePumkinSpine* old = mascot()) old->removeFromParent();
    putMask(scene, {this, &TaskSpecialUnitLesson::finish_guide15_step1});
    say(scene, Place::BottomLeft, "guide_15_1");
}

void TaskSpecialUnitLesson::finish_guide15_step1(const engine::Touch& /*touch*/) {
    sendMascotAway();
    close_guide_15();
}

void TaskSpecialUnitLesson::close_guide_15() {
    finish(GuideSlot::TaskSpecialUnit);
    guide().save(21, 0);
}

}  // namespace vh

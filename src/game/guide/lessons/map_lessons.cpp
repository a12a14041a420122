/*
 * Plays four lessons on the map: the flight to a goal on entering map 1, the way from the won map
 * 1 to map 2, the first enemy, and a pick-up of map 2. Each `open` sets the guide's slot, scene
 * and first step; the updates stage a step, and taps on the mask or finished actions choose the
 * next. In all but the lesson of the won map, step -1 means that a step is staged and waits for
 * such a callback, which keeps it from being staged again each frame. The lessons share the
 * guide's scene, frame counter and props, so a step that needs fresh widgets releases the old ones
 * first.
 */
#include "game/guide/lessons/map_lessons.h"

#include <algorithm>

#include "assets/skeleton/bone.h"
#include "assets/skeleton/skeleton.h"
#include "assets/strings/localized_string.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "game/guide/lessons/lesson_kit.h"
#include "game/guide/model/guide_props.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/guide/widgets/guid_tip.h"
#include "game/guide/widgets/guide_avta_desc_layer.h"
#include "game/guide/widgets/speech_board.h"
#include "game/map/board/map_ground.h"
#include "game/map/fog/war_fog.h"
#include "game/map/hero/map_hero.h"
#include "game/map/markers/map_instant_item_manager.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_units_data.h"
#include "game/map/pickups/map_pick_up_item.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/menu/map_menu.h"
#include "game/map_ui/minimap/new_clear_map.h"
#include "game/map_ui/overview/outline_content.h"
#include "game/map_ui/overview/outline_item.h"
#include "game/map_ui/overview/outline_map.h"
#include "game/player/model/data_manager.h"
#include "ui/layout/ui_helper.h"

namespace vh {

using namespace lesson;
using engine::Node;
using engine::Touch;
using engine::Vec2;
using Place = GuidePumkinSpine::Place;

namespace {

constexpr int kFirstMap = 1;
constexpr int kSecondMap = 2;
/// What map 1's first lesson flies to.
constexpr int kTargetId = 500;

// Used for the flight to the goal and again for the way back.
constexpr float kPanSeconds = 1.5f;
constexpr float kRevealSeconds = 3;
constexpr float kRevealRadius = 255;
/// The fog lifted around the first enemy.
constexpr float kEnemySight = 200;
/// The overview settles before its lesson shows.
constexpr int kOverviewSettleFrames = 15;

constexpr engine::Size kTipBoard{300, 110};
constexpr engine::Size kTipText{260, 110};
constexpr float kTipFadeStep = 0.1f;

/// The map on screen, if it is the one in which the lesson opened.
MapLayer* mapOf(const Node* scene) {
    // The current map may belong to another scene than the lesson's, so its parent is compared as
    // well as the running scene.
    MapLayer* layer = MapLayer::_currentInstance.get();
    return isRunning(scene) && layer && layer->getParent() == scene ? layer : nullptr;
}

}  // namespace

// The first entry into map 1

bool FirstEnterMapLesson::open(Node* scene) {
    // Marked and saved before anything is shown, so a player who leaves halfway has it recorded
    // all the same.
    guide().setDone(GuideSlot::FirstEnterMap);
    guide().save(6, 0);
    guide().activate(GuideSlot::FirstEnterMap);
    guide().guideMapScene = scene;
    guide().stepFrames = 0;
    // Step 0 has no case in the update: nothing moves until the map's dialog closes and
    // `finish_guide4_step0` sets step 1.
    firstEnterMapStep_ = 0;
    return true;
}

void FirstEnterMapLesson::onMapDialogClosed() {
    finish_guide4_step0();
}

// Acts once: a dialog that closes later finds another step, or another lesson active, and changes
// nothing.
void FirstEnterMapLesson::finish_guide4_step0() {
    if (!guide().isActive(GuideSlot::FirstEnterMap) || firstEnterMapStep_ != 0) return;
    firstEnterMapStep_ = 1;
    // Puts the mask up in this very call rather than a frame later. A `dt` of 0 does no harm, as
    // only step 4 reads it.
    updateFirstEnterMap(0);
}

// Step 1 measures the flight and puts up the mask, 2 flies out, 3 lifts the fog, 4 waits and flies
// back, and 5 shows the text that a tap closes. Both flights run as actions on the ground at step
// -1, and their last part calls the method that sets the next step.
void FirstEnterMapLesson::updateFirstEnterMap(float dt) {
    MapLayer* layer = mapOf(guide().guideMapScene.get());
    if (!layer) return;
    MapGround& ground = *layer->getMapGround();
    // The entry sequence brings the menu back on its own; during the flight it stays away.
    if (firstEnterMapStep_ >= 1 && firstEnterMapStep_ <= 4) layer->getMapMenu()->setVisible(false);

    switch (firstEnterMapStep_) {
        case 1: {
            guide().stepFrames = 0;
            // The flight centres the goal in whatever window the device has; a map without its
            // goal has nothing to fly to, and the view stays where it is.
            const Node* target = ground.findItemByID(kTargetId);
            const engine::Size window = engine::Director::get().getVisibleSize();
            // The shift that brings the goal to the window's centre. In a window of 1000 by 600 a
            // goal seen at (1400, 200) gives (500 - 1400, 300 - 200) = (-900, 100). It is kept
            // because step 4 flies back by its negative. Without a goal it is zero, and the
            // actions still run and lead through the later steps.
            guideMapPan_ = target ? Vec2(window.width / 2, window.height / 2) -
                                        layer->mapPos2Win(target->getPosition())
                                  : Vec2();
            putMask(guide().guideMapScene.get(), {this, &FirstEnterMapLesson::finish_guide4_step1});
            firstEnterMapStep_ = 2;
            break;
        }
        case 2:
            // Set before the action starts; at step 2 the next frame would add a second flight on
            // top of this one.
            firstEnterMapStep_ = -1;
            guide().stepFrames = 0;
            ground.runAction(
                engine::sequence(engine::moveBy(kPanSeconds, guideMapPan_),
                                 engine::call({this, &FirstEnterMapLesson::finish_guide4_step2})));
            break;
        case 3:
            layer->setTouchEnabled(false);
            guide().stepFrames = 0;
            // Looked up again instead of kept from step 1, since the item may have gone during the
            // flight.
            if (const Node* target = ground.findItemByID(kTargetId)) {
                ground.getWarFog()->scopeSpread(target->getPosition(), kRevealSeconds,
                                                kRevealRadius);
            }
            firstEnterMapStep_ = 4;
            break;
        case 4:
            layer->setTouchEnabled(false);
            // Time is the frames counted since step 3 multiplied by the length of the present
            // frame: at 60 frames a second the wait ends once the count passes about 180. It is as
            // long as the fog takes to open, so the view does not turn back before that.
            if (static_cast<float>(guide().stepFrames) * dt > kRevealSeconds) {
                firstEnterMapStep_ = -1;
                ground.runAction(engine::sequence(
                    engine::moveBy(kPanSeconds, -guideMapPan_),
                    engine::call({this, &FirstEnterMapLesson::finish_guide4_step4})));
            }
            break;
        case 5: {
            layer->setTouchEnabled(true);
            firstEnterMapStep_ = -1;
            // Comes up dark only because `finish_guide4_step4` released the clear mask of the
            // flight; `putMask` ignores the flag when a mask exists. The map's touches are on
            // again, but the mask takes them until the tap.
            GuidLayer* layerMask = putMask(guide().guideMapScene.get(),
                                           {this, &FirstEnterMapLesson::finish_guide4_step5}, true);
            layerMask->addChild(GuideAvtaDescLayer::create(tr("guide_entermap_2")), 1);
            break;
        }
        default: break;
    }
    ++guide().stepFrames;
}

void FirstEnterMapLesson::finish_guide4_step2() {
    firstEnterMapStep_ = 3;
}

void FirstEnterMapLesson::finish_guide4_step4() {
    // Takes the flight's mask away so that step 5 can create a veiled one.
    guide().props().release();
    guide().stepFrames = 0;
    firstEnterMapStep_ = 5;
}

void FirstEnterMapLesson::finish_guide4_step5(const Touch&) {
    // Without the map there is no menu to bring back, yet the lesson still closes below, so it
    // cannot stay active after its scene.
    if (MapLayer* layer = mapOf(guide().guideMapScene.get())) {
        layer->getMapMenu()->setVisible(true);
        layer->showMissionTargets();
    }
    close_guide_4();
}

void FirstEnterMapLesson::close_guide_4() {
    finish(GuideSlot::FirstEnterMap);
}

// Map 1 won

bool FirstFinishMapLesson::open(Node* scene) {
    // On another map the lesson is declined without being marked done, so it can still be offered
    // later.
    if (MapHelper::fightingID != kFirstMap) return false;
    guide().activate(GuideSlot::FirstFinishMap);
    guide().guideMapScene = scene;
    guide().stepFrames = 0;
    firstFinishMapStep_ = 1;
    return true;
}

void FirstFinishMapLesson::updateFirstFinishMap(float) {
    MapLayer* layer = mapOf(guide().guideMapScene.get());
    if (!layer) {
        // Lets go of the borrowed pointer only, so that closing the lesson does not touch the
        // figure, which is left to its scene.
        guide().props().guideMascot.reset();
        return close_guide_5();
    }
    // Step 3 has no case below: while the lesson waits for the tap, following the overview is all
    // its update does.
    if (firstFinishMapStep_ == 3) keepUpWithOverview();

    switch (firstFinishMapStep_) {
        case 1: {
            guide().stepFrames = 0;
            guide().save(9, 0);
            OutlineItem* next =
                layer->getClearMap()->getOutlineMap()->getContent().findItem(kSecondMap);
            // Without map 2 in the overview there is nothing to point at, so the lesson ends
            // before any widget is made.
            if (!next) return close_guide_5();
            guideOutlineItem_ = next;

            // Mask, mascot and finger are all made here but hidden, and step 2 shows them once the
            // overview has settled.
            GuidLayer* layerMask = putMask(guide().guideMapScene.get(),
                                           {this, &FirstFinishMapLesson::finish_guide5_step1});
            // Drops a figure left from before, so that `say` makes a new one at the bottom left
            // instead of using the old one where it stood.
            guide().props().releasePumkin();
            GuidePumkinSpine* figure = say(guide().guideMapScene.get(), Place::BottomLeft, "");
            figure->setVisible(false);
            if (Skeleton* pointer = pointAt(layerMask, next->getWorldPosition())) {
                pointer->setVisible(false);
                // The overview has an arrow of its own over the next map, above its name: the
                // finger's, below the name, would cover it.
                if (Bone* arrow = pointer->findBone("bone3")) arrow->setEnable(false);
            }
            layerMask->setVisible(false);
            firstFinishMapStep_ = 2;
            break;
        }
        case 2:
            // The counter is 1 in the first frame of this step, because step 1 set it to 0 and the
            // end of the method added one. It passes 15 in the sixteenth frame.
            if (guide().stepFrames <= kOverviewSettleFrames) break;
            if (GuidLayer* layerMask = mask()) layerMask->setVisible(true);
            // Until map 1 counts as won the step stays at 2 and asks again each frame; meanwhile
            // the mask is already up, but mascot and finger stay hidden.
            if (MapHelper::isWinforID(kFirstMap)) {
                if (GuidePumkinSpine* figure =
                        say(guide().guideMapScene.get(), Place::BottomLeft, "enter_finishMap")) {
                    figure->setVisible(true);
                }
                if (Skeleton* pointer = finger()) pointer->setVisible(true);
                firstFinishMapStep_ = 3;
            }
            break;
        default: break;
    }
    ++guide().stepFrames;
}

// The player can close and reopen the overview during the lesson. The mask follows it, and gives
// up its touches while hidden so that the map beneath can have them.
void FirstFinishMapLesson::keepUpWithOverview() const {
    GuidLayer* layerMask = mask();
    const MapLayer* layer = MapLayer::_currentInstance.get();
    if (!layerMask || !layer) return;

    const bool shown = layer->getClearMap()->isVisible();
    if (shown != layerMask->isVisible()) {
        layerMask->setVisible(shown);
        layerMask->setTouchEnabled(shown);
    }
}

void FirstFinishMapLesson::finish_guide5_step1(const Touch& touch) {
    OutlineItem* next = guideOutlineItem_.get();
    // A tap before the win is known, or after the item has left the overview, is dropped and the
    // lesson goes on waiting.
    if (!MapHelper::isWinforID(kFirstMap) || !next || !next->getParent()) return;
    // The item tests the point in its parent's space, hence the conversion. A tap beside the item
    // does not end the lesson.
    if (!next->checkClick(next->getParent()->convertToNodeSpace(touch.getLocation()))) return;

    guide().props().releasePumkin();
    // The lesson is closed before the map changes, so none of its widgets or state goes along into
    // the change.
    close_guide_5();
    // A next map that is locked or hidden still ends the lesson; the player just stays on this
    // map.
    if (next->getState() != MapState::Locked && next->isVisible()) {
        // Written before `changeMap`, so that the mark is there for whatever the change sets
        // going.
        blackboard().putValue(MyProtocal::kFromClearMiniMap, true);
        next->changeMap();
    }
}

// Also reached when the scene has gone or the overview lacks map 2, so the milestone is logged in
// those cases too.
void FirstFinishMapLesson::close_guide_5() {
    finish(GuideSlot::FirstFinishMap);
    guide().c2s_recordlog(GuideMilestone::FirstMapFinished);
}

// The first enemy

bool HitEnemyLesson::open(Node* scene) {
    if (MapHelper::fightingID != kFirstMap) return false;
    const bool beaten = MapData::instance().getUnitsData()->isDefeated(kEnemyId);
    // An enemy already beaten or a player above level 1 makes the lesson pointless. Closing it
    // marks the slot done, unlike the return above for another map, which leaves the slot as it
    // was.
    if (beaten || player().getLevel() > 1) {
        close_guide_17();
        return false;
    }

    guide().activate(GuideSlot::HitEnemy);
    guide().guideMapScene = scene;
    guide().stepFrames = 0;
    hitEnemyStep_ = 1;
    // Stages the first line at once, without waiting for the next frame.
    update(0);
    guide().setDone(GuideSlot::HitEnemy);
    guide().save(23, 0);
    return true;
}

void HitEnemyLesson::update(float) {
    MapLayer* layer = mapOf(guide().guideMapScene.get());
    MapItemForHeroAction* enemy = layer ? layer->getMapGround()->findItemByID(kEnemyId) : nullptr;
    // The enemy is looked up each frame, so the lesson ends by itself when the enemy, the map or
    // the lesson's scene goes away, whichever step it is at.
    if (!enemy) return close_guide_17();

    Node* scene = guide().guideMapScene.get();
    // In window points, as the mask's finger needs. It is used only in the frame that stages a
    // step; the finger is not moved afterwards.
    const Vec2 enemyPoint = layer->mapPos2Win(enemy->getPosition());
    switch (hitEnemyStep_) {
        case 1:
            hitEnemyStep_ = -1;
            // The finger cannot point into the fog, nor the hero march there.
            layer->getMapGround()->getWarFog()->spread(enemy->getPosition(), kEnemySight);
            putMask(scene, {this, &HitEnemyLesson::finish_guide17_step1}, true);
            say(scene, Place::BottomLeft, "guide_17_1");
            break;
        case 2:
            hitEnemyStep_ = -1;
            // The handler before this step released the props, so mask and finger are both new and
            // the finger lies in this mask. The mask is clear this time, which leaves the enemy in
            // plain view.
            pointAt(putMask(scene, {this, &HitEnemyLesson::finish_guide17_step2}), enemyPoint);
            say(scene, Place::BottomLeft, "guide_17_2");
            break;
        case 3:
            hitEnemyStep_ = -1;
            pointAt(putMask(scene, {this, &HitEnemyLesson::finish_guide17_step3}), enemyPoint);
            say(scene, Place::BottomLeft, "guide_17_3");
            break;
        default: break;
    }
    ++guide().stepFrames;
}

// Any tap will do here, since the first line only has to be read.
void HitEnemyLesson::finish_guide17_step1(const Touch&) {
    guide().props().release();
    guide().stepFrames = 0;
    hitEnemyStep_ = 2;
    // Takes away whatever the map had selected.
    if (MapLayer* layer = MapLayer::_currentInstance.get())
        layer->getMapGround()->onClick({-1, -1});
}

void HitEnemyLesson::finish_guide17_step2(const Touch& touch) {
    MapLayer* layer = MapLayer::_currentInstance.get();
    MapItemForHeroAction* enemy = layer ? layer->getMapGround()->findItemByID(kEnemyId) : nullptr;
    if (!enemy) return;

    // The touch is in window points and the enemy's box in map points; without the conversion the
    // test would hold only for an unmoved map.
    const Vec2 point = layer->winPos2Map(touch.getLocation());
    // Taps elsewhere are swallowed by the mask and the lesson stays at this step.
    if (!enemy->getBoundingBox().contains(point)) return;

    guide().props().release();
    guide().stepFrames = 0;
    hitEnemyStep_ = 3;
    // The mask took the tap, so it is passed on by hand for the map to act on as if the player had
    // tapped the enemy directly. The next step's mask comes up with the next update.
    layer->getMapGround()->onClick(point);
}

void HitEnemyLesson::finish_guide17_step3(const Touch& touch) {
    MapLayer* layer = MapLayer::_currentInstance.get();
    if (!layer) return;

    MapGround& ground = *layer->getMapGround();
    // This call both passes the tap on and tells whether it met one of the map's instant items.
    // When it did not, the lesson keeps waiting.
    if (!ground.getInstantItemManager()->onClick(layer->winPos2Map(touch.getLocation()))) return;

    // Called while the props still know the mascot, since `finish` releases them.
    sendMascotAway();
    close_guide_17();
    // The flag usually sets off the walk itself.
    if (MapHero* hero = ground.getMapHero(); hero && !hero->isWalk()) hero->confirmWalk();
}

void HitEnemyLesson::close_guide_17() {
    finish(GuideSlot::HitEnemy);
}

// The footprints of map 2

bool FootprintsLesson::open(Node* scene) {
    if (MapHelper::fightingID != kSecondMap) return false;
    // A map 2 already won needs no explanation: closing marks and saves the lesson, so it is not
    // left pending.
    if (MapHelper::isWinforID(kSecondMap)) {
        close_guide_18();
        return false;
    }

    // Recorded before the board is shown, so leaving the map with the board open does not undo it.
    guide().setDone(GuideSlot::Map2Footprints);
    guide().save(24, 0);
    guide().activate(GuideSlot::Map2Footprints);
    guide().guideMapScene = scene;
    guide().stepFrames = 0;
    footTipStep_ = 1;
    update(0);
    return true;
}

void FootprintsLesson::update(float) {
    Node* scene = guide().guideMapScene.get();
    MapLayer* layer = mapOf(scene);
    // The work is done once, at step 1. If the map is not on screen yet the step stays as it is
    // and the next frame tries again.
    if (!layer || footTipStep_ != 1) return;

    footTipStep_ = -1;
    putMask(scene, {this, &FootprintsLesson::finish_guide18_step1});

    const MapItemWithType* pickup = tipPickUp(*layer);
    // A map without pick-ups ends the lesson, which also takes away the mask put up just before.
    if (!pickup) return close_guide_18();

    auto* board = engine::create<SpeechBoard>(kTipBoard, kTipText);
    board->setText(tr("guide_18_1"));
    const engine::Size window = engine::Director::get().getVisibleSize();
    const Vec2 spot = layer->mapPos2Win(pickup->getPosition());
    // One and a half times the triangle's height, so that the triangle has room between board and
    // pick-up.
    const float gap = 1.5f * board->getTriangle()->getHeight();
    // Beside the pick-up, on its right; one in the right half of the window has the board on its
    // left, clear of the map's buttons down that side.
    const bool onTheLeft = spot.x > window.width / 2;
    board->pointTo(onTheLeft ? SpeechBoard::Side::Right : SpeechBoard::Side::Left);
    // The anchor sits in the middle of the edge that faces the pick-up, so the position set below
    // is where that edge stands.
    board->setAnchorPoint({onTheLeft ? 1.0f : 0.0f, 0.5f});
    const Vec2 point = spot + Vec2(onTheLeft ? -gap : gap, 0);
    // Whole on screen, even beside a pick-up at the window's edge.
    const float left = onTheLeft ? kTipBoard.width : 0;
    // With a window 1000 wide and a gap of 30, a pick-up at x 900 gives 870 within the limits 300
    // to 1000, and the board covers 570 to 870. One at x 100 gives 130 within 0 to 700, and the
    // board covers 130 to 430. Each limit keeps the far edge inside as well. The window has to be
    // at least 300 by 110, or the lower limit would exceed the upper one.
    board->setPosition(
        std::clamp(point.x, left, window.width - kTipBoard.width + left),
        std::clamp(point.y, kTipBoard.height / 2, window.height - kTipBoard.height / 2));
    scene->addChild(board, kMaskOrder);
    // The board hangs in the scene and is not among the guide's props, so `release` leaves it
    // alone and the tap handler needs this pointer to fade it out.
    footTipBoard_ = board;
}

const MapItemWithType* FootprintsLesson::tipPickUp(const MapLayer& layer) {
    const MapGround& ground = *layer.getMapGround();
    const WarFog& fog = *ground.getWarFog();
    const engine::Size window = engine::Director::get().getVisibleSize();
    const engine::Rect inWindow(0, 0, window.width, window.height);
    const Vec2 hero = ground.getHeroPosition();

    // The first of the map's pick-ups is the one explained, unless it lies out of sight; then the
    // nearest that the hero can see, so that the board does not explain a spot in the fog. Only
    // when the fog hides every pick-up does the board stay with the first.
    const MapItemWithType* first = nullptr;
    const MapItemWithType* nearest = nullptr;
    float nearestDistance = 0;
    for (const auto& item : ground.getItems()) {
        // The ground's list holds other kinds of items too; only pick-ups are candidates.
        if (!dynamic_cast<const MapPickUpItem*>(item.get())) continue;
        const Vec2 point = item->getPosition();
        const bool seen = !fog.isInFog(point);
        if (!first) {
            first = item.get();
            // Returned at once only when it is both out of the fog and inside the window.
            // Otherwise it goes on below and competes with the rest by distance, provided that the
            // fog does not hide it.
            if (seen && inWindow.contains(layer.mapPos2Win(point))) return first;
        }
        const float distance = point.distanceTo(hero);
        // Pick-ups seen at distances 300, 120 and 120 leave the second as the choice: the strict
        // comparison keeps the earlier of two equals. Being outside the window does not rule one
        // out here.
        if (seen && (!nearest || distance < nearestDistance)) {
            nearest = item.get();
            nearestDistance = distance;
        }
    }
    // Null only when the map has no pick-up at all, which is the case that `update` closes on.
    return nearest ? nearest : first;
}

void FootprintsLesson::finish_guide18_step1(const Touch&) {
    // The fade goes on after the lesson has closed, as the board does not depend on the mask or
    // the guide's state.
    if (Node* board = footTipBoard_.get()) UIHelper::nodeFadeOut(board, kTipFadeStep);
    close_guide_18();
}

// Marks and saves again, although `open` does so as well, because on a won map `open` comes
// straight here before it has done either.
void FootprintsLesson::close_guide_18() {
    guide().setDone(GuideSlot::Map2Footprints);
    guide().save(24, 0);
    guide().resetState();
    guide().props().release();
}

}  // namespace vh

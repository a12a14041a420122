/*
 * Plays a three-step lesson once the hero's power is below 1: two mascot lines, then the walk
 * panel's icon pointed out. Control passes back and forth through the step counter. The frame
 * update shows the current step and parks the counter at Waiting; a touch callback sets the next
 * step, which the following update shows. The scene is held weakly and looked up again on each
 * use, so the lesson ends by itself once the map is gone.
 */
#include "game/guide/lessons/move_points_lesson.h"

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/sprites/sprite.h"
#include "game/guide/lessons/lesson_kit.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_hero_data.h"
#include "game/map/scene/map_layer.h"
#include "game/map/scene/map_scene.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/walk/walk_panel.h"

namespace vh {

using namespace lesson;
using Place = GuidePumkinSpine::Place;

namespace {

constexpr GuideSlot kSlot = GuideSlot::BuyMovePoints;
constexpr int kNextSlot = 19;

// How the panel's icon is lifted above the mask: no glow, only the veil around it.
constexpr lesson::Spotlight kPanelLight{
    .holderZ = 100, .parentZ = 100, .controlZ = 2, .glow = false, .veil = {1.5f, 1.5f}};

}  // namespace

bool BuyMovePointsLesson::isDue() {
    const auto& hero = MapData::instance().getHeroData();
    // A missing hero counts as not due. A power of 0 makes the lesson due, a power of 1 does not.
    return !guide().isGuiding() && hero && hero->getPower() < 1;
}

bool BuyMovePointsLesson::open(engine::Node* scene) {
    // Checked before anything is written, so a refused opening leaves the guide's saved state
    // untouched.
    if (!isDue()) return false;

    // Shown once, even if the map is left half-way.
    guide().setDone(kSlot);
    guide().save(kNextSlot, 0);
    guide().activate(kSlot);
    scene_ = dynamic_cast<MapScene*>(scene);
    guide().stepFrames = 0;
    buyMovePointStep_ = static_cast<int>(Step::First);
    // Shows the first line within this call instead of a frame later; the time passed in is
    // unused.
    updateBuyMovepoint(0);
    return true;
}

// Null as soon as one link of the chain from scene to menu is missing, so callers test the result.
WalkPanel* BuyMovePointsLesson::panel() const {
    const MapScene* scene = scene_.get();
    const MapLayer* layer = scene ? scene->getMapLayer() : nullptr;
    auto* menu = layer ? dynamic_cast<PvEMapMenu*>(layer->getMapMenu()) : nullptr;
    return menu ? menu->getWalkPanel() : nullptr;
}

void BuyMovePointsLesson::updateBuyMovepoint(float /*dt*/) {
    MapScene* scene = scene_.get();
    if (!isRunning(scene) || !scene->getMapLayer()) {
        // The map has gone: the lesson is dropped without a word, and counts as given.
        guide().props().guideMascot.reset();
        return finish(kSlot);
    }
    // Idle (0) and Waiting (-1) both fall through here; only steps 1 to 3 are shown.
    if (buyMovePointStep_ > 0) showStep();
}

void BuyMovePointsLesson::showStep() {
    engine::Node* scene = scene_.get();
    switch (static_cast<Step>(buyMovePointStep_)) {
        case Step::First:
            putMask(scene, {this, &BuyMovePointsLesson::finish_guide13_step1});
            say(scene, Place::BottomLeft, "guide_13_1");
            break;
        case Step::Second:
            putMask(scene, {this, &BuyMovePointsLesson::finish_guide13_step2});
            say(scene, Place::BottomLeft, "guide_13_2");
            break;
        case Step::Panel: {
            WalkPanel* walk = panel();
            pointOut(scene, walk ? walk->getNodeIcon() : nullptr, kPanelLight,
                     {this, &BuyMovePointsLesson::finish_guide13_step3},
                     {Place::BottomLeft, "guide_13_4", Voice::Kept});
            break;
        }
        case Step::Waiting: break;
    }
    // Without this the next frame would put up the same mask and line again.
    buyMovePointStep_ = static_cast<int>(Step::Waiting);
}

void BuyMovePointsLesson::finish_guide13_step1(const engine::Touch& /*touch*/) {
    buyMovePointStep_ = static_cast<int>(Step::Second);
}

void BuyMovePointsLesson::finish_guide13_step2(const engine::Touch& /*touch*/) {
    buyMovePointStep_ = static_cast<int>(Step::Panel);
}

void BuyMovePointsLesson::finish_guide13_step3(const engine::Touch& touch) {
    sendMascotAway();
    WalkPanel* walk = panel();
    // Panel and menu are looked up before closing. A touch beside the panel still ends the lesson,
    // but opens no purchase.
    const bool onPanel = walk && walk->hitTest(touch.getLocation());
    auto* menu = walk ? dynamic_cast<PvEMapMenu*>(walk->getParent()) : nullptr;
    close_guide_13();
    if (onPanel && menu) menu->powerPurchaseCallBack();
}

void BuyMovePointsLesson::close_guide_13() {
    finish(kSlot);
    guide().save(kNextSlot, 0);
    buyMovePointStep_ = 0;
}

void BuyMovePointsLesson::reset() {
    scene_.reset();
    buyMovePointStep_ = 0;
}

}  // namespace vh

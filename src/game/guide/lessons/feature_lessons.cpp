/*
 * Runs the camp's feature lessons as small step machines: one for the shop, and one shared by the
 * arena and the boss rush, whose differences sit in a Feature table. open() marks the slot done,
 * saves and activates it, and update() then runs the current step. A step that needs a touch sets
 * its number to -1, puts up a mask and waits; the mask's callback clears the props, sets the next
 * number and runs it at once. The scenes, the active slot and the props are shared through
 * guide(), so a step's mask is released before the next step puts up its own.
 */
#include "game/guide/lessons/feature_lessons.h"

#include <utility>

#include "core/scene/scene_manager.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/camp/fights/go_to_fight_dialog.h"
#include "game/camp/ground/camp_page.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/page_toggle_button.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/scene/camp_scene.h"
#include "game/guide/lessons/lesson_kit.h"
#include "game/guide/lessons/purchase_guide_mgr.h"
#include "game/guide/model/guide_props.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/map/board/map_ground.h"
#include "game/map/entities/map_item_for_hero_action.h"
#include "game/map/fog/war_fog.h"
#include "game/map/hero/map_hero.h"
#include "game/map/model/map_helper.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/missions/map_task_target_dialog.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh {

using namespace lesson;
using engine::Node;
using engine::Touch;
using engine::Vec2;
using Place = GuidePumkinSpine::Place;
using enum GuideSlot;

namespace {

constexpr float kPanSeconds = 1.5f;
constexpr float kRevealSeconds = 3;
constexpr float kRevealRadius = 255;
/// Above the mask of a step that waits for a touch.
constexpr int kBlockingOrder = kMaskOrder + 2;

/// The mascot speaks over a darkened screen, and any touch goes on.
void mascotPage(Node* scene, GuidLayer::TouchCallback onTouch, const char* key) {
    guide().props().releasePumkin();
    say(putMask(scene, std::move(onTouch), true), Place::TopLeft, key);
}

// Steps 3, 8 and 9 of the special map lesson poll this on update, since no callback here tells
// them that the scene has changed.
bool isScene(SceneType type) {
    return SceneManager::sharedManager()->getCurrentSceneType() == type;
}

// Shared by the shop's toggle and the fight button, so both are lit alike.
constexpr Spotlight kHudButton = hudButtonLight(100, {1.5f, 1});

}  // namespace

// The shop

bool EnterPumpkinLesson::open(Node* scene) {
    // A second opening during the lesson would set the step back to 0 while a mask still waits for
    // its touch.
    if (guide().isActive(EnterPumpkin)) return false;

    // Done and saved at the start, not at the end, so a lesson broken off halfway already counts
    // as given.
    guide().setDone(EnterPumpkin);
    guide().save(25, 0);
    guide().guideCampScene = scene;
    enterPumpkinStep_ = 0;
    guide().activate(EnterPumpkin);
    return true;
}

void EnterPumpkinLesson::updateEnterPumpkin(float) {
    CampScene* camp = lessonCamp();
    // Only step 0 uses the camp scene object, so only it waits for one; the later steps work from
    // the scene kept by open().
    if (!guide().isActive(EnterPumpkin) || (enterPumpkinStep_ == 0 && !camp)) return;

    Node* scene = guide().guideCampScene.get();
    switch (enterPumpkinStep_) {
        case 0:
            camp->goToPage(CampPage::kSalary);
            enterPumpkinStep_ = 1;
            break;
        case 1:
            // No case matches -1, so further updates leave the page alone until its touch callback
            // sets a new number.
            enterPumpkinStep_ = -1;
            mascotPage(scene, {this, &EnterPumpkinLesson::finish_enter_pumpkin_guide_step_1},
                       "guide_enter_pumpkin_1");
            break;
        case 2: {
            enterPumpkinStep_ = -1;
            CampUI* ui = lessonCampHud();
            // The index must match the one in finish_enter_pumpkin_guide_step_2, which looks the
            // button up again to test the touch. Without a button there is nothing to tap, so the
            // lesson ends instead of waiting.
            PageToggleButton* shop = ui ? ui->getToggleButtons()->getButton(1) : nullptr;
            if (!shop) return end_enter_pumpkin();
            pointOut(scene, shop, kHudButton,
                     {this, &EnterPumpkinLesson::finish_enter_pumpkin_guide_step_2});
            break;
        }
        case 3:
            enterPumpkinStep_ = -1;
            // The scene kept by open() may no longer be running by now; a mask put there would not
            // be seen, so the running scene takes its place.
            mascotPage(isRunning(scene) ? scene : engine::Director::get().getRunningScene(),
                       {this, &EnterPumpkinLesson::finish_enter_pumpkin_guide_step_3},
                       "guide_enter_pumpkin_2");
            break;
        default: break;
    }
}

void EnterPumpkinLesson::finish_enter_pumpkin_guide_step_1(const Touch&) {
    guide().props().releasePumkin();
    guide().props().release();
    // Runs step 2 straight away rather than on the next update; the 0 is harmless because the
    // elapsed time is not used.
    enterPumpkinStep_ = 2;
    updateEnterPumpkin(0);
}

void EnterPumpkinLesson::finish_enter_pumpkin_guide_step_3(const Touch&) {
    guide().props().releasePumkin();
    guide().props().release();
    end_enter_pumpkin();
}

// A touch beside the button changes nothing: the step stays -1 and the mask goes on waiting. A hit
// activates the shop's button and shows the last page at once.
void EnterPumpkinLesson::finish_enter_pumpkin_guide_step_2(const Touch& touch) {
    CampUI* ui = lessonCampHud();
    PageToggleButton* shop = ui ? ui->getToggleButtons()->getButton(1) : nullptr;
    if (!shop) return end_enter_pumpkin();
    if (!hits(*shop, touch.getLocation())) return;

    shop->scheduleActivate();
    guide().props().release();
    enterPumpkinStep_ = 3;
    updateEnterPumpkin(0);
}

// Ends the lesson from the last page, from a missing shop button and from close(), so it has to
// work at whatever step the lesson stands.
void EnterPumpkinLesson::end_enter_pumpkin() {
    enterPumpkinStep_ = -1;
    finish(EnterPumpkin);
    guide().props().releasePumkin();
    guide().save(25, 0);
}

// The arena and the boss rush

const SpecialMapLesson::Feature SpecialMapLesson::kArena{
    .slot = EnterArena,
    .nextSlot = 27,
    .mapCode = MapHelper::kMilitaryCompeTag,
    .targetId = 501,
    .chooserNode = "arena_node",
    .enter = &GoToFightDialog::confirmToArena,
    .bossRush = false,
    .intro = "guide_enter_arena_1",
    .atEnemy = "guide_enter_arena_2",
    .atEnemyAgain = nullptr,
    .afterFight = nullptr,
    .atAtlas = "guide_enter_arena_3",
    .afterIntro = &SpecialMapLesson::finish_enter_arena_guide_step_1,
    .onFightButton = &SpecialMapLesson::finish_enter_arena_guide_step_2_brfore_1,
    .onChooser = &SpecialMapLesson::finish_enter_arena_guide_step_2,
    .atEnemyTouched = &SpecialMapLesson::finish_enter_arena_guide_step_3,
    .atEnemyAgainTouched = &SpecialMapLesson::finish_enter_arena_guide_step_4,
    .afterFightTouched = nullptr,
    .atAtlasTouched = &SpecialMapLesson::finish_enter_arena_guide_step_6,
};

// Unlike the arena, this has text for the second tap on the enemy and for the return from the
// fight. Step 9 reads the latter to choose its way: with afterFight set it goes to 10, and with
// null, as in the arena, straight to 11.
const SpecialMapLesson::Feature SpecialMapLesson::kBossRush{
    .slot = EnterBossRush,
    .nextSlot = 26,
    .mapCode = MapHelper::kMapWorldBossTag,
    .targetId = 503,
    .chooserNode = "boss_node",
    .enter = &GoToFightDialog::confirmToBossRush,
    .bossRush = true,
    .intro = "guide_enter_bossrush_1",
    .atEnemy = "guide_enter_bossrush_2",
    .atEnemyAgain = "guide_enter_bossrush_3",
    .afterFight = "guide_enter_bossrush_4",
    .atAtlas = "guide_enter_bossrush_5",
    .afterIntro = &SpecialMapLesson::finish_enter_bossrush_guide_step_1,
    .onFightButton = &SpecialMapLesson::finish_enter_bossrush_guide_step_2_before_1,
    .onChooser = &SpecialMapLesson::finish_enter_bossrush_guide_step_2,
    .atEnemyTouched = &SpecialMapLesson::finish_enter_bossrush_guide_step_3,
    .atEnemyAgainTouched = &SpecialMapLesson::finish_enter_bossrush_guide_step_4,
    .afterFightTouched = &SpecialMapLesson::finish_enter_bossrush_guide_step_5,
    .atAtlasTouched = &SpecialMapLesson::finish_enter_bossrush_guide_step_6,
};

// nextStep_ needs no reset here, because each step whose callback reads it sets it first.
bool SpecialMapLesson::open(Node* scene) {
    if (guide().isActive(feature_.slot)) return false;

    guide().guideCampScene = scene;
    step_ = 0;
    guide().activate(feature_.slot);
    guide().setDone(feature_.slot);
    guide().save(feature_.nextSlot, 0);
    return true;
}

void SpecialMapLesson::update(float) {
    if (!guide().isActive(feature_.slot)) return;
    step(step_);
}

/// Where the lesson has gone on to the feature's map, that map and its target, or null.
bool SpecialMapLesson::onMap() {
    MapLayer* layer = MapLayer::_currentInstance.get();
    // Steps 5 to 7 and tappedEnemy() ask this first, and may then use the layer and the target
    // without null checks of their own. A layer alone is not enough: the map scene the lesson
    // recorded must also be the one running.
    return layer && isRunning(guide().guideMapScene.get()) &&
           layer->getMapGround()->findItemByID(feature_.targetId);
}

// The order is 0, 1, 100, 2, 3, 4, 5, 6, 7, 8, 9, then 10 if there is something to say after the
// fight, and 11. A step whose condition is not met yet breaks with step_ unchanged and is tried
// again on the next update; one that has lost what it needs closes the lesson.
void SpecialMapLesson::step(int step) {
    Node* camp = guide().guideCampScene.get();
    Node* map = guide().guideMapScene.get();
    MapLayer* layer = MapLayer::_currentInstance.get();
    PvEMapMenu* menu = PvEMapMenu::current();
    const bool menuShown = menu && menu->getState() == PvEMapMenu::State::Shown;

    switch (step) {
        case 0:
            if (CampScene* scene = lessonCamp()) {
                scene->goToPage(CampPage::kArmy);
                step_ = 1;
            }
            break;
        case 1:
            step_ = -1;
            // The fight button's page comes between 1 and 2; listened() picks its number up from
            // here after the touch.
            nextStep_ = 100;
            mascotPage(camp, {this, feature_.afterIntro}, feature_.intro);
            break;
        case 100: {
            step_ = -1;
            CampUI* ui = lessonCampHud();
            Node* button = ui ? ui->getFightButton() : nullptr;
            if (!button) return close();
            pointOut(camp, button, kHudButton, {this, feature_.onFightButton});
            break;
        }
        case 2: {
            // step_ stays 2 while the chooser is open, so this runs on every update: the pointer
            // is placed afresh on the choice, but the mask is put up only if there is none. A
            // chooser that has gone closes the lesson.
            GoToFightDialog* dialog = fightChooser();
            if (!dialog) {
                step_ = -1;
                return close();
            }
            if (Node* choice = dialog->getNodeByName(feature_.chooserNode)) {
                pointAt(camp, centreOf(*choice), 21);
            }
            if (!mask()) putMask(camp, {this, feature_.onChooser});
            break;
        }
        case 3:
            if (isScene(SceneType::Map)) {
                // Later masks hang on this scene, and onMap() checks that it is still the running
                // one.
                guide().guideMapScene = engine::Director::get().getRunningScene();
                step_ = 4;
            }
            break;
        case 4: {
            // The scene can be current before its menu and layer exist, so their absence means
            // wait. A different map, tested next, means the player went elsewhere, and the lesson
            // ends.
            if (!menu || !layer) break;
            if (MapHelper::fightingID != feature_.mapCode) return close();
            // The map's targets would wait under the lesson's mask: they go, and the map's entry
            // goes on as if the player had read them.
            if (auto* target = dynamic_cast<MapTaskTargetDialog*>(
                    layer->getChildByTag(MapTaskTargetDialog::kTag))) {
                target->toFadeOut();
            }
            // The map's own entry goes first: its story and pop-ups would wait under the mask.
            if (!menuShown || !layer->isEntrySequenceOver()) break;

            MapItemForHeroAction* item = layer->getMapGround()->findItemByID(feature_.targetId);
            if (!item) return close();
            // The arena goes on within the same update; the boss rush first moves the map to its
            // target.
            if (!feature_.bossRush) {
                step_ = 5;
                return this->step(5);
            }

            // From here the action's callback, not an update, carries the lesson on to step 5.
            step_ = -1;
            putMask(map, {&guide(), &NewbieGuideMgr::chick_no_responses})
                ->setZOrder(kBlockingOrder);
            menu->setVisible(false);
            MapGround& ground = *layer->getMapGround();
            // The ground moves against the way the view should go. With the hero at (300, 200) and
            // the target at (900, 500) it moves by (-600, -300), which, on an unscaled ground,
            // brings the target to where the hero stood on the screen.
            ground.runAction(engine::sequence(
                engine::moveBy(kPanSeconds, ground.getHeroPosition() - item->getPosition()),
                engine::call({this, &SpecialMapLesson::finish_enter_bossrush_guide_step_2_1})));
            break;
        }
        case 5: {
            if (!onMap()) return close();
            WarFog& fog = *layer->getMapGround()->getWarFog();
            const Vec2 target =
                layer->getMapGround()->findItemByID(feature_.targetId)->getPosition();
            if (!feature_.bossRush) {
                // The finger must point at a rival the player can see.
                layer->getMapGround()->setWinCenter(target);
                fog.scopeSpread(target, kRevealSeconds, kRevealRadius);
                // The arena does not wait for the fog to finish opening; step 6 holds back for it
                // only in the boss rush.
                step_ = 6;
                return this->step(6);
            }
            // No touch reaches the map while the fog opens.
            if (!mask()) {
                // The mask doubles as the sign that the fog has been started. The first pass finds
                // none, starts the fog and puts one up; later passes find it, wait for the scope
                // to end, then release it and move to step 6. A mask left over from the pan would
                // therefore skip the opening of the fog.
                fog.scopeSpread(target, kRevealSeconds, kRevealRadius);
                putMask(map, {&guide(), &NewbieGuideMgr::chick_no_responses})
                    ->setZOrder(kBlockingOrder);
            } else if (!fog.isScopeActive()) {
                guide().props().release();
                step_ = 6;
            }
            break;
        }
        case 6:
        case 7: {
            if (!onMap()) return close();
            if (feature_.bossRush && layer->getMapGround()->getWarFog()->isScopeActive()) break;
            const char* key = step == 6 ? feature_.atEnemy : feature_.atEnemyAgain;
            step_ = -1;
            // The enemy takes two taps, one for each of these steps: step 6 leaves 7 for
            // tappedEnemy() to pick up, and step 7 leaves 8, the wait for the fight.
            nextStep_ = step + 1;
            MapItemForHeroAction* item = layer->getMapGround()->findItemByID(feature_.targetId);
            GuidLayer* layerMask = putMask(
                map, {this, step == 6 ? feature_.atEnemyTouched : feature_.atEnemyAgainTouched});
            pointAt(layerMask, layer->mapPos2Win(item->getPosition()));
            // The arena has no second line, so at step 7 it shows the pointer without the mascot.
            if (key) {
                guide().props().releasePumkin();
                say(layerMask, Place::BottomLeft, key);
            }
            break;
        }
        case 8:
            // Waiting for the fight on its own keeps step 9 from taking the map, which is still
            // current while the hero walks, for the return from the fight.
            if (isScene(SceneType::Fight)) step_ = 9;
            break;
        case 9:
            if (isScene(SceneType::Camp)) return close();
            if (isScene(SceneType::Map)) {
                // Recorded again, because the scene that runs after the fight need not be the one
                // noted in step 3, and steps 10 and 11 wait until the recorded one is running.
                guide().guideMapScene = engine::Director::get().getRunningScene();
                step_ = feature_.afterFight ? 10 : 11;
            }
            break;
        case 10:
            // A fight that brings level 10 hands the map to that level's lesson, whose own fights
            // replace this map: this lesson gives way at once rather than wait for a map that
            // will not run again.
            if (PurchaseGuideMgr::SharedManager()->isActive()) return close();
            if (!menuShown || !isRunning(map)) break;
            step_ = -1;
            nextStep_ = 11;
            // On the map the mascot speaks from below, over the map as it is.
            guide().props().releasePumkin();
            say(putMask(map, {this, feature_.afterFightTouched}), Place::BottomLeft,
                feature_.afterFight);
            break;
        case 11: {
            if (!menuShown || !isRunning(map)) break;
            step_ = -1;
            GuidLayer* layerMask = putMask(map, {this, feature_.atAtlasTouched});
            pointAt(layerMask, centreOf(*menu->getMiniMapBtn()), 21);
            guide().props().releasePumkin();
            say(map, Place::BottomLeft, feature_.atAtlas);
            break;
        }
        default: break;
    }
}

// Answers the two pages where the mascot only talks: after the intro nextStep_ holds 100, after
// the fight 11. The exchange leaves 0 behind, so a number is used once.
void SpecialMapLesson::listened(const Touch&) {
    guide().props().releasePumkin();
    guide().props().release();
    step_ = std::exchange(nextStep_, 0);
    update(0);
}

void SpecialMapLesson::tappedFightButton(const Touch& touch) {
    CampUI* ui = lessonCampHud();
    Node* button = ui ? ui->getFightButton() : nullptr;
    if (!button) return close();
    if (!hits(*button, touch.getLocation())) return;

    // The dialog has to be open before step 2 runs, since that step closes the lesson when it
    // finds no chooser.
    ui->showGoToWarDialog();
    guide().props().release();
    step_ = 2;
    update(0);
}

void SpecialMapLesson::tappedChoice(const Touch& touch) {
    GoToFightDialog* dialog = fightChooser();
    if (!dialog) return close();
    Node* choice = dialog->getNodeByName(feature_.chooserNode);
    if (!choice || !hits(*choice, touch.getLocation())) return;

    // step_ leaves 2 before the dialog is told to enter: an update at step 2 with the chooser gone
    // would close the lesson on its way to the map.
    step_ = 3;
    (dialog->*feature_.enter)(BoxResult::Ok);
    guide().props().release();
    update(0);
}

void SpecialMapLesson::tappedEnemy(const Touch& touch) {
    MapLayer* layer = MapLayer::_currentInstance.get();
    if (!onMap()) return close();

    MapGround& ground = *layer->getMapGround();
    // Taken where it lands, not moved onto the road first: a tap on the boss's head would leave
    // his box.
    const Vec2 point = layer->winPos2Map(touch.getLocation());
    // The boss rush accepts only its target's own box, while in the arena a hit on any enemy will
    // do, not just the one pointed at.
    const bool hit = feature_.bossRush
                         ? ground.findItemByID(feature_.targetId)->getBoundingBox().contains(point)
                         : ground.hitTestEnemy(point) != nullptr;
    if (!hit) return;

    guide().props().releasePumkin();
    guide().props().release();
    // After the first tap this is 7, and the update can put up the second mask; after the second
    // it is 8, so the wait for the fight is in place before the ground receives the tap that sends
    // the hero off.
    step_ = std::exchange(nextStep_, 0);
    update(0);
    // The first tap shows the enemy and its flag, the second sets off the walk, as on any map.
    ground.onClick(point);
}

// Undoes what step 4 set up for the pan, the mask and the hidden menu. The mask must go here,
// because step 5 starts the fog only when it finds none.
void SpecialMapLesson::finish_enter_bossrush_guide_step_2_1() {
    guide().props().release();
    if (PvEMapMenu* menu = PvEMapMenu::current()) menu->setVisible(true);
    step_ = 5;
}

// Any touch ends the lesson, on the atlas button or not. The hit is worked out first and the atlas
// opened last, once the lesson's mask is out of its way.
void SpecialMapLesson::tappedAtlas(const Touch& touch) {
    PvEMapMenu* menu = PvEMapMenu::current();
    const bool onAtlas = menu && hits(*menu->getMiniMapBtn(), touch.getLocation());
    close();
    guide().props().releasePumkin();
    if (onAtlas) menu->onOpenMiniMap();
}

// Serves as the normal end and as the way out when a button, the chooser, the map or the target is
// missing. It makes no save of its own, as open() has already stored the progress.
void SpecialMapLesson::close() {
    step_ = -1;
    guide().resetState();
    guide().props().release();
}

}  // namespace vh

/*
 * Holds a map together while it is on screen: the ground with its hero, the menu, two kinds of
 * minimap and the guide fingers. It is built once in init; onEnter then starts the pop-ups and the
 * delayed arrival effects, and update drives the parts each frame. Touches are shared between
 * ground and menu: the menu may claim a tap or a drag, and the end of a gesture decides whether a
 * faded menu returns. Other code finds the layer through _currentInstance.
 */
#include "game/map/scene/map_layer.h"

#include "assets/sound/sound_manager.h"
#include "core/app_config.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/scene/my_scene.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/actions/actions.h"
#include "game/guide/lessons/back_to_camp_lessons.h"
#include "game/guide/lessons/finger_lessons.h"
#include "game/guide/model/missions/map_task_manager.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/map/board/map_ground.h"
#include "game/map/board/map_loader.h"
#include "game/map/effects/teleport.h"
#include "game/map/fog/war_fog.h"
#include "game/map/hero/map_hero.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_hero_data.h"
#include "game/map/scene/map_guide_fingers.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/minimap/new_clear_map.h"
#include "game/map_ui/walk/walk_panel.h"
#include "game/player/model/facebook_manager.h"
#include "game/shop/model/shop_hooks.h"
#include "game/shop/refreshed/refreshed_shop_dialog.h"
#include "ui/dialogs/open_dialog.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

// In seconds.
constexpr float kSyncInterval = 240;
constexpr float kTeleportDelay = 0.5f;
constexpr float kArmyDelay = 1;
constexpr float kAdsBoxDelay = 4;

// Pet reveals beyond this are lost, not saved: of 50, 30 are tried, and the stored number is
// already back at 0.
constexpr int kMaxPetReveals = 30;
constexpr float kPetRevealRadius = 225;

bool isAiming(const MapMenu* menu) {
    return menu && menu->getActiveState() != MapMenu::e_active::None;
}

}  // namespace

MapLayer::MapLayer() = default;
// Defined where MapGuideFingers is a complete type, which destroying the owned fingers_ requires.
MapLayer::~MapLayer() = default;

bool MapLayer::init(const std::string& tmxPath) {
    // Set before anything is built, so that the parts created below can already find the layer.
    _currentInstance = this;
    if (!BoardLayer::init()) return false;

    ground_ = create<MapGround>(tmxPath);
    if (!ground_) return false;

    setDefBoardScale(appConfig().mapInitScale);
    addBoardNode(ground_, 0);

    menu_ = create<PvEMapMenu>(this);
    addChild(menu_, kMenuOrder);
    EventUtil::addListener(this, &MapLayer::arrangeMissionRewards,
                           MapTaskManager::kMsgRewardsNeedRoom);

    miniMap_ = MiniMap::create();
    clearMap_ = NewClearMap::create();
    if (!miniMap_ || !clearMap_) return false;

    addChild(miniMap_, kMiniMapOrder);
    addChild(clearMap_, kClearMapOrder);

    // Comes after the ground, on which the constructor looks up the stops of the tour.
    fingers_ = std::make_unique<MapGuideFingers>(*this);
    schedule("sync", {this, [] { MapData::instance().sync(); }}, kSyncInterval);
    return true;
}

MapHero* MapLayer::getMapHero() const {
    return ground_ ? ground_->getMapHero() : nullptr;
}

void MapLayer::fadeMenuIn() {
    if (menu_) menu_->fadeIn();
}

void MapLayer::fadeMenuOut() {
    // A menu that is already hidden is not faded a second time.
    if (menu_ && menu_->isVisible()) menu_->fadeOut();
}

void MapLayer::setMapTouchEnabled(bool enabled) {
    setTouchEnabled(enabled);
    if (menu_) menu_->setTouchEnabled(enabled);
}

// Coming and going

void MapLayer::onEnter() {
    BoardLayer::onEnter();
    MapData::instance().setMapEntered();

    GuideMapUnitNotEnoughMgr::SharedManager()->enterMap();
    GuideMap2UseMapEyeMgr::SharedManager()->enterMap();
    GuideMap5UseSuperBombMgr::SharedManager()->enterMap();
    GuideMap2WearEquip::SharedManager()->enterMap();
    // Taps must not reach the ground while the entry sequence is being started.
    setTouchEnabled(false);

    FacebookManager& facebook = *FacebookManager::SharedManager();
    // With a login reward due, the pop-ups wait for its callback. The arrival below does not wait
    // in either case.
    if (facebook.havaFBLoginReward()) {
        facebook.firstLoginEnterGame(dynamic_cast<Scene*>(getParent()),
                                     {this, &MapLayer::startEnterPopSequence});
    } else {
        startEnterPopSequence();
    }
    arrive();
}

void MapLayer::arrive() {
    // The hero stays hidden until the teleport effect is due, half a second later.
    if (MapData::instance().getHeroData()->getTransfer()) {
        getMapHero()->setVisible(false);
        runAction(sequence(delay(kTeleportDelay), call({this, &MapLayer::showTele})));
    }

    if (menu_) menu_->checkNotify();
    SoundManager::sharedManager()->playMapBackGroud(MapHelper::getFightItemData().kind);
    runAction(sequence(delay(kArmyDelay), call({this, &MapLayer::showArmyAdd})));
    addPetReshedFog();
    delayAddAdsBox();
}

void MapLayer::showTele() {
    Teleport::showTeleport1(getMapHero()->getPosition());
    // Cleared once the effect has started, or the next entry would play it again.
    if (const auto& hero = MapData::instance().getHeroData()) hero->setTransfer(false);
}

void MapLayer::addPetReshedFog() {
    const int reveals = std::exchange(PetsManager::getPetsData()->mapEffect.fog, 0);
    WarFog& fog = *ground_->getWarFog();

    for (int i = 0; i < std::min(reveals, kMaxPetReveals); ++i) {
        const Vec2 point{randomInt(static_cast<int>(ground_->getWidth())),
                         randomInt(static_cast<int>(ground_->getHeight()))};
        // A point that is already clear still uses up one of the tries, so fewer circles than
        // `reveals` may appear.
        if (fog.isInFog(point)) fog.spread(point, kPetRevealRadius);
    }
}

void MapLayer::delayAddAdsBox() {
    if (MapHelper::_willShowAdsBox) {
        PvEMapMenu::current()->getWalkPanel()->popAdsBox();
        // Input stays off until addAdsBox turns it on again, four seconds later. That action is
        // queued even without a box, and then finds the flag unset and leaves the input alone.
        setInputEnabled(false);
    }
    runAction(sequence(delay(kAdsBoxDelay), call({this, &MapLayer::addAdsBox})));
}

void MapLayer::addAdsBox() {
    // Taking the flag down also lets the map be dragged again, which onTouchDrag refuses while a
    // box is due.
    if (!std::exchange(MapHelper::_willShowAdsBox, false)) return;

    ground_->getLoader().addAdsTreasure(MapHelper::_adsBoxJsonData);
    setInputEnabled(true);
}

void MapLayer::onExit() {
    forgetFoughtEntity();
    BoardLayer::onExit();
}

void MapLayer::forgetFoughtEntity() {
    // Id and pointer are reset together, so that neither refers to an entity of a map that has
    // been left.
    MapData::instance().lastFoughtId = MapData::kNoFoughtId;
    MapData::instance().foughtEntity = nullptr;
}

// Each frame

void MapLayer::update(float dt) {
    // Nothing on the map moves on while another scene is the current one.
    if (SceneManager::sharedManager()->getCurrentSceneType() != SceneType::Map) return;

    updateShake(dt);
    FacebookManager::SharedManager()->everyDayLogin();
    NewbieGuideMgr::SharedManager()->open_guide_13_buymovepoint();

    BoardLayer::update(dt);
    if (menu_) menu_->update(dt);
    ground_->update(dt);
    miniMap_->update(dt);
    clearMap_->update(dt);
    checkGroupBossFallen();

    // Comes last, so that the fingers are placed by where the ground stands after this frame's
    // update.
    fingers_->update(dt);
}

/// The allies may bring the boss down while the player walks. On entry `checkWin` sees to it.
void MapLayer::checkGroupBossFallen() {
    // The win is shown once, and only after the entry sequence, so that it does not appear on top
    // of the pop-ups.
    if (MapHelper::fightingID != MapHelper::kMapGroupBossTag || hasShownWin_) return;
    if (isEntrySequenceOver() && MapData::instance().tables().isGroupBossDefeated()) showWin();
}

void MapLayer::shake(float duration, float amplitude, float delay) {
    // A new shake replaces the running one but keeps its home. Otherwise the jolted position of
    // the moment would become the place to which the layer returns.
    shake_ = {.delay = delay, .remaining = duration, .amplitude = amplitude, .home = shake_.home};
}

void MapLayer::updateShake(float dt) {
    if (shake_.remaining <= 0) return;
    // Tests the delay as it was before this frame: with 0.5 left and 0.25 a frame, two updates
    // pass and the third one shakes.
    if (std::exchange(shake_.delay, shake_.delay - dt) > 0) return;

    if (!shake_.home) shake_.home = getPosition();
    shake_.remaining -= dt;

    const Vec2 jolt{randomFloat(-0.5f, 0.5f), randomFloat(-0.5f, 0.5f)};
    // An amplitude of 10 moves the layer by up to 5 on each axis. The last step adds nothing and
    // so puts it exactly back home.
    setPosition(*shake_.home + (shake_.remaining > 0 ? jolt * shake_.amplitude : Vec2()));
}

// Touches

void MapLayer::onTouchDrag(Vec2 delta) {
    const bool isMenusDrag = isAiming(menu_) || (menu_ && menu_->getDraging());
    if (!ground_->isMoving() && !isMenusDrag && !MapHelper::_willShowAdsBox) {
        ground_->setPosition(ground_->getPosition() + delta);
    } else if (menu_) {
        // A drag that may not move the ground ends the menu's own drag, so the next one can scroll
        // again unless something else forbids it.
        menu_->setDraging(false);
    }
}

void MapLayer::onTouchClick(Vec2 windowPoint) {
    // The menu is asked first, and its answer is kept for onGestureEnded, which follows the tap.
    tapWasMenus_ = menu_ && menu_->swallowTap();
    if (!tapWasMenus_) ground_->onClick(winPos2Map(windowPoint));
}

bool MapLayer::onGestureMoved() {
    // While the menu has an active state it has to stay, so the gesture is refused and nothing
    // fades.
    if (isAiming(menu_)) return false;

    fadeMenuOut();
    return true;
}

void MapLayer::onGestureEnded() {
    // A button that has just sent the menu away must not bring it back.
    if (std::exchange(tapWasMenus_, false)) return;

    const bool isBusy =
        locked_ || bossrushInfoOpen_ || isCoveredByMiniMap() || getChildByTag(kKeepsMenuAwayTag);
    // While the hero walks, the menu stays away.
    if (isBusy || !getMapHero()->isStand()) return;

    // The request to stay away counts once and is removed as it is read. A gesture that returned
    // earlier leaves it in place for the next.
    if (!blackboard().getAndRemoveValue<bool>(MyProtocal::kNoFadeIn)) fadeMenuIn();
}

void MapLayer::onGestureCancelled() {
    // Unlike the end of a gesture, this asks neither whether the hero stands nor for the one-time
    // request.
    if (!locked_ && !bossrushInfoOpen_ && !isCoveredByMiniMap()) fadeMenuIn();
}

bool MapLayer::isCoveredByMiniMap() const {
    return miniMap_->isVisible() || clearMap_->isVisible();
}

// For entities, guides and shops

void MapLayer::barrackOpened(int objId) {
    // Has to be reported, because the fingers read the state of a barrack only when the tour is
    // planned.
    fingers_->markDone(objId);
}

int MapLayer::getCurrentMap1GuidIndex() const {
    return fingers_->getProgress();
}

void MapLayer::showMap2ShopMapGuid() {
    fingers_->pointAtShop();
}

void MapLayer::map2shopOpened() {
    fingers_->leaveShop();
}

void MapLayer::startRefreshedShop() {
    openDialog(RefreshedShopDialog::create(),
               {.parent = this, .zOrder = kDialogOrder, .tag = ShopFront::kTagInCamp});
}

}  // namespace vh

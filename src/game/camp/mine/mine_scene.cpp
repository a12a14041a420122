/*
 * Puts the mines on screen and feeds them time and touches. The layer adds the ground, one site
 * for each mine page and the mini map, then passes frames and touches on to the ground, the HUD
 * and the sites. A touch that begins while the ground is moving, or that the HUD takes, is refused
 * before a site hears of it. The scene makes the layer when it is entered.
 */
#include "game/camp/mine/mine_scene.h"

#include "assets/sound/sound_manager.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "engine/input/touch.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/mine/mine_resource.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/camp/travel/camp_mini_map.h"
#include "game/hud/unit_info_popup.h"
#include "game/player/model/data_manager.h"
#include "ui/effects/anim_effect_manager.h"
#include "ui/widgets/button_info_popup.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kSwipeStep = 5;

}  // namespace

// MineLayer

MineLayer::MineLayer() = default;
// Defined here because the header only forward-declares MineResource, and destroying the
// unique_ptrs needs the complete type.
MineLayer::~MineLayer() = default;

bool MineLayer::init() {
    setTouchEnabled(true);
    EventUtil::addListener(this, &MineLayer::reflashAllMine, MyProtocal::kReflashAllMine);

    // The ground has to exist first: the constructor of each site takes a reference to it.
    addGround(true);
    for (int page = 0; page < MineDataManage::kPageCount; ++page) {
        sites_.push_back(std::make_unique<MineResource>(*getCampGround(), page));
    }
    if (!addMiniMap()) return false;

    scheduleUpdate();
    return true;
}

void MineLayer::reflashAllMine() {
    for (const auto& site : sites_) site->initResSkeleton();
}

void MineLayer::update(float dt) {
    // Sites, HUD and mini map all stand still unless a mine scene is the current one and the
    // player has a hero.
    if (!dynamic_cast<MineScene*>(CampScene::current())) return;
    if (player().getHeroId() == HeroData::kNoHero) return;

    for (const auto& site : sites_) site->update(dt);
    getCampUI()->update(dt);
    if (getCampMiniMap()) getCampMiniMap()->update(dt);
}

bool MineLayer::onTouchBegan(const Touch& touch) {
    if (getCampGround()->getIsMoving()) return false;
    if (getCampUI()->onTouchBegan(touch)) return false;

    getCampGround()->onTouchBegan(touch);
    for (const auto& site : sites_) site->onTouchBegan(touch);
    return true;
}

void MineLayer::onTouchMoved(const Touch& touch) {
    getCampGround()->onTouchMoved(touch);
    getCampUI()->onTouchMoved(touch);
    // A step of up to 5 counts as a trembling finger and leaves the pop-ups open; a step of 6
    // closes both.
    if (touch.getDelta().length() > kSwipeStep) {
        UnitInfoPopup::forceHide();
        ButtonInfoPopup::forceHide();
    }
    for (const auto& site : sites_) site->onTouchMoved(touch);
}

void MineLayer::onTouchEnded(const Touch& touch) {
    getCampGround()->onTouchEnded(touch);
    getCampUI()->onTouchEnded(touch);
    for (const auto& site : sites_) site->onTouchEnded(touch);
}

void MineLayer::onTouchCancelled(const Touch& touch) {
    getCampGround()->onTouchCancelled(touch);
    getCampUI()->onTouchCancelled(touch);
}

// MineScene

MineScene::MineScene() : CampScene(SceneType::Mine) {}

void MineScene::onEnter() {
    SoundManager::sharedManager()->playCampBgMusic();
    // The plain entry: the camp's pop-ups are not for the mines.
    MyScene::onEnter();

    MineLayer* layer = MineLayer::create();
    // The member is a weak pointer, so it is the scene's list of children that keeps the layer
    // alive.
    layer_ = layer;
    addChild(layer);
}

void MineScene::onExit() {
    AnimEffectManager::Instance()->release();
    MyScene::onExit();
}

}  // namespace vh

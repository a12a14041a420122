/*
 * Runs a visit to the camp: entering builds a new layer and starts a chain of pop-ups, leaving
 * stops sound and effects. popDialog is a state machine that sets the next state before it does
 * the present step, so a later pushPopDialog gets the following one. The usual path is Start,
 * Overflow, Sales, Guide, Entered. The level box and recycling enter with states of their own and
 * end in onArranged_. Waiting items go round between the arranging dialog and backPackCallback
 * until none is left.
 */
#include "game/camp/scene/camp_scene.h"

#include "assets/sound/sound_manager.h"
#include "core/net/asynch_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/actions/actions.h"
#include "game/camp/folk/camp_pickup_helper.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/salary/camp_pumpkin.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/tents/camp_army.h"
#include "game/guide/lessons/back_to_camp_lessons.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/backpack/package_arrange.h"
#include "game/items/item_base.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/facebook_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/shop/limited/limited_sales_dialogs.h"
#include "game/shop/model/gift_packs/limited_sales_manager.h"
#include "ui/effects/anim_effect_manager.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kSecondsBeforePopUps = 1;

}  // namespace

CampScene* CampScene::current() {
    return dynamic_cast<CampScene*>(SceneManager::sharedManager()->getCurrentScene());
}

CampScene::CampScene(SceneType type) : MyScene(type) {}

CampGround* CampScene::getCampGround() const {
    const CampLayer* layer = getCampLayer();
    return layer ? layer->getCampGround() : nullptr;
}

void CampScene::goToPage(int page) {
    if (CampGround* ground = getCampGround()) ground->scrollToPage(page);
}

void CampScene::onEnter() {
    hasOfferedLesson_ = false;
    LimitedSalesManager::getInstance()->currentScene = this;
    CampPickupHelper::getInstance()->reset();
    SoundManager::sharedManager()->playCampBgMusic();
    MyScene::onEnter();

    CampLayer* layer = CampLayer::create();
    // The child list keeps the layer alive, as layer_ is weak. It is set before addChild, so
    // getCampLayer already answers while the layer is being added.
    layer_ = layer;
    addChild(layer);

    GuideMapUnitNotEnoughMgr::SharedManager()->enterCamp();
    GuideIdentifyDialogMgr::SharedManager()->enterCamp();

    FacebookManager& facebook = *FacebookManager::SharedManager();
    // With a login reward waiting, the pop-ups are handed over as a callback instead of being
    // started beside it.
    if (facebook.havaFBLoginReward()) {
        facebook.firstLoginEnterGame(this, {this, &CampScene::startEnterPopSequence});
    } else {
        startEnterPopSequence();
    }
}

void CampScene::onExit() {
    AnimEffectManager::Instance()->release();
    SoundManager::sharedManager()->stopCampBgEffect();
    if (layer_) layer_->getCampPumpkin()->stopAction();

    MyScene::onExit();
}

// The pop-ups

void CampScene::startEnterPopSequence() {
    runAction(sequence(delay(kSecondsBeforePopUps), call({this, &CampScene::popDialog})));
}

void CampScene::pushPopDialog() {
    // Going through an action lets the present step return first, so the next does not run inside
    // it.
    runAction(call({this, &CampScene::popDialog}));
}

void CampScene::popDialog() {
    switch (popState_) {
        case PopState::Start: popState_ = PopState::Overflow; return pushPopDialog();

        case PopState::Overflow:
            takeOverflow(PopState::Sales);
            // One push per round: without items it is made here, and with them backPackCallback
            // makes it after the last one has gone.
            if (!checkArrangePackage()) pushPopDialog();
            return;

        case PopState::Sales:
            popState_ = PopState::Guide;
            return LimitedSalesManager::getInstance()->tryPopDialogInCamp();

        case PopState::Guide: popState_ = PopState::Entered; return offerLesson();

        case PopState::LevelBoxOverflow:
        // Idle is set before the callback runs, so a new state chosen in the callback is not
        // overwritten.
        case PopState::RecycleOverflow: popState_ = PopState::Idle; return onArranged_();

        case PopState::Entered:
        case PopState::Idle: return;
    }
}

void CampScene::offerLesson() {
    // The slot machine runs the sequence again, but a visit has one lesson at most.
    if (std::exchange(hasOfferedLesson_, true)) return pushPopDialog();

    // A legend suit on sale keeps the camp's lesson away.
    if (LimitedSuitSalesDialog::s_limitedDlg) return;
    // Both conditions count: an army still marked as beaten does not matter when the player comes
    // from another scene than a fight.
    const bool lostFight = SceneManager::sharedManager()->getPreSceneType() == SceneType::Fight &&
                           layer_ && layer_->getCampArmy()->getIsFailFromMap();
    NewbieGuideMgr::SharedManager()->open_entercamp_guide(this, lostFight);
}

// Items without a place in the bag

void CampScene::setLevelBoxArrangeCallBack(Callback<void()> onArranged) {
    onArranged_ = std::move(onArranged);
    takeOverflow(PopState::LevelBoxOverflow);
}

void CampScene::setRecycleArrangeCallBack(Callback<void()> onArranged) {
    onArranged_ = std::move(onArranged);
    takeOverflow(PopState::RecycleOverflow);
}

void CampScene::takeOverflow(PopState state) {
    popState_ = state;
    remainItems_ = player().getBackpackData()->getandremoveRemainItem();
}

bool CampScene::checkArrangePackage() {
    if (remainItems_.empty()) return false;

    const PackageArrange::Done done{this, &CampScene::backPackCallback};
    openDialog<PackageArrange>({.parent = this}, done, remainItems_);
    return true;
}

void CampScene::backPackCallback(bool sell) {
    // The list is emptied before the loop, so items that fail can go back into it without
    // disturbing the iteration. If the first and third of three items fit, the second alone
    // remains and is offered again.
    for (const ItemPtr& item : std::exchange(remainItems_, {})) {
        if (!placeRemainItem(item, sell)) remainItems_.push_back(item);
    }

    if (!checkArrangePackage()) pushPopDialog();
}

bool CampScene::placeRemainItem(const ItemPtr& item, bool sell) {
    BackPackData& bag = *player().getBackpackData();
    // Selling needs no room, so this check applies only to placing.
    if (!sell && !bag.canPlaceItemByType(item->typeId, 1)) return false;

    Json::Value request;
    // The request is sent only once the bag has accepted the item, so one that stays behind sends
    // nothing.
    if (!bag.insertItemByRemain(item, request, sell)) return false;

    AsynchManager::Instance()->pushSynchMsg({}, request, AsynchManager::kTag, false);
    return true;
}

}  // namespace vh

/*
 * Builds the camp's screen and passes frames, touches and page changes on to its parts. The ground
 * comes first, since each page is built on it, and the smithy's refresh comes last, since it also
 * needs the HUD. A new touch is offered to the HUD, then to the figures, and then to the ground.
 * For page changes, curPage_ tells a real change from a repeat.
 */
#include "game/camp/scene/camp_layer.h"

#include "assets/sound/sound_manager.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/camp/barracks/camp_barracks.h"
#include "game/camp/defence/camp_formation.h"
#include "game/camp/folk/unit_out_manager.h"
#include "game/camp/ground/camp_edge.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/league_house/camp_union.h"
#include "game/camp/neighbours/camp_neighbor.h"
#include "game/camp/salary/camp_pumpkin.h"
#include "game/camp/scene/camp_scene.h"
#include "game/camp/scene/camp_taps.h"
#include "game/camp/smithy/camp_blacksmith.h"
#include "game/camp/tents/camp_army.h"
#include "game/camp/travel/camp_mini_map.h"
#include "game/hud/unit_info_popup.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/facebook_manager.h"
#include "ui/widgets/button_info_popup.h"

namespace vh {

using namespace engine;

namespace {

/// A finger that moves further in one event is swiping, and not merely trembling.
constexpr float kSwipeStep = 5;

}  // namespace

CampLayer::CampLayer() = default;

CampLayer::~CampLayer() {
    // The manager is a singleton and outlives the layer, so it is reset here instead of carrying
    // its state into the next camp.
    UnitOutManager::Instance()->reset();
}

bool CampLayer::init() {
    setTouchEnabled(true);
    scheduleUpdate();
    EventUtil::addListener(this, &CampLayer::onChatDialogClosed, MyProtocal::kMsgChatdialogClose);

    addGround(false);
    addPages();
    // update uses the map without a null check, so a layer that has none must not come up.
    if (!addMiniMap()) return false;

    refreshSmith();
    return true;
}

void CampLayer::addGround(bool isMine) {
    ground_ = CampGround::create(this, isMine);
    // Starting from the ground's own page makes a first report of that page count as a repeat in
    // onPageChanged.
    curPage_ = ground_->getCurPage();
    addChild(ground_);

    hud_ = CampUI::create(this, isMine);
}

bool CampLayer::addMiniMap() {
    miniMap_ = CampMiniMap::create(this);
    return miniMap_ != nullptr;
}

void CampLayer::addPages() {
    CampGround& ground = *ground_;

    torch_ = std::make_unique<CampTorch>(ground, CampPage::kEdge);
    edge_ = std::make_unique<CampEdge>(ground, CampPage::kEdge);
    barracks_ = std::make_unique<CampBarracks>(ground, CampPage::kBarracks);
    pumpkin_ = std::make_unique<CampPumpkin>(ground, CampPage::kSalary);
    blacksmith_ = std::make_unique<CampBlacksmith>(ground, CampPage::kBlacksmith);
    neighbors_ = std::make_unique<CampNeighbor>(ground);
    army_ = std::make_unique<CampArmy>(ground, CampPage::kArmy);
    army_->init();
    union_ = std::make_unique<CampUnion>(ground, CampPage::kLeague);
    formation_ = std::make_unique<CampFormation>(ground, CampPage::kDefence);
    formation_->setDefenceSoliderVisible(false);
}

void CampLayer::onPageChanged(int page) {
    // A repeat of the current page skips the work of leaving it, and only the HUD is told.
    if (page != curPage_) {
        if (curPage_ == CampPage::kSalary) {
            if (pumpkin_) pumpkin_->stopAction();
            UnitInfoPopup::forceHide();
        }
        SoundManager::sharedManager()->stopCampBgEffect();

        curPage_ = page;
        if (formation_) formation_->setDefenceSoliderVisible(page > CampPage::kArmy);
    }

    if (hud_) hud_->onPageChanged(page);
}

void CampLayer::onChatDialogClosed() {
    ground_->finishChatDialog();
    hud_->afterChatDialog();
}

void CampLayer::refreshPumpkin() {
    if (pumpkin_) pumpkin_->refresh();
    hud_->refreshToggleButtons();
}

void CampLayer::refreshSmith() {
    if (blacksmith_) blacksmith_->refresh();
    hud_->refreshToggleButtons();
}

void CampLayer::refreshUnion() {
    if (union_) union_->refresh();
    hud_->refreshToggleButtons();
}

void CampLayer::refreshBarrackWall() {
    if (barracks_) barracks_->refresh();
}

void CampLayer::update(float dt) {
    if (!CampScene::current()) return;

    FacebookManager::SharedManager()->everyDayLogin();
    // The daily login above runs even without a hero. The rest of the frame waits for one, and
    // needs all the pages to exist.
    if (player().getHeroId() == HeroData::kNoHero) return;

    torch_->update(dt);
    pumpkin_->update(dt);
    UnitOutManager::Instance()->update(dt);
    barracks_->update(dt);
    edge_->update(dt);
    army_->update(dt);
    hud_->update(dt);
    miniMap_->update(dt);
    blacksmith_->update(dt);
    union_->update(dt);
    neighbors_->update(dt);
    formation_->update(dt);
}

// Touches

bool CampLayer::onTouchBegan(const Touch& touch) {
    if (formation_->isSetlayouting() || ground_->getIsMoving()) return false;
    if (hud_->onTouchBegan(touch)) return false;

    // No bubble came up, so one left from an earlier tap goes. The ground gets the touch either
    // way, so a swipe can begin on a figure.
    if (!tapCampItem(*this, touch.getLocation())) UnitInfoPopup::forceHide();
    ButtonInfoPopup::forceHide();

    ground_->onTouchBegan(touch);
    return true;
}

void CampLayer::onTouchMoved(const Touch& touch) {
    ground_->onTouchMoved(touch);
    hud_->onTouchMoved(touch);

    // Measured per event, not from the start of the touch: a step of (3, 4) has length 5 and keeps
    // the bubbles, while (4, 4), about 5.7, hides them.
    if (touch.getDelta().length() > kSwipeStep) {
        UnitInfoPopup::forceHide();
        ButtonInfoPopup::forceHide();
    }
}

void CampLayer::onTouchEnded(const Touch& touch) {
    ground_->onTouchEnded(touch);
    hud_->onTouchEnded(touch);

    // tapUnit may have set this flag when the touch began. It goes only after the ground and the
    // HUD have handled the end, so both can still read it.
    blackboard().getAndRemoveValue(MyProtocal::kIsChickDown);
}

void CampLayer::onTouchCancelled(const Touch& touch) {
    ground_->onTouchCancelled(touch);
    hud_->onTouchCancelled(touch);
}

}  // namespace vh

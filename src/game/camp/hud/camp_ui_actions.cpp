// What the page's buttons do, and the ways out of the camp.

#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/base/notification_center.h"
#include "game/camp/folk/camp_unit.h"
#include "game/camp/folk/unit_out_manager.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/info/camp_info_data.h"
#include "game/camp/model/recruiting_manager.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/tents/camp_army.h"
#include "game/camp/travel/camp_mini_map.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/league/war/league_war_dialog.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/toast.h"

namespace vh {

using namespace engine;

namespace {

// What the bar does on one building's page: the first button opens the info dialog of this type,
// the other three run the actions.
struct PageActions {
    CampInfoType info;
    // Plain function pointers that take the HUD as argument, so the table can be constexpr. Entry
    // 0 belongs to button 1.
    std::array<void (*)(CampUI&), 3> buttons;
};

/// From the barracks to the league house. The bar offers no button of a building that has not
/// been revealed.
constexpr PageActions kPageActions[] = {
    {CampInfoType::Barracks,
     {[](CampUI& hud) { hud.startRecruit(); }, [](CampUI& hud) { hud.startTransfer(); },
      [](CampUI& hud) { hud.startUnlockUpdate(); }}},
    {CampInfoType::Pumpkin,
     {[](CampUI& hud) { hud.startShop(0, false); }, [](CampUI& hud) { hud.startSlots(); },
      [](CampUI& hud) { hud.startRefreshedShop(); }}},
    {CampInfoType::Blacksmith,
     {[](CampUI& hud) { hud.startIdentify(0); }, [](CampUI& hud) { hud.startIdentify(1); },
      [](CampUI& hud) { hud.startMigration(); }}},
    {CampInfoType::Army,
     {[](CampUI& hud) { hud.startEquip(); }, [](CampUI& hud) { hud.startSkill(); },
      [](CampUI&) {}}},
    {CampInfoType::League,
     {[](CampUI& hud) { hud.startLeagueManage(true); }, [](CampUI& hud) { hud.startLeagueSpell(); },
      [](CampUI& hud) { hud.startLeagueArmy(); }}},
};

/// Why the league war's map cannot be entered yet; null if it can.
const char* findLeagueWarObstacle() {
    // States other than these two count as open, so a new state that should bar the way needs its
    // own case here.
    switch (LeagueWarDataManage::sharedManager()->getState()) {
        case LeagueWarState::Idle: return "apply_for_league_war";
        case LeagueWarState::Apply: return "is_matching";
        default: return nullptr;
    }
}

}  // namespace

void CampUI::onToggleButton(int index) {
    // While the ground moves, the page under the finger may be changing, so a press could reach
    // the wrong building.
    if (layer_->getCampGround()->getIsMoving()) return;
    isMine_ ? pressMineButton(index) : pressCampButton(index);
}

void CampUI::pressCampButton(int index) {
    // Keeps the table index below in range. Pages outside the buildings have no row: their first
    // button does nothing here and the others just give a sound.
    if (curPage_ < CampPage::kBarracks || curPage_ > CampPage::kLeague) {
        if (index > 0) SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
        return;
    }

    // The rows must stay in the order of the page numbers from kBarracks to kLeague, as the page
    // picks its row by its distance from kBarracks.
    const PageActions& actions = kPageActions[curPage_ - CampPage::kBarracks];
    // On the barracks page, button 1 runs entry 0 and opens the recruiting; on the next page,
    // button 3 runs entry 2 and opens the refreshed shop.
    index == 0 ? startCampInfoDialog(actions.info) : actions.buttons[index - 1](*this);
}

// To the world map

void CampUI::tomapBtnCallback() {
    // Further taps are ignored once the hero's teleport has begun, or the scene change would be
    // started twice.
    if (isTeleporting_) return;

    // Without a valid map there is nowhere to go, so the mini map opens for the player to choose a
    // place.
    if (!MapData::instance().getMapValid()) {
        Toast::showWarning(tr("map_valid_false"));
        return miniBtnCallback();
    }

    // The state of the war matters just when the map to enter is the league war's.
    if (const char* obstacle = MapHelper::isLeagueWarMap() ? findLeagueWarObstacle() : nullptr) {
        MyMessageBox::showMessage(tr("network_title"), tr(obstacle));
        return;
    }

    // Here the scene does not change at once: the effect plays first, and its delegate calls
    // onKeyPoint(), which goes on to toMap().
    if (player().getInCampStatus() == HeroData::InCampStatus::Teleported) return teleportHero();

    SoundManager::sharedManager()->playCampSfx(CampSfx::ToMap);
    toMap();
}

void CampUI::teleportHero() {
    CampGround& ground = *layer_->getCampGround();
    const CampUnit* hero = layer_->getCampArmy()->getHeroUnit();
    // The hero's place is given relative to the army page, so the page's own position is added.
    const Vec2 place = ground.getPage(CampPage::kArmy)->getPosition() +
                       UnitOutManager::Instance()->getPosition("hero");

    // Drawn one step above the hero, or at 0 if he is not on the ground. The delegate is a member
    // passed by address, so the HUD has to live until the effect has called it.
    ground.playTeleport(place, hero ? hero->getZOrder() + 1 : 0, &teleportDelegate_);
    isTeleporting_ = true;
}

void CampUI::onKeyPoint() {
    // Looked up again, because the hero may have gone since the effect began. He is hidden before
    // the scene changes, as if the effect had taken him.
    if (CampUnit* hero = layer_->getCampArmy()->getHeroUnit()) hero->setVisible(false);
    toMap();
}

// Also runs directly on MsgEventToMap, without the checks of tomapBtnCallback().
void CampUI::toMap() {
    NotificationCenter::get().post(MyProtocal::Msg_SetLayout);

    const ArmyData& army = *player().getArmyData();
    auto& brought = MapData::instance().broughtArmy;
    // Emptied first, or troop types that are no longer available would stay in the list from an
    // earlier trip.
    brought.clear();
    for (const auto& [type, count] :
         ArmyData::mergeUnits(army.getAvailableCampUnits(), army.getDonatedCampUnits())) {
        brought[type->id()] = count;
    }

    SceneManager::sharedManager()->runScene(SceneType::Map, TransitionType::Common);
    postQuest();
}

void CampUI::postQuest() {
    Request(NetParams::kEnterMap)
        .set(RecruitingManager::kStateKey, RecruitingManager::getInstance()->getRecruitState())
        .tag("enterMap")
        .send();
    // Set at once, without waiting for an answer to the request.
    player().setInCampStatus(HeroData::InCampStatus::Away);
}

// The other ways

void CampUI::goToCampCallback() {
    SceneManager& scenes = *SceneManager::sharedManager();

    // The mark is removed as it is read, so it decides a single return: to the map if the player
    // came from there, otherwise to the camp.
    if (blackboard().getAndRemoveValue<bool>(MyProtocal::MsgEnterMineFromMap)) {
        scenes.runScene(SceneType::Map, TransitionType::Common);
    } else {
        scenes.runScene(SceneType::Camp, TransitionType::AirShip);
    }
}

void CampUI::miniBtnCallback() {
    CampMiniMap* miniMap = layer_->getCampMiniMap();
    // Tested before the fade-out, or the HUD would go away with no mini map in its place.
    if (!miniMap) return;

    EventUtil::postEvent(MyProtocal::Msg_CampFadeOutUI);
    miniMap->show();
}

void CampUI::gotoAllianceWarMapBtnCallback() {
    // While the war is idle or still matching, its dialog opens in place of the map.
    if (findLeagueWarObstacle()) {
        // It fades the HUD out and in by itself.
        if (!hasDialog()) {
            openDialog<LeagueWarDialog>(
                {.parent = this, .zOrder = kDialogZOrder, .tag = kDialogTag});
        }
        return;
    }

    blackboard().getAndRemoveValue(MyProtocal::kOnceOpenLeagueWarDg);
    // The target is written down before the mini map is shown, so that it is there to be read when
    // the map opens.
    blackboard().putValue(MyProtocal::kCampOpenMini,
                          static_cast<int>(CampMiniMap::Jump::LeagueWar));
    if (CampMiniMap* miniMap = layer_->getCampMiniMap()) {
        miniMap->selectSpecialMap(SpecialMapType::LeagueWar, 0);
    }
    miniBtnCallback();
}

void CampUI::openSpecialMap(SpecialMap map) {
    const bool isBossRush = map == SpecialMap::BossRush;
    const auto jump =
        isBossRush ? CampMiniMap::Jump::WorldBoss : CampMiniMap::Jump::MilitaryCompetition;
    // Stored as a plain int, like the league war's target above, so both kinds of jump share one
    // key.
    blackboard().putValue(MyProtocal::kCampOpenMini, static_cast<int>(jump));
    if (CampMiniMap* miniMap = layer_->getCampMiniMap()) {
        miniMap->selectSpecialMap(
            isBossRush ? SpecialMapType::WorldBoss : SpecialMapType::MilitaryCompetition, 0);
    }
    miniBtnCallback();
}

}  // namespace vh

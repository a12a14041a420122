// The dialogs that open from the HUD, and what the camp does when some of them close.

#include <map>

#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "game/camp/barracks/camp_barracks.h"
#include "game/camp/fights/go_to_fight_dialog.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/info/camp_info_dialog.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/camp/recruit/recruit_dialog.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/smithy/camp_blacksmith.h"
#include "game/camp/transfer/unit_transfer_dialog.h"
#include "game/camp/unlock/unit_unlock_dialog.h"
#include "game/camp/unlock/unit_unlock_update_dialog.h"
#include "game/guide/lessons/back_to_camp_lessons.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/guide/tasks/tasks_dialog.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/blacksmith/identify_dialog.h"
#include "game/heroes/equipment/equip_migration_dialog.h"
#include "game/heroes/equipment/hero_equip_dialog.h"
#include "game/heroes/equipment/hero_viewer_dialog.h"
#include "game/heroes/spells/hero_spell_dialog.h"
#include "game/league/manage/league_manage_dialog.h"
#include "game/league/model/league_manager.h"
#include "game/league/shop/league_shop_dialog.h"
#include "game/league/skills/league_spell_dialog.h"
#include "game/league/viewer/league_viewer_dialog.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/settings/new_settings_dialog.h"
#include "game/shop/activities/all_activities_dialog.h"
#include "game/shop/activities/offer_pages.h"
#include "game/shop/dialog/shop_dialog.h"
#include "game/shop/model/shop_hooks.h"
#include "game/shop/refreshed/refreshed_shop_dialog.h"
#include "game/shop/slots/slots_frame_dialog.h"
#include "game/social/chat/chat_dailog.h"
#include "game/social/mail/war_report_dialog.h"
#include "game/social/rankings/player_info_dialog.h"
#include "ui/notices/toast.h"

namespace vh {

using namespace engine;

namespace {

// startBackpack() casts this to BackpackDialog::Tab, so it has to follow that enum's numbering.
constexpr int kPetsTab = 3;

/// Where a troop family's weapon rack appears, from the barracks.
const std::map<int, Vec2> kRackOffsets = {
    {10, {232, -136}}, {20, {209, -57}}, {30, {-212, -35}}, {40, {-361, -90}}, {50, {-244, -40}},
    {60, {-332, -10}}, {70, {0, 67}},    {80, {138, 71}},   {90, {-138, 71}},
};

/// Where the part that comes with a number of work slots appears, from the smithy. With more
/// slots it is the smith himself who changes.
const std::map<int, Vec2> kSmithyOffsets = {
    {2, {-120, 80}}, {3, {100, 180}}, {4, {240, -60}}, {5, {-150, 140}}};
// Added to the smith's own position when the number of slots has no entry in the table above.
constexpr Vec2 kSmithOffset{0, 100};

// Shows the warning itself, so callers just return on false.
bool requireLeague() {
    if (!leagues().isInLeague()) Toast::showWarning(tr("not_in_league"));
    return leagues().isInLeague();
}

}  // namespace

void CampUI::present(CloseButtonDialog* dialog, int tag) {
    // With no dialog the HUD stays, as nothing would close later and bring it back.
    if (dialog) EventUtil::postEvent(MyProtocal::Msg_CampFadeOutUI);
    addDialog(dialog, tag);
}

void CampUI::addDialog(CloseButtonDialog* dialog, int tag) {
    // The HUD is the parent and the tag marks the dialog, which is how hasDialog() finds it later.
    // A dialog added with another tag does not hold back the openers that ask hasDialog().
    openDialog(dialog, {.parent = this, .zOrder = kDialogZOrder, .tag = tag});
}

// The camp's own

void CampUI::startCampInfoDialog(CampInfoType type) {
    openAlone<CampInfoDialog>(type);
}

void CampUI::startRecruit() {
    // openAlone() makes this test too, but the guide must not be told of a dialog that will not
    // open.
    if (hasDialog()) return;

    GuideMapUnitNotEnoughMgr::SharedManager()->openRecruitDlg();
    if (auto* dialog = openAlone<RecruitDialog>()) {
        dialog->setFinishCallbcak({this, &CampUI::afterRecruitDialog});
    }
}

void CampUI::startTransfer() {
    openAlone<UnitTransferDialog>();
}

void CampUI::startUnlockUpdate() {
    // Null if another dialog is open, and then there is nothing to attach the callback to.
    if (auto* dialog = openAlone<UnitUnlockUpdateDialog>()) {
        dialog->setFinishCallbcak({this, &CampUI::afterUnlockUpdateUnit});
    }
}

void CampUI::startUnlockUpdateUnit(const UnitLevelStatus& status) {
    // Goes by the dialog's own instance and not by hasDialog(), so it can open on top of another
    // dialog of the HUD, but not twice.
    if (!UnitUnlockDialog::s_instance) addDialog(engine::create<UnitUnlockDialog>(&status));
}

void CampUI::showGoToWarDialog() {
    // Has a tag of its own, so it is held back by a second copy of itself and not by the HUD's
    // other dialogs.
    if (isDialogOpen(this, _goto_war_dlg)) return;

    openDialog(GoToFightDialog::create(this),
               {.parent = this, .zOrder = kDialogZOrder, .tag = _goto_war_dlg});
}

// The hero and his things

void CampUI::startPlayerInfo() {
    openAlone<PlayerInfoDialog>();
}

void CampUI::startBackpack(int tab) {
    BackpackDialog* dialog = BackpackDialog::create();
    present(dialog);
    // kUsualTab (-1) leaves the tab with which the dialog opens. Other numbers are cast unchecked,
    // so they must be values of the enum.
    if (tab != kUsualTab) dialog->showTab(static_cast<BackpackDialog::Tab>(tab));
}

void CampUI::petBtnCallback() {
    startBackpack(kPetsTab);
}

void CampUI::startEquip() {
    openAlone<HeroEquipDialog>();
}

void CampUI::startSkill() {
    openAlone<HeroSpellDialog>();
}

void CampUI::startIdentify(int tab) {
    // Tested ahead of openAlone(), for the same reason as in startRecruit(): the guide is told
    // first.
    if (hasDialog()) return;

    GuideIdentifyDialogMgr::SharedManager()->openIndentifyDlg(true);
    if (IdentifyDialog* dialog = openAlone<IdentifyDialog>(tab)) {
        dialog->setFinishCallbcak({this, &CampUI::afterIdentifyDialog});
    }
}

void CampUI::startMigration() {
    openAlone<EquipMigrationDiallog>();
}

void CampUI::startHeroViewer(std::shared_ptr<HeroInfoData> hero) {
    // Without a tag it does not count for hasDialog(), so it neither waits for other dialogs nor
    // blocks them.
    if (hero) addDialog(HeroViewerDialog::create(std::move(hero)), kNoTag);
}

// Shops and offers

void CampUI::startShop(int type, bool flag) {
    // This shop and the refreshed one share a tag, so while either is open the other does not
    // start.
    if (isDialogOpen(this, ShopFront::kTagInCamp)) return;
    present(ShopDialog::create(static_cast<ShopDialog::ShopType>(type), flag),
            ShopFront::kTagInCamp);
}

void CampUI::startPurchaseZeus() {
    EventUtil::postEvent(MyProtocal::Msg_CampFadeOutUI);
    // Opens over the whole scene and not as a child of the HUD, so it does not ask hasDialog() and
    // can come up while another dialog is open.
    ShopDialog::openOverScene(ShopDialog::ShopType::Premium, ShopDialog::kOverSceneZOrder);
}

void CampUI::startRefreshedShop() {
    if (isDialogOpen(this, ShopFront::kTagInCamp)) return;
    present(RefreshedShopDialog::create(), ShopFront::kTagInCamp);
}

void CampUI::startSlots() {
    openAlone<SlotsFrameDialog>();
}

void CampUI::addedValueSalesCallback2() {
    startLimitedSuitSales();
}

void CampUI::firstPurchaseBtnCallback() {
    present(engine::create<FirstPurchaseDialog>());
}

ModalLayer* CampUI::startLimitedSuitSales() {
    AllActivitiesDialog* activities = AllActivitiesDialog::create();
    // Left before the fade-out, so the HUD stays if there is nothing to show.
    if (!activities) return nullptr;
    EventUtil::postEvent(MyProtocal::Msg_CampFadeOutUI);
    // The HUD comes back through onFinish, which calls fadeIn() directly. A refused dialog is
    // reported as null, so the caller does not hold one that is not on screen.
    const bool opened = openDialog(
        activities, {.parent = this, .zOrder = kDialogZOrder, .onFinish = {this, &CampUI::fadeIn}});
    return opened ? activities : nullptr;
}

ModalLayer* CampUI::startLimitedTroopSales() {
    // The three offer openers form a chain, each adding a condition: the suit sales ask nothing
    // about other dialogs, this one needs the HUD free of them, and the gift pack also waits for
    // the beginner's guide to end.
    return hasDialog() ? nullptr : startLimitedSuitSales();
}

ModalLayer* CampUI::startGiftpackGemOrMaterial() {
    return NewbieGuideMgr::SharedManager()->isGuiding() ? nullptr : startLimitedTroopSales();
}

// The league

void CampUI::startLeagueManage(bool fadeHud) {
    if (hasDialog()) return;

    auto* dialog = engine::create<LeagueManageDialog>();
    if (!dialog) return;
    // The dialog gets the same flag that decides the fade-out below, so the fade-in at its close
    // matches what was done at its opening.
    dialog->setFadeInMenu(fadeHud);
    if (fadeHud) {
        present(dialog);
    } else {
        addDialog(dialog);
    }
}

void CampUI::startLeagueSpell() {
    // Asked before openAlone(), so a player without a league gets the warning and the HUD does not
    // fade.
    if (!requireLeague()) return;
    openAlone<LeagueSpellDialog>();
}

void CampUI::startLeagueArmy() {
    if (!requireLeague()) return;
    openAlone<LeagueShopDialog>();
}

void CampUI::startLeagueViewer(const LeagueData& league) {
    addDialog(engine::create<LeagueViewerDialog>(&league), kNoTag);
}

// The rest

void CampUI::startTasks() {
    openAlone<TasksDialog>();
}

void CampUI::startMailDialog(bool reportsTab) {
    auto* dialog = WarReportDialog::create();
    present(dialog);
    // The tab is switched after the dialog has been added; without reportsTab it keeps the one it
    // opens with.
    if (dialog && reportsTab) dialog->showTab(WarReportDialog::MainTabType::Defence);
}

void CampUI::chatBtnCallback() {
    // The chat is added without a tag, so hasDialog() cannot see it and its own flag has to
    // prevent a second one.
    if (ChatDailog::s_chatOpened) return;
    EventUtil::postEvent(MyProtocal::Msg_CampFadeOutUI);
    addDialog(ChatDailog::create(), kNoTag);
}

void CampUI::settingsBtnCallback() {
    if (auto* dialog = openAlone<NewSettingsDialog>()) {
        // Closing the settings brings the HUD back by a direct call of fadeIn(), which still
        // honours the blackboard's value and an open chat.
        dialog->setFinishCallbcak({this, &CampUI::fadeIn});
    }
}

// Afterwards. The mines have none of these buildings.

void CampUI::afterRecruitDialog() {
    if (CampBarracks* barracks = layer_->getCampBarracks()) {
        barracks->getBarracksWall()->refreshGateLock();
    }
}

void CampUI::onUpgradeFinished() {
    // With a dialog in front, the effect would play unseen behind it. The upgrade dialog runs the
    // same step through its finish callback.
    if (!hasDialog()) afterUnlockUpdateUnit();
}

void CampUI::afterUnlockUpdateUnit() {
    CampBarracks* barracks = layer_->getCampBarracks();
    if (!barracks) return;

    barracks->resetFrontGuardMan();
    const auto rack = kRackOffsets.find(UnitLevelManager::getInstance()->fetchLastUnlockCategory());
    // The guard has been reset by now; a troop family without a rack in the table gets no effect.
    if (rack == kRackOffsets.end()) return;

    const BarracksWall& wall = *barracks->getBarracksWall();
    // The offset counts from the wall: for family 20 and a wall at (500, 300), the effect plays at
    // (709, 243). The layer's delegate is told of it, not the HUD's own, which would leave for the
    // map.
    layer_->getCampGround()->playTeleport(wall.getWallPos() + rack->second, wall.getWallZOrder(),
                                          layer_->getBarracksWallDelegate());
}

void CampUI::afterIdentifyDialog() {
    const CampBlacksmith* smithy = layer_->getCampBlacksmith();
    LocalServer& saved = *LocalServer::Instance();
    const int slots = player().getEvaluationNum();
    // The saved number is the highest already shown, so the effect plays just when the slots have
    // grown. With 2 saved and 3 now it goes on; at the next close 3 is no longer more than 3, and
    // it stops here.
    if (!smithy || slots <= saved.getSmithShowState()) return;

    // Saved before the effect starts, so closing the dialog again meanwhile does not play it
    // twice.
    saved.setSmithShowState(slots);
    saved.upload(false);

    // Looks up the present number alone: a jump from 2 slots to 5 shows the part for 5 and passes
    // over those for 3 and 4.
    const auto part = kSmithyOffsets.find(slots);
    const bool isPart = part != kSmithyOffsets.end();
    // Three slots play the effect at the car's position plus (100, 180); six have no entry, so it
    // plays 100 above the smith. Either way it is drawn one step in front of what it covers.
    layer_->getCampGround()->playTeleport(
        isPart ? smithy->getCarPos() + part->second : smithy->getNpcPos() + kSmithOffset,
        (isPart ? smithy->getCarZOrder() : smithy->getNpcZorder()) + 1,
        layer_->getSmithShowPartDelegate());
}

}  // namespace vh

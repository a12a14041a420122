// The screens that the menu opens. Most may change the account, so what the map has done is
// committed first.

#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "game/camp/fights/go_to_fight_dialog.h"
#include "game/guide/lessons/finger_lessons.h"
#include "game/guide/tasks/tasks_dialog.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/equipment/hero_equip_dialog.h"
#include "game/heroes/equipment/hero_viewer_dialog.h"
#include "game/heroes/spells/hero_spell_dialog.h"
#include "game/hud/reinforce_request.h"
#include "game/league/manage/league_manage_dialog.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/league/viewer/league_viewer_dialog.h"
#include "game/league/war/league_war_info.h"
#include "game/map/hero/map_hero.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_hero_data.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/minimap/mini_map.h"
#include "game/map_ui/walk/map_power_boxes.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "game/player/settings/new_settings_dialog.h"
#include "game/shop/activities/all_activities_dialog.h"
#include "game/shop/activities/offer_pages.h"
#include "game/shop/dialog/shop_dialog.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "game/shop/value_sales/added_value_sales_dialog.h"
#include "game/social/chat/chat_dailog.h"
#include "game/social/mail/war_report_dialog.h"
#include "game/social/rankings/player_info_dialog.h"
#include "ui/dialogs/tips_boxes.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

// settingsCallback looks for this tag before it opens anything, so an activities or sales dialog
// that is up under the same number holds the settings back as well.
constexpr int kSettingsDialogTag = 7777;
/// The activities and the sales share the settings' tag: one of them at a time.
constexpr int kActivitiesTag = 7777;

/// The tag of the dialogs that keep the menu away.
constexpr int kChooserTag = 1111111;

// Where an opener has checks of its own, the place of this call matters: menuChatCallback and
// startHeroViewer commit before they check, playerInfoCallback and powerPurchaseCallBack after.
void saveMap() {
    MapData::instance().sync();
}

}  // namespace

// Keeps the menu hidden for as long as the dialog is up: fadeOut here, fadeIn as the finish
// callback. A null dialog has to be turned away before the fade, since no finish callback would
// ever bring the menu back.
void PvEMapMenu::present(ModalLayer* dialog, int tag) {
    if (!dialog) return;

    fadeOut();
    openDialog(dialog, {.parent = layer_, .tag = tag, .onFinish = {this, &PvEMapMenu::fadeIn}});
}

// onOverview goes to the minimap as its keepMenu. When it is false, show() fades the current menu
// straight back in. When it is true, the menu stays hidden until the minimap's close button is
// pressed.
void PvEMapMenu::openMinimap(bool onOverview) {
    fadeOut();
    layer_->getMiniMap()->show(false, 0, onOverview);
    layer_->getMiniMap()->setFromLoginPop(true);
}

// The hero

void PvEMapMenu::startBackpack(int tab) {
    saveMap();
    BackpackDialog* dialog = BackpackDialog::create();
    // This callback belongs to the dialog itself and refreshes the resource counters. The one that
    // present() hands over is separate and brings the menu back, so both are needed.
    dialog->setFinishCallbcak({this, [this](ModalLayer*) { updateResource(); }});
    present(dialog, kDialogTag);
    // kUsualTab means no wish, and the dialog keeps the tab it opens with. Other values are taken
    // for a BackpackDialog::Tab without a check, so the caller must pass a valid one.
    if (tab != kUsualTab) dialog->showTab(static_cast<BackpackDialog::Tab>(tab));
    GuideMap2WearEquip::SharedManager()->clickInBackPack(GuideMap2WearEquip::State::OnEquip);
}

void PvEMapMenu::startEquip() {
    saveMap();
    present(HeroEquipDialog::create());
}

void PvEMapMenu::startSkill() {
    saveMap();
    present(HeroSpellDialog::create(), kDialogTag);
}

void PvEMapMenu::startTasks() {
    saveMap();
    present(TasksDialog::create(), TasksDialog::kMapTag);
}

// Refused while the entry sequence still runs and once the map counts as won. Nothing is committed
// here, and the menu passes itself on to the dialog.
void PvEMapMenu::showGoToWarDialog() {
    if (!layer_->isEntrySequenceOver() || MapHelper::isWinCondition()) return;

    present(GoToFightDialog::create(this), kChooserTag);
}

void PvEMapMenu::settingsCallback() {
    // A second tap finds the first dialog by its tag and stops, so the settings do not pile up and
    // the menu is not faded twice.
    if (isDialogOpen(layer_, kSettingsDialogTag)) return;

    present(create<NewSettingsDialog>(), kSettingsDialogTag);
}

// Other players

void PvEMapMenu::playerInfoCallback() {
    // The dialog goes up under the very tag that is looked for here, so it blocks its own second
    // opening, along with whatever else carries that tag.
    if (layer_->getChildByTag(MapLayer::kKeepsMenuAwayTag)) return;

    saveMap();
    present(PlayerInfoDialog::create(), MapLayer::kKeepsMenuAwayTag);
}

void PvEMapMenu::menuChatCallback() {
    saveMap();
    // The commit above has gone out even if the chat turns out to be open already.
    if (ChatDailog::s_chatOpened) return;
    present(ChatDailog::create());
}

void PvEMapMenu::startMailDialog(bool onReports) {
    saveMap();
    SoundManager::sharedManager()->playMapSfx(MapSfx::OpenMail);
    auto* dialog = WarReportDialog::create();
    present(dialog);
    // The tab is changed after the dialog has been presented. present() puts up with null, so the
    // pointer has to be tested again here.
    if (dialog && onReports) dialog->showTab(WarReportDialog::MainTabType::Defence);
}

void PvEMapMenu::startHeroViewer(std::shared_ptr<HeroInfoData> hero) {
    saveMap();
    // The menu stays as it is.
    if (hero) openDialog(HeroViewerDialog::create(std::move(hero)), {.parent = layer_});
}

// Opened without present(), so this method does not fade the menu. The league is passed on by its
// address.
void PvEMapMenu::startLeagueViewer(const LeagueData& league) {
    saveMap();
    openDialog<LeagueViewerDialog>({.parent = layer_}, &league);
}

// The menu is not faded here either. When the dialog finishes, the resource counters are read
// again.
void PvEMapMenu::startLeagueManage() {
    saveMap();
    openDialog<LeagueManageDialog>({.parent = layer_,
                                    .tag = LeagueManageDialog::kTag,
                                    .onFinish = {this, [this] { updateResource(); }}});
}

void PvEMapMenu::showLeagueWarInfo() {
    // Prepare is the one state with a page of its own; every other state, whatever it is, opens
    // the war page.
    const bool preparing =
        LeagueWarDataManage::sharedManager()->getState() == LeagueWarState::Prepare;
    present(create<LeagueWarInfo>(preparing ? LeagueWarInfo::Mode::Preparation
                                            : LeagueWarInfo::Mode::War));
}

void PvEMapMenu::startAskReinforce() {
    saveMap();
    reinforcements_->startAskReinforce(layer_);
}

// Offers

void PvEMapMenu::startShop(bool onGoods) {
    saveMap();
    // One flag decides twice: it picks the full or the premium shop, and it is handed to the
    // dialog as well.
    const auto type = onGoods ? ShopDialog::ShopType::Full : ShopDialog::ShopType::Premium;
    present(ShopDialog::create(type, onGoods), ShopFront::kTagInCamp);
}

void PvEMapMenu::startActivities() {
    saveMap();
    present(AllActivitiesDialog::create(), kActivitiesTag);
}

void PvEMapMenu::startFirstPurchase() {
    saveMap();
    present(engine::create<FirstPurchaseDialog>(), kActivitiesTag);
}

void PvEMapMenu::startSalesDialog() {
    saveMap();
    // The dialog hides the menu itself, and brings it back.
    AddedValueSalesDialog* sales = AddedValueSalesDialog::create();
    if (!sales) return;
    // The order counts: the pages are counted after setData, and syncData runs once it is known
    // that there is something to show. With no pages the dialog is never opened, and the menu
    // stays as it was.
    sales->setData();
    if (sales->getPageCount() == 0) return;
    sales->syncData();
    openDialog(sales, {.parent = layer_, .tag = kActivitiesTag});
}

ModalLayer* PvEMapMenu::startLimitedSuitSales() {
    saveMap();
    AllActivitiesDialog* activities = AllActivitiesDialog::create();
    // The caller gets the dialog back after it has been shown. If none could be created, present()
    // does nothing and the caller gets null.
    present(activities, kActivitiesTag);
    return activities;
}

ModalLayer* PvEMapMenu::startGiftpackGemOrMaterial() {
    saveMap();
    return nullptr;
}

// Offers to refill the hero's power. A walking hero, missing hero data, full power or a refused
// refill each end it before the map is committed.
void PvEMapMenu::powerPurchaseCallBack() {
    MapData& map = MapData::instance();
    if (layer_->getMapHero()->isWalk() || !map.getHeroData()) return;

    const std::string title = tr("purchase_power_title");
    // With a maximum of 100 and 70 left, 30 is missing and goes into the text of the offer. Power
    // at or above the maximum gives zero or less, and the player is told that it is full.
    const int missing = map.getHeroData()->getMaxPower() - map.getHeroData()->getPower();
    if (missing <= 0) {
        TipsMessageBox::showMessage(title, tr("purchase_power_full1"), {}, TextAlignment::Center,
                                    tr("purchase_power_full2"));
        return;
    }
    if (!map.canPurchasePower()) return;

    saveMap();
    const int cost = map.getPowerCost();
    const std::string text = HString::format(tr("purchase_power_content1"), missing);

    // The plain purchase is for the review server and for players who have already shared today.
    // The others get the box that offers sharing next to the price. Both ways end in
    // MapData::purchasePower.
    if (player().getIsReviewServer() || player().getPlayInfoData()->getIsTodaySharedToAddPower()) {
        // The lambda outlives this call. It may hold the map by reference because that is the
        // shared MapData instance and not a local copy.
        const auto buy = [&map](BoxResult result) { map.purchasePower(result); };
        const std::string note =
            HString::format(tr("purchase_power_content2"), map.getRefillsLeft());
        purchases().purchase(Price(0, cost), title, text, {&map, buy},
                             {.note = note, .richText = true});
    } else {
        MapPowerShareMsgbox::showMessage(cost, text, {&map, &MapData::purchasePower});
    }
}

}  // namespace vh

#include <gtest/gtest.h>

#include <iostream>
#include <optional>

#include "assets/strings/localized_string.h"
#include "battle/headless/headless_battle.h"
#include "battle/heroes/hero.h"
#include "config/configs_manager.h"
#include "core/my_protocal.h"
#include "core/net_params.h"
#include "core/realtime/pvp_connector.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/battle_ui/pvp/mult_pvp_continue_dialog.h"
#include "game/battle_ui/setup/test_hero_dialog.h"
#include "game/battle_ui/setup_steps.h"
#include "game/camp/camp_stage.h"
#include "game/camp/fights/go_to_fight_dialog.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/camp/mine/pet_treasure_message_box.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/camp/sources/fodder_info_message_box.h"
#include "game/fight/map_fights.h"
#include "game/fight/pvp/pvp_fight_controller.h"
#include "game/fight/raid.h"
#include "game/guide/achievements/achievement_info.h"
#include "game/guide/achievements/achievement_notification.h"
#include "game/guide/model/achievement_manager.h"
#include "game/guide/tasks/tasks_dialog.h"
#include "game/guide/widgets/new_bie_guide_soldier_gem.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/backpack/bp_lengend_grid.h"
#include "game/heroes/backpack/package_arrange.h"
#include "game/heroes/bag_steps.h"
#include "game/heroes/blacksmith/complete_boxes.h"
#include "game/heroes/blacksmith/confirm_boxes.h"
#include "game/heroes/blacksmith/identify_dialog.h"
#include "game/heroes/blacksmith/identifying_grid.h"
#include "game/heroes/blacksmith/identifying_item.h"
#include "game/heroes/blacksmith/identifying_speedup_msg_box.h"
#include "game/heroes/blacksmith/legend_compose_message_box.h"
#include "game/heroes/blacksmith/level_box_message_box.h"
#include "game/heroes/blacksmith/reset_boxes.h"
#include "game/heroes/blacksmith/unidentifyed_item.h"
#include "game/heroes/equipment/equip_migration_dialog.h"
#include "game/heroes/equipment/hero_equip_dialog.h"
#include "game/heroes/equipment/hero_equip_group_grid.h"
#include "game/heroes/equipment/hero_put_on_view.h"
#include "game/heroes/equipment/hero_viewer_dialog.h"
#include "game/heroes/equipment/hero_viewer_helper.h"
#include "game/heroes/spells/hero_spell_dialog.h"
#include "game/hud/business_dialog.h"
#include "game/hud/pop_item.h"
#include "game/league/banner/change_banner_message_box.h"
#include "game/league/banner/league_banner.h"
#include "game/league/league_steps.h"
#include "game/league/manage/league_manage_dialog.h"
#include "game/league/manage/league_manage_tab_item.h"
#include "game/league/model/league_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/league/shop/league_shop_dialog.h"
#include "game/league/skills/league_spell_dialog.h"
#include "game/league/skills/league_spell_item.h"
#include "game/league/skills/league_spell_speedup_dialog.h"
#include "game/league/war/league_war_dialog.h"
#include "game/league/war/league_war_info.h"
#include "game/league/war/league_war_tab_item.h"
#include "game/map/cards/card_dialog.h"
#include "game/map/cards/card_item.h"
#include "game/map/cards/pickup_card_dialog.h"
#include "game/map/model/map_helper.h"
#include "game/map_ui/barrack/barrack_dialog.h"
#include "game/map_ui/boss_rush/map_bossrush_info_dialog.h"
#include "game/map_ui/boxes/map_buff_message_box.h"
#include "game/map_ui/level/level_dialog.h"
#include "game/map_ui/level/level_reward.h"
#include "game/map_ui/menu_fixture.h"
#include "game/map_ui/missions/map_task_result.h"
#include "game/map_ui/objects/pumpkin_task_dialog.h"
#include "game/map_ui/shop/map_shop.h"
#include "game/map_ui/walk/map_power_boxes.h"
#include "game/map_ui/walk/walk_panel.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "game/player/settings/name_change_dailog.h"
#include "game/shop/activities/all_activities_dialog.h"
#include "game/shop/activities/offer_pages.h"
#include "game/shop/boxes/buy_nums_message_box.h"
#include "game/shop/dialog/shop_dialog.h"
#include "game/shop/goods/shop_normal_item.h"
#include "game/shop/limited/gift_pack_dialog.h"
#include "game/shop/limited/limited_sales_dialogs.h"
#include "game/shop/model/activities/activities_manager.h"
#include "game/shop/model/gift_packs/gift_pack_data.h"
#include "game/shop/refreshed/refreshed_shop_dialog.h"
#include "game/shop/slots/slots_frame_dialog.h"
#include "game/shop/value_sales/added_value_sales_dialog.h"
#include "game/social/chat/chat_dailog.h"
#include "game/social/donations/share_replay_message_box.h"
#include "game/social/friends/friend_items.h"
#include "game/social/friends/friend_tab_item.h"
#include "game/social/mail/mail_content_message_box.h"
#include "game/social/mail/mail_item.h"
#include "game/social/mail/report_item.h"
#include "game/social/mail/text_input_boxes.h"
#include "game/social/mail/war_report_dialog.h"
#include "game/social/rankings/player_info_dialog.h"
#include "game/social/rankings/rank_lists.h"
#include "game/social/rankings/rank_tab_item.h"
#include "journeys/monkey_starts.h"
#include "journeys/random_player.h"
#include "support/campaign_steps.h"
#include "support/expected_error.h"
#include "support/local_server.h"
#include "support/second_player.h"
#include "ui/dialogs/consume_boxes.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/dialogs/notice_boxes.h"
#include "ui/dialogs/slot_reward_message_box.h"
#include "ui/dialogs/tips_boxes.h"
#include "ui/notices/friend_tip_pop.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"

// The monkey of random_player.h, let loose in the dialogs that it seldom finds by itself. Each
// start opens one the way the game does, and the monkey goes on from there, while a neighbour
// talks, asks and raids.
//
// To play a seed again, or longer: VH_MONKEY_SEED=7 VH_MONKEY_EVENTS=5000 journeys_tests
// --gtest_filter='*MonkeyInDialogs*Cards'

namespace vh::test {
namespace {

void walkUpTo(GameDriver& game, int mapId, const MapItemType* kind) {
    logIn(game);
    walkUpToOnMap(game, mapId, kind);
}

CardDialog& dealCards(GameDriver& game) {
    walkUpTo(game, 5, MapItemType::pickup_card);
    CardDialog& dialog = *game.waitFor<CardDialog>();
    game.waitUntil([&] { return dialog.getPhase() == CardDialog::Phase::Showing; }, "the deal");
    return dialog;
}

void turnACard(GameDriver& game) {
    CardDialog& dialog = dealCards(game);
    const auto tapCard = [&](int place) {
        game.tap(dialog.getCards()[place]->convertToWorldSpace({}));
    };
    tapCard(0);
    game.waitUntil([&] { return dialog.getPhase() == CardDialog::Phase::Picking; }, "the shuffle");
    tapCard(2);
    game.waitFor<PickupCardDialog>();
}

/// The level dialog that a fight won on the map brings.
LevelDialog& gainALevel(GameDriver& game) {
    MapLayer& layer = enterMap(game);
    blackboard().putValue(MyProtocal::kFightUpLevelCount, 1);
    layer.fadeMenuOut();
    layer.checkLevel();
    return *game.waitFor<LevelDialog>();
}

void presentTheNewTroops(GameDriver& game) {
    gainALevel(game);
    while (!game.find<LevelReward>()) {
        game.wait(1);
        game.tap({480, 600});
    }
}

/// A dialog with a purse, as the shops derive it.
class Purse : public BusinessDialog {
private:
    std::string getTitleText() const override { return "Spoils"; }

    WidgetLayout* createRootWidget() override {
        WidgetLayout* root = loadLayout("confirmbox_big");
        widgets_["titleText"] = widgets_["titile"];
        WidgetLayout* panel = WidgetLayout::create();
        panel->setPosition(root->getWidth() - 402, root->getHeight() - 62);
        root->addChild(panel);
        widgets_["resourcePanel"] = panel;
        return root;
    }
};

void winTheMap(GameDriver& game) {
    logIn(game, {.account = "new"});
    showMapOnesResult(game);
}

void askForPoints(GameDriver& game) {
    enterMap(game);
    points().setPower(static_cast<float>(points().getMaxPower() - 37));
    game.tap(menu().getWalkPanel()->getNodeIcon());
    game.waitFor<MapPowerShareMsgbox>();
}

/// A replay of a fight between two formations, which returns to the camp.
void watchAReplay(GameDriver& game) {
    logIn(game);
    enterCamp(game);
    const auto army = [](int id) {
        return ConfigsManager::sharedInstance().getBattleLayoutByformationId(id)->getArmyInfo();
    };
    HeadlessBattle fight;
    fight.startFight(*army(5), *army(3));
    while (!fight.getManager().isOver()) fight.runSteps(1);

    blackboard().putValue(MyProtocal::kAttach, fight.getManager().getReplayJson());
    blackboard().putValue(MyProtocal::kFightWinOrLost, fight.getManager().isLeftWin());
    blackboard().putValue(MyProtocal::kScene, SceneType::Camp);
    SceneManager::sharedManager()->runScene(SceneType::Replay);
    waitForScene(game, SceneType::Replay);
}

/// The loader of the fights that are played with no server, from the camp.
void loadAlone(GameDriver& game) {
    logIn(game);
    enterCamp(game);
    SceneManager::sharedManager()->runScene(SceneType::StandAloneLoad);
    waitForScene(game, SceneType::StandAloneLoad);
}

/// The developer's set-up of that fight: the own side takes a formation led by a hero, whose
/// sheet the set-up then opens.
void editTheHero(GameDriver& game) {
    loadAlone(game);
    FightController& fight = awaitPreparation(game);
    openSetup(game, fight);
    chooseFormation(game, Side::Left, 12);
    openSetup(game, fight);
    const Hero& hero = *fight.getOwnArmy().getHero();
    game.tapText(std::to_string(hero.getClassType()->id()) + " " +
                 std::to_string(hero.getInfo().left) + " " + std::to_string(hero.getInfo().bottom));
    game.waitFor<TestHeroDialog>();
}

/// The veteran in his camp, who opens a dialog of the HUD there.
CampUI& inCamp(GameDriver& game, const LoginOptions& options = {}) {
    logIn(game, options);
    enterCamp(game);
    game.wait(1.5f);
    return *CampUI::current();
}

template <class Dialog>
void fromCamp(GameDriver& game, void (*open)(CampUI& hud)) {
    open(inCamp(game));
    game.waitFor<Dialog>();
}

/// The viewer of another player's hero: the neighbour's, whose id a login of his tells.
void viewTheNeighbour(GameDriver& game) {
    inCamp(game);
    const int neighbour = SecondPlayer(game.server(), "second-veteran").playerId();
    HeroViewerHelper::getInstance()->viewPlayer(neighbour);
    game.waitFor<HeroViewerDialog>();
}

/// A friend's gift taken from the gifts' page of the friends, and the word of what it was.
void takeAGift(GameDriver& game) {
    fromCamp<PlayerInfoDialog>(game, [](CampUI& hud) { hud.startPlayerInfo(); });
    game.wait(1);
    PlayerInfoDialog& profile = *game.find<PlayerInfoDialog>();
    profile.turnToFriendTab();
    FriendTabItem& tab = *profile.getFriendTab();
    const auto settleTab = [&] {
        game.waitUntil(
            [&] {
                return tab.getPending() == FriendTabItem::Pending::None &&
                       !loading_layer::sharedManager()->getIsShow();
            },
            "the friends' answer");
        game.wait(0.5f);
    };
    settleTab();
    game.tap(tab.getPageButton(1));
    settleTab();
    game.tap(game.waitFor<FriendContactItem>()->getReceiveButton());
    game.waitFor<FriendTipPop>();
}

/// The hero's first level achievement collected by a player signed in to the platform's games
/// service, which then announces it.
void collectAnAchievement(GameDriver& game) {
    fromCamp<TasksDialog>(game, [](CampUI& hud) { hud.startTasks(); });
    player().gameCenterSignedIn = true;
    TasksDialog& dialog = *game.find<TasksDialog>();
    dialog.showTab(TasksDialog::Tab::Achievement);
    game.runFrames(2);
    AchieveItem* card = nullptr;
    for (int index = 0; !card || card->getType() != AchieveType::HeroLevel; ++index) {
        card = dialog.getAchievementTab()->getList()->viewAt(index);
    }
    game.tap(card->getRewardButton());
    game.tap(card->getRewardButton());
    game.waitFor<AchievementNotification>();
}

/// The profile, turned to one of its tabs.
void profileAt(GameDriver& game, int tab) {
    fromCamp<PlayerInfoDialog>(game, [](CampUI& hud) { hud.startPlayerInfo(); });
    game.wait(1);
    game.find<PlayerInfoDialog>()->getTabs()->setActivatedIndex(tab);
}

/// A choice of the fight chooser.
void choose(GameDriver& game, const char* choice) {
    CampUI& hud = inCamp(game);
    game.tap(hud.getFightButton());
    game.tap(game.waitFor<GoToFightDialog>()->getNodeByName(choice));
}

void searchARival(GameDriver& game) {
    choose(game, "pvp_node");
    // Coins too few for the search are made up for by gems, on a question.
    game.waitUntil([&] { return game.find<MessageBoxBase>() || game.find<PvpFightController>(); },
                   "the search or its question");
    if (auto* question = game.find<MessageBoxBase>()) game.tap(question->getButtonOk());
    awaitPreparation<PvpFightController>(game);
}

/// A first round won, by the enemy's wall: the server offers the next round for a bonus, or the
/// stake now.
void winARound(GameDriver& game) {
    searchARival(game);
    PvpFightController& fight = *PvpFightController::current();
    startBattle(game, fight);
    breakWall(game, fight.getEnemyArmy());
    game.waitFor<MultPVPContinueDialog>(20);
}

/// The first search of the mines finds a townsman's, whose products the player asks about.
void eyeATownsmansMine(GameDriver& game) {
    choose(game, "mine_node");
    waitForScene(game, SceneType::Mine);
    game.wait(1.5f);
    const auto pressToggle = [&](int index) {
        waitForGround(game);
        const engine::Node& button = *CampUI::current()->getToggleButtons()->getButton(index);
        game.tap(button.convertToWorldSpace({button.getWidth() / 2, button.getHeight() / 2}));
    };
    const int page = campGround().getCurPage();
    pressToggle(1);
    if (auto* question = game.find<MessageBoxBase>()) game.tap(question->getButtonOk());
    game.waitUntil([&] { return MineDataManage::sharedManager()->isOtherPlayerMine(page); },
                   "a townsman's mine");
    settle(game);
    pressToggle(2);
    game.waitFor<PetTreasureMessageBox>();
}

void takeOnATask(GameDriver& game) {
    walkUpTo(game, 6, MapItemType::pumpkin_task);
    game.waitFor<PumpkinTaskDialog>();
    startTheTask(game);
}

const LoginOptions kAtWar = {.account = "at_war"};

// Offers

/// A sale that the events' dialog shows among the others, opened alone as its own screen.
template <class Sale>
void openASale(GameDriver& game, const std::string& key) {
    inCamp(game);
    openDialog(Sale::create(key));
    game.waitFor<Sale>();
}

/// The first purchase's own dialog. No first purchase is ever on offer here, so its button never
/// shows; the offer is made up, for a day, as a server that sold one would make it.
void offerTheFirstPurchase(GameDriver& game) {
    CampUI& hud = inCamp(game, {.patch = R"({"player_info": {"product_for_once_remain": 86400}})"});
    ActivitiesManager::getInstance()->addActivity(ActivityType::FirstPurchase, "");
    hud.firstPurchaseBtnCallback();
    game.waitFor<FirstPurchaseDialog>();
}

// The blacksmith

/// The blacksmith on one of his tabs, and the pop-up's one button on the first piece of it.
IdentifyDialog& startWorkIn(GameDriver& game, IdentifyDialog::Tab tab, int piece = 0,
                            const LoginOptions& options = {}) {
    inCamp(game, options).startIdentify(tab);
    IdentifyDialog& dialog = *game.waitFor<IdentifyDialog>();
    game.wait(1);
    UnidentifyedGrid* grids[] = {dialog.getUnidentifiedGrid(), dialog.getRecycleGrid(),
                                 dialog.getComposeEquipGrid()};
    game.tap(grids[tab]->getCell(piece));
    game.tap(game.waitFor<PopItemBtns>()->getButtons().front());
    return dialog;
}

/// The work begun in the open box, hurried, and what it made picked up.
template <class Box, class Done>
void finishTheWork(GameDriver& game, IdentifyDialog& dialog) {
    game.tap(waitForBox<Box>(game).getButtonOk());
    game.waitForRequest(NetParams::kIdentifyOps);
    game.tap(dialog.getIdentifyingGrid()->getGridItem(0)->getSpeedUpButton());
    // A hurry may cost more than is spent without asking.
    game.wait(1);
    if (auto* ask = game.find<MessageBoxBase>()) game.tap(ask->getButtonOk());
    game.waitForText(tr("pick_up"));
    game.tap(dialog.getIdentifyingGrid()->getGridItem(0)->getSpeedUpButton());
    game.waitFor<Done>();
}

/// A piece forged, hurried and handed over.
void forgeAPiece(GameDriver& game) {
    IdentifyDialog& dialog = startWorkIn(game, IdentifyDialog::kComposeTab, 1);
    finishTheWork<ComposeEquipMessageBox, CompleteIdentifyMessageBox>(game, dialog);
}

/// A piece recycled, hurried and its materials picked up.
void recycleAPiece(GameDriver& game) {
    IdentifyDialog& dialog = startWorkIn(game, IdentifyDialog::kRecycleTab);
    finishTheWork<RecycleMessageBox, RecycleCompleteMessageBox>(game, dialog);
}

/// A piece under the forge's hammer, and a purse too thin to hurry it: the question is then how,
/// which a share may answer.
void hurryAForging(GameDriver& game) {
    IdentifyDialog& dialog = startWorkIn(game, IdentifyDialog::kComposeTab, 1,
                                         {.patch = R"({"player_info": {"zeus": 1}})"});
    game.tap(waitForBox<ComposeEquipMessageBox>(game).getButtonOk());
    game.waitForRequest(NetParams::kIdentifyOps);
    game.tap(dialog.getIdentifyingGrid()->getGridItem(0)->getSpeedUpButton());
    game.waitFor<IdentifyingSpeedupMsgBox>();
}

/// A level box of level 10 in the bag, opened there.
void openALevelBox(GameDriver& game) {
    logIn(game, {.patch = R"({"items": {"bag": {
        "box10": {"item_type": 1702, "count": 1, "pos_index": 35}}}})"});
    enterCamp(game);
    game.wait(1.5f);
    BackpackDialog& dialog = openBackpack(game, *CampUI::current());
    act(game, dialog, 35, "open");
    game.waitFor<LevelBoxMessageBox>();
}

/// The first suit's helmet, of whose fragments the veteran has more than enough, bought from them.
void composeALegend(GameDriver& game) {
    BackpackDialog& dialog = openBackpack(game, inCamp(game));
    game.tap(dialog.getMyTab()->getMyTabBtnsArray()[BackpackDialog::kLegendTab]);
    game.wait(0.5f);
    game.tap(dialog.getLengendGrid()->rowOf(1)->getPart(1));
    game.tapText(tr("purchase"), game.waitFor<PopItemBtns>());
    game.waitFor<LegendComposeMessageBox>();
}

/// The weapon about to borrow the look of another piece, and the question of its price.
void borrowALook(GameDriver& game) {
    inCamp(game).startMigration();
    auto& dialog = waitForBox<EquipMigrationDiallog>(game);
    game.tap(dialog.getPutOnView()->getSlot(EquipPackData::kWeaponSlot));
    game.tapText(tr("Migration"), game.waitFor<PopItemBtns>());
    game.wait(0.5f);
    game.tap(dialog.getGroupGrids()->ItemAtIndex(0));
    game.tapText(tr("Migration"), game.waitFor<PopItemBtns>());
    game.waitFor<MigrationPopupDlg>();
}

/// A card that renames the hero, used from the bag.
void renameTheHero(GameDriver& game) {
    logIn(game, {.patch = R"({"items": {"bag": {
        "rename": {"item_type": 226, "count": 1, "pos_index": 35}}}})"});
    enterCamp(game);
    game.wait(1.5f);
    BackpackDialog& dialog = openBackpack(game, *CampUI::current());
    act(game, dialog, 35, "use");
    confirm(game);
    game.waitFor<NameChangeDailog>();
}

/// A sword in the bag, raised two levels above the 10 that it came with, and the question of what
/// its reset gives back.
void resetAWeapon(GameDriver& game) {
    logIn(game, {.patch = R"({"items": {"bag": {"raised": {
        "item_type": 101, "color": 2, "look_id": 20, "level": 12, "init_level": 10, "gem": 0,
        "operate_state": 3, "pos_index": 35, "attrs": {"base": [{"id": 31, "value": 24}],
        "common": [{"id": 0, "value": 120}], "special": []}}}}})"});
    enterCamp(game);
    game.wait(1.5f);
    BackpackDialog& dialog = openBackpack(game, *CampUI::current());
    act(game, dialog, 35, "reset_equip");
    game.waitFor<ResetEquipMessageBox>();
}

/// The reset made, and what came back shown.
void finishAReset(GameDriver& game) {
    resetAWeapon(game);
    game.tap(waitForBox<ResetEquipMessageBox>(game).getButtonOk());
    game.waitFor<CompleteResetMessageBox>();
}

/// A full bag, and a piece of equipment to pick up on the map.
void findNoRoom(GameDriver& game) {
    logIn(game);
    bag().setOpenCount(bag().getUsedBagCount());
    walkUpToOnMap(game, 10, MapItemType::randompickup_tool);
    game.waitFor<PackageArrange>();
}

// The league

LeagueSpellDialog& leadToTheSkills(GameDriver& game) {
    leadTheSampleLeague(game);
    enterCamp(game);
    game.wait(1.5f);
    CampUI::current()->startLeagueSpell();
    LeagueSpellDialog& dialog = waitForBox<LeagueSpellDialog>(game);
    game.waitForRequest("ShowLeagueInfo");
    settle(game);
    return dialog;
}

/// The leader upgrades the Treasury and asks how to hurry it.
void hurryASkill(GameDriver& game) {
    LeagueSpellDialog& dialog = leadToTheSkills(game);
    LeagueSpellItem* treasury =
        dialog.getList()->viewAt(static_cast<int>(LeagueSpellType::DonatePopu));
    game.tap(treasury->getUpgradeButton());
    confirm(game);
    game.waitUntil([] { return leagues().isSkillUpgrading(LeagueSpellType::DonatePopu); },
                   "the upgrade");
    game.runFrames(2);
    game.tap(treasury->getSpeedupButton());
    game.waitFor<LeagueSpellSpeedupDialog>();
}

/// The league's shop, with contribution enough to buy a piece, and its goods at `index` offered:
/// a first tap chooses them, the second offers them.
void offerFromTheLeague(GameDriver& game, int index) {
    inCamp(game, {.patch = R"({"items": {"bag": {
        "earned": {"item_type": 1907, "count": 300, "pos_index": 35}}}})"});
    CampUI::current()->startLeagueArmy();
    LeagueShopDialog& shop = waitForBox<LeagueShopDialog>(game);
    game.waitForKey("free");
    ShopNormalItem* goods = shop.getGrid()->ItemAtIndex(index);
    game.tap(goods);
    game.tap(goods);
    game.tapKey("purchase");
}

/// A piece from the league's shop, and the question of the price.
void buyFromTheLeague(GameDriver& game) {
    offerFromTheLeague(game, 3);
    game.waitFor<ConsumeMessage3Box>();
}

/// Five potions on offer in the league's shop: the question is how many, paid in contribution.
void buyPotionsFromTheLeague(GameDriver& game) {
    offerFromTheLeague(game, 0);
    game.waitFor<BuyNumsMessageBoxWithContribution>();
}

void signUpForWar(GameDriver& game) {
    leadTheSampleLeague(game);
    enterCamp(game);
    game.wait(1.5f);
    CampUI::current()->gotoAllianceWarMapBtnCallback();
    game.waitFor<LeagueWarDialog>();
}

/// The war's rules, from the sign-up.
void readTheWarsRules(GameDriver& game) {
    signUpForWar(game);
    waitForBox<LeagueWarDialog>(game).infoCallBack();
    game.waitFor<LeagueWarInfoNoFadeInFadeOut>();
}

/// The leader signs up, and before the war sends a fighter back for a reserve.
void swapAFighter(GameDriver& game) {
    signUpForWar(game);
    waitForBox<LeagueWarDialog>(game);
    game.tapKey("apply_for_war");
    game.waitForRequest("LBApply");
    logInAgain(game);
    enterCamp(game);
    game.wait(static_cast<float>(LeagueWarDataManage::sharedManager()->getLeftTime()) + 1);
    game.waitUntil(
        [] { return LeagueWarDataManage::sharedManager()->getState() == LeagueWarState::Prepare; },
        "the preparation");
    openDialog<LeagueWarInfo>({.parent = CampUI::current()}, LeagueWarInfo::Mode::Preparation);
    auto& preparing = waitForBox<LeagueWarInfo>(game);
    game.waitForRequest("LBMembers");
    settle(game);
    game.tapText("Mira", game.find<LeagueWarTabItem>(&preparing));
    game.tapKey("change_war_memeber");
    game.waitFor<ChangeMemMessageBox>();
}

void changeTheBanner(GameDriver& game) {
    leadTheSampleLeague(game);
    enterCamp(game);
    game.wait(1.5f);
    CampUI::current()->startLeagueManage(true);
    waitForBox<LeagueManageDialog>(game);
    game.waitForRequest("ShowLeagueInfo");
    settle(game);
    game.tap(game.find<LeagueManageTabItem>()->getBanner());
    game.waitFor<ChangeBannerMessageBox>();
}

// Mail, rankings and the slots

/// A letter from Mira and a notice of the server wait in the mailbox.
const LoginOptions kLetters = {.patch = R"({"mail": {
    "friend": [{"serial": 9001, "sent_at": 1767779000, "type": 1, "obj_id": 1,
                "info": {"msg": "The bandits are back at the ford.", "dir": 0, "session": 0}}],
    "common_notice": [{"serial": 9002, "sent_at": 1767779000, "title": "The bridge is mended",
                       "content": "Carts may cross again from dawn."}]}})"};

WarReportDialog& openTheLetters(GameDriver& game) {
    inCamp(game, kLetters);
    CampUI::current()->startMailDialog(false);
    auto& mailbox = waitForBox<WarReportDialog>(game);
    mailbox.showTab(WarReportDialog::MainTabType::Announcement);
    game.waitForRequest("LoadSystemMails");
    game.wait(1);
    return mailbox;
}

/// The mailbox's letters, and the button of a row.
template <class Box>
void answerTheLetters(GameDriver& game, const char* button) {
    game.tapKey(button, &openTheLetters(game));
    game.waitFor<Box>();
}

/// A server that runs events lists one in the mailbox, whose details the player reads. Ours runs
/// none, so its list is told here.
void readAnEvent(GameDriver& game) {
    inCamp(game);
    game.network().reply("LoadSystemMails", JsonUtil::parse(R"({"ack_code": 69, "activity": [
        {"id": "3", "type": "0", "title": "Harvest fair", "elapsed": 600,
         "content": "Every pumpkin sold at the fair pays twice.",
         "start_dt": "2026-01-07 08:00:00", "end_dt": "2026-01-14 08:00:00"}]})")
                                                .value());
    CampUI::current()->startMailDialog(false);
    auto& mailbox = waitForBox<WarReportDialog>(game);
    mailbox.showTab(WarReportDialog::MainTabType::Announcement);
    game.waitForRequest("LoadSystemMails");
    game.wait(1);
    game.tapKey("detail", &mailbox);
    game.waitFor<ActivityMessageBox>();
}

/// Mira's letter, which its row shows cut short, read whole.
void readALetter(GameDriver& game) {
    WarReportDialog& mailbox = openTheLetters(game);
    for (MailItem* row : game.findAll<MailItem>(&mailbox)) {
        if (row->getData()->mailType == MailData::Type::FriendMessage) {
            game.tap(row->findWidget("2_content"));
        }
    }
    game.waitFor<MailContentMessageBox>();
}

/// The neighbour raids the camp, and the player shares the replay from his report.
void shareARaid(GameDriver& game) {
    inCamp(game);
    // The notice of a raid comes over the chat's link.
    game.waitUntil([] { return PvPconnector::SharedManager()->isConnected(); }, "the link", 60);
    {
        SecondPlayer raider(game.server(), "second-veteran");
        Json::Value won = JsonUtil::object({{"result", 0}, {"star", 2}, {"steal_money", 40}});
        won["record"] = replayOf(5, 3);
        raider.raid(player().getPlayerId(), won);
    }
    // The notice of it comes within seconds, and the game then asks for its mail.
    game.waitForRequest("GetNewMail", 40);
    settleRequests(game);
    CampUI::current()->startMailDialog(true);
    auto& mailbox = waitForBox<WarReportDialog>(game);
    mailbox.showTab(WarReportDialog::MainTabType::Defence);
    game.waitUntil([&] { return !game.findAll<ReportItem>().empty(); }, "the report");
    game.wait(0.5f);
    game.findAll<ReportItem>().front()->shareBtnCallback();
    game.waitFor<ShareReplayMessageBox>();
}

/// This week's players in a dialog of their own, as the ranking opens without a profile.
void rankThePlayers(GameDriver& game) {
    inCamp(game);
    RankHelper ranking(nullptr);
    ranking.viewRank(RankHelper::RankType::ThisWeek);
    game.waitFor<PlayerRankDialog>();
}

/// Medals enough for the next cup, and the ranking that tells of it.
void riseAStage(GameDriver& game) {
    profileAt(game, 2);
    game.waitForRequest(NetParams::kPvpRanking);
    settle(game);
    Json::Value medals;
    medals["player_info"]["medal"] = player().getPlayInfoData()->getMedal() + 200;
    game.server().patchAccount(player().getPlayerId(), medals);
    game.find<RankTabItem>()->getHelper().viewRank(RankHelper::RankType::ThisWeek);
    game.waitFor<RankStageMessageBox>();
}

void winAtTheSlots(GameDriver& game) {
    fromCamp<SlotsFrameDialog>(game, [](CampUI& hud) { hud.startSlots(); });
    auto& slots = *game.find<SlotsFrameDialog>();
    game.waitUntil([&] { return slots.getState() == SlotsFrameDialog::MachineState::Ready; },
                   "the machine");
    const engine::Vec2 grip = slots.getLever()->convertToWorldSpace({0, 50});
    game.press(grip);
    game.moveTo({grip.x, SlotsFrameDialog::kReleaseBelow - 10});
    game.release();
    game.waitFor<SlotRewardMessageBox>(60);
}

// The map's boxes and the login's

/// Until Amber Dunes is won, its fights lend troops with gems, and the first round opens with a
/// page on what their gem does. The veteran won it long ago; the map is open again for him.
void readAGemPage(GameDriver& game) {
    visitMap(game, 6);
    MapHelper::_mapconf[6].state = MapState::Open;
    MapHelper::switch2FightAt(entity(MapItemType::creep).getID(), {});
    game.waitFor<NewBieGuideSoldierGem>(60);
}

/// A player who has no healers yet today hears what they would cost.
void askAboutHealers(GameDriver& game) {
    enterMap(game, {.patch = R"({"healer": {"client_updated_at": ""}})"});
    MapPowerHealthMsgBox::showMessage(12, 3, 0, tr("move_points"), {});
    auto& offer = waitForBox<MapPowerHealthMsgBox>(game);
    offer.healerBtnCallBack();
    game.waitFor<MapHealerInsureMsgBox>();
}

/// A login that offers a newer version of the game, which may be put off.
void offerAnUpdate(GameDriver& game) {
    inCamp(game);
    game.network().reply("GetUnixTimestamp",
                         JsonUtil::object({{"need_update", true},
                                           {"url", "https://store.example"},
                                           {"release_notes", "Drakes can now be recruited."}}));
    SceneManager::sharedManager()->runScene(SceneType::Login);
    game.waitFor<UpdateMessageBox>(60);
}

struct DialogStart {
    const char* name;
    void (*open)(GameDriver& game);
    /// Whether the start leads to a fight of a kind that nothing runs yet. The fight scene logs
    /// that, and turns back.
    bool reachesUnbuiltFights = false;
    /// Whether the start is a new player's, whose next login may bring the tutorial back.
    bool newPlayer = false;
    /// Whether the start leads into the fight without a server, which starts one fight after
    /// another and never leads back to the camp or the map.
    bool fightsAlone = false;
};

void PrintTo(const DialogStart& start, std::ostream* out) {
    *out << start.name;
}

const DialogStart kStarts[] = {
    {"Barrack",
     [](GameDriver& game) {
         walkUpTo(game, 2, MapItemType::barrack);
         game.waitFor<BarrackDialog>();
     }},
    {"Cards", [](GameDriver& game) { dealCards(game); }},
    {"CardPickup", turnACard},
    {"LevelUp", [](GameDriver& game) { gainALevel(game); }},
    {"LevelReward", presentTheNewTroops},
    {"Business",
     [](GameDriver& game) {
         logIn(game);
         enterCamp(game);
         openDialog<Purse>();
     }},
    {"PumpkinTask",
     [](GameDriver& game) {
         walkUpTo(game, 6, MapItemType::pumpkin_task);
         game.waitFor<PumpkinTaskDialog>();
     },
     true},
    {"BossRushInfo",
     [](GameDriver& game) {
         walkUpTo(game, MapHelper::kMapWorldBossTag, MapItemType::information);
         game.waitFor<MapBossrushInfoDialog>();
     }},
    {"MapTaskResult", winTheMap, false, true},
    {"Blessing",
     [](GameDriver& game) {
         enterMap(game);
         MapBuffMessageBox::showMessage(StateBuff::kMoreExp, 1800);
     }},
    {"Healers",
     [](GameDriver& game) {
         enterMap(game);
         MapPowerHealthMsgBox::showMessage(12, 3, 0, tr("move_points"), {});
     }},
    {"PowerRefill", askForPoints},
    {"Replay", watchAReplay},
    {.name = "StandAloneLoading",
     .open = loadAlone,
     .reachesUnbuiltFights = true,
     .fightsAlone = true},
    {.name = "DeveloperHero",
     .open = editTheHero,
     .reachesUnbuiltFights = true,
     .fightsAlone = true},
    // The hero and his things
    {"Bag",
     [](GameDriver& game) {
         fromCamp<BackpackDialog>(game, [](CampUI& hud) { hud.backpackBtnCallback(); });
     }},
    {"Pets",
     [](GameDriver& game) {
         fromCamp<BackpackDialog>(game, [](CampUI& hud) { hud.petBtnCallback(); });
     }},
    {"Blacksmith",
     [](GameDriver& game) {
         fromCamp<IdentifyDialog>(game, [](CampUI& hud) { hud.startIdentify(0); });
     }},
    {"Equipment",
     [](GameDriver& game) {
         fromCamp<HeroEquipDialog>(game, [](CampUI& hud) { hud.startEquip(); });
     }},
    {"Spells",
     [](GameDriver& game) {
         fromCamp<HeroSpellDialog>(game, [](CampUI& hud) { hud.startSkill(); });
     }},
    {"HeroViewer", viewTheNeighbour},
    // Shops and offers
    {"Shop",
     [](GameDriver& game) {
         fromCamp<ShopDialog>(game, [](CampUI& hud) {
             hud.startShop(static_cast<int>(ShopDialog::ShopType::Full), false);
         });
     }},
    {"RefreshedShop",
     [](GameDriver& game) {
         fromCamp<RefreshedShopDialog>(game, [](CampUI& hud) { hud.startRefreshedShop(); });
     }},
    {"Offers",
     [](GameDriver& game) {
         fromCamp<AllActivitiesDialog>(game, [](CampUI& hud) { hud.startLimitedSuitSales(); });
     }},
    {"Slots",
     [](GameDriver& game) {
         fromCamp<SlotsFrameDialog>(game, [](CampUI& hud) { hud.startSlots(); });
     }},
    // The league
    {"League",
     [](GameDriver& game) {
         fromCamp<LeagueManageDialog>(game, [](CampUI& hud) { hud.startLeagueManage(true); });
     }},
    {"LeagueSkills",
     [](GameDriver& game) {
         fromCamp<LeagueSpellDialog>(game, [](CampUI& hud) { hud.startLeagueSpell(); });
     }},
    {"LeagueShop",
     [](GameDriver& game) {
         fromCamp<LeagueShopDialog>(game, [](CampUI& hud) { hud.startLeagueArmy(); });
     }},
    {"LeagueWarInfo",
     [](GameDriver& game) {
         CampUI& hud = inCamp(game, kAtWar);
         openDialog<LeagueWarInfo>({.parent = &hud}, LeagueWarInfo::Mode::War);
         game.waitFor<LeagueWarInfo>();
     }},
    {"LeagueWar",
     [](GameDriver& game) {
         visitMap(game, MapHelper::kLeagueWarTag, kAtWar);
         awaitMap(game);
     }},
    // The others
    {"Chat",
     [](GameDriver& game) {
         fromCamp<ChatDailog>(game, [](CampUI& hud) { hud.chatBtnCallback(); });
     }},
    {"Mail",
     [](GameDriver& game) {
         fromCamp<WarReportDialog>(game, [](CampUI& hud) { hud.startMailDialog(false); });
     }},
    {"Friends",
     [](GameDriver& game) {
         fromCamp<PlayerInfoDialog>(game, [](CampUI& hud) { hud.startPlayerInfo(); });
         game.wait(1);
         game.find<PlayerInfoDialog>()->turnToFriendTab();
     }},
    {"FriendsGift", takeAGift},
    {"Rankings", [](GameDriver& game) { profileAt(game, 2); }},
    {"LeagueRankings", [](GameDriver& game) { profileAt(game, 3); }},
    {"Tasks",
     [](GameDriver& game) { fromCamp<TasksDialog>(game, [](CampUI& hud) { hud.startTasks(); }); }},
    {"Achievement", collectAnAchievement},
    // Fights against others
    {"Mines",
     [](GameDriver& game) {
         choose(game, "mine_node");
         waitForScene(game, SceneType::Mine);
     }},
    {"MineLoot", eyeATownsmansMine},
    {"Pvp", searchARival},
    {"PvpContinue", winARound},
    {"TaskFight", takeOnATask},
    // Offers
    {"FirstPurchase", offerTheFirstPurchase},
    {"SuitSale",
     [](GameDriver& game) { openASale<LimitedSuitSalesDialog>(game, GiftPackData::kPvpAttack); }},
    {"TroopSale",
     [](GameDriver& game) { openASale<LimitedTroopSalesDialog>(game, GiftPackData::kLimit1); }},
    {"GiftPack", offerAGemPack},
    {"SlotReward", winAtTheSlots},
    // The blacksmith's boxes
    {"Compose",
     [](GameDriver& game) {
         startWorkIn(game, IdentifyDialog::kComposeTab, 1);
         game.waitFor<ComposeEquipMessageBox>();
     }},
    {"Recycle",
     [](GameDriver& game) {
         startWorkIn(game, IdentifyDialog::kRecycleTab);
         game.waitFor<RecycleMessageBox>();
     }},
    {"Identify",
     [](GameDriver& game) {
         startWorkIn(game, IdentifyDialog::kIdentifyTab, 0,
                     {.patch = R"({"inventory": {"evaluation_num": 3}})"});
         game.waitFor<IdentifyMessageBox>();
     }},
    {"IdentifyComplete", forgeAPiece},
    {"RecycleComplete", recycleAPiece},
    {"SpeedUp", hurryAForging},
    {"LevelBox", openALevelBox},
    {"PackageArrange", findNoRoom},
    {"Reset", resetAWeapon},
    {"ResetComplete", finishAReset},
    {"LegendCompose", composeALegend},
    {"Rename", renameTheHero},
    {"Migration", borrowALook},
    // The league's boxes
    {"LeaguePurchase", buyFromTheLeague},
    {"LeagueQuantity", buyPotionsFromTheLeague},
    {"SkillSpeedUp", hurryASkill},
    {"WarSignUp", signUpForWar},
    {"WarRules", readTheWarsRules},
    {"MemberSwap", swapAFighter},
    {"Banner", changeTheBanner},
    // Mail and rankings
    {"ShareReplay", shareARaid},
    {"FriendChat", [](GameDriver& game) { answerTheLetters<FriendChatMessageBox>(game, "reply"); }},
    {"ServerNotice", [](GameDriver& game) { answerTheLetters<ServerMessageBox>(game, "detail"); }},
    {"WholeLetter", readALetter},
    {"EventNotice", readAnEvent},
    {"PlayerRanks", rankThePlayers},
    {"RankStage", riseAStage},
    // The map's and the login's boxes
    {"HealerInsurance", askAboutHealers},
    {"ValueSales",
     [](GameDriver& game) {
         enterMap(game);
         menu().startSalesDialog();
         game.waitFor<AddedValueSalesDialog>();
     }},
    {"Update", offerAnUpdate},
    // As a troop's unlock and the blacksmith's upgrades tell where their fodder comes from.
    {"FodderInfo",
     [](GameDriver& game) {
         inCamp(game);
         FodderInfoMessageBox::showMessage(FodderKind::SoldierSouls);
         game.waitFor<FodderInfoMessageBox>();
     }},
    {"GemLesson", readAGemPage},
    {"MapShop",
     [](GameDriver& game) {
         walkUpTo(game, 2, MapItemType::pumpkin_store);
         game.waitFor<mapShop>();
     }},
};

class MonkeyInDialogs : public testing::TestWithParam<DialogStart> {};

TEST_P(MonkeyInDialogs, LeavesTheGamePlayable) {
    const DialogStart& start = GetParam();
    const unsigned seed = fromEnvironment("VH_MONKEY_SEED", 1);
    const int events = fromEnvironment("VH_MONKEY_EVENTS", 100);
    std::cerr << "Monkey: seed " << seed << ", " << events << " events from the " << start.name
              << std::endl;
    SCOPED_TRACE("VH_MONKEY_SEED=" + std::to_string(seed));

    GameDriver game;
    std::optional<ToleratedError> unbuilt;
    if (start.reachesUnbuiltFights) unbuilt.emplace("nothing runs this type of fight");
    start.open(game);
    SecondPlayer neighbour(game.server(), "second-veteran");
    neighbour.connect();
    playMonkey(game, seed, events, start.newPlayer, &neighbour, start.fightsAlone);
}

INSTANTIATE_TEST_SUITE_P(Journey, MonkeyInDialogs, testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vh::test

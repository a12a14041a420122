// A reply of the game server, handed to one of the game's reply handlers: the first byte chooses
// which, and the rest is the body. The game has logged in once, from the real local server, and
// each input logs in again from that login's reply and out at its end, so that an input does the
// same alone and leaves nothing running. Each question is asked where the game asks it: on a bare
// stage, in the camp (where the dialogs are opened) or on the world map. What the camp and the map
// ask on their way in, the local server answers; the body answers what the question sends.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "assets/catalogue/catalogue.h"
#include "assets/loading/configs_loader.h"
#include "assets/records/resource_data.h"
#include "assets/skeleton/skeleton_factory.h"
#include "config/configs_manager.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "core/net_params.h"
#include "core/realtime/pvp_connector.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/services/audio_engine.h"
#include "engine/services/plist.h"
#include "engine/widgets/edit_box.h"
#include "fuzz/fuzz_support.h"
#include "game/battle_ui/cards/drag_ui_manager.h"
#include "game/battle_ui/cards/drag_warrior_ui.h"
#include "game/battle_ui/pvp/mult_pvp_continue_dialog.h"
#include "game/battle_view/war_helper.h"
#include "game/camp/camp_stage.h"
#include "game/camp/fights/go_to_fight_dialog.h"
#include "game/camp/ground/camp_page.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/camp/model/salary.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/fight/league/league_fight_controller.h"
#include "game/fight/map/map_boss_fight_controller.h"
#include "game/fight/map/map_fight_controller.h"
#include "game/fight/map_fights.h"
#include "game/fight/mine/mine_fight_controller.h"
#include "game/fight/pvp/pvp_fight_controller.h"
#include "game/fight/pvp/search_pvp_or_mine.h"
#include "game/guide/model/tasks/daily_task_manager.h"
#include "game/guide/model/tasks/growth_task_manager.h"
#include "game/heroes/bag_steps.h"
#include "game/heroes/blacksmith/choose_gem_message_box.h"
#include "game/heroes/blacksmith/complete_boxes.h"
#include "game/heroes/blacksmith/gem_operation_helper.h"
#include "game/heroes/blacksmith/unidentifyed_grid.h"
#include "game/heroes/blacksmith/unidentifyed_item.h"
#include "game/heroes/equipment/hero_viewer_helper.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/league/applicants/league_deal_ask_join_tab_item.h"
#include "game/league/league_steps.h"
#include "game/league/manage/league_manage_dialog.h"
#include "game/league/model/league_assist_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/league/shop/league_shop_dialog.h"
#include "game/league/skills/league_spell_dialog.h"
#include "game/league/viewer/league_viewer_helper.h"
#include "game/map/model/card_data.h"
#include "game/map/model/healer_manager.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/player/login/login_load_scene.h"
#include "game/player/model/army_data.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/facebook_manager.h"
#include "game/player/model/last_pvp_info_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "game/player/settings/account_boxes.h"
#include "game/player/settings/name_change_dailog.h"
#include "game/player/settings/new_settings_dialog.h"
#include "game/shop/goods/shop_normal_grid.h"
#include "game/shop/goods/shop_normal_item.h"
#include "game/shop/model/goods/shop_purchases.h"
#include "game/shop/model/slots/slots_manager.h"
#include "game/shop/model/store/store_manager.h"
#include "game/social/mail/treasure_message_box.h"
#include "game/social/model/friends/friends_data.h"
#include "game/social/model/mail/war_report_manager.h"
#include "game/social/rankings/player_info_dialog.h"
#include "support/game_driver.h"
#include "support/map_screen.h"
#include "support/player_login.h"
#include "support/scene_stand_ins.h"
#include "ui/dialogs/esc_helper.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"
#include "util/json_util.h"

namespace {

using namespace vh;

/// How long a handler has to do its work, in frames: boxes, toasts and scenes may follow.
constexpr int kFrames = 20;

/// The veteran's account, with what the questions below need besides: a pet to send to a mine,
/// contribution to spend in the league's shop and a name tag.
constexpr const char* kAccount = R"({"pets": [
    {"id": 1, "pet_type": 1, "level": 12, "exp": 0, "equipped": true, "products": null,
     "skills": [{"type": 1, "level": 1}, {"type": 16, "level": 1}]},
    {"id": 2, "pet_type": 2, "level": 8, "exp": 0, "equipped": false, "products": null,
     "skills": [{"type": 2, "level": 1}, {"type": 17, "level": 1}]}],
    "items": {"bag": {"earned": {"item_type": 1907, "count": 300, "pos_index": 35},
                      "rename": {"item_type": 226, "count": 3, "pos_index": 20}}}})";
constexpr int kNameTag = 226;
/// Who asks to join the league that the veteran leads.
constexpr int kApplicants[] = {5, 6};

/// Where a question is asked. `Fight` is the first round of a fight with another player, while
/// its army is arranged; `ResumedFight` a later round of one, which the login brought back.
/// `MapFight` is a fight against a creep of the world map and `BossRush` one against the first
/// boss of the boss rush, each while the army is arranged.
enum class Place { Stage, Camp, Map, Fight, ResumedFight, MapFight, BossRush };

struct Handler {
    const char* what;
    /// Holds what it waited for across frames rather than pointing at it: the game may close any
    /// box at any frame (a refused request sends it back to the login scene).
    std::function<void()> ask;
    Place place = Place::Stage;
    /// The one request that the body answers; the local server answers the rest. With none, the
    /// body answers every request.
    const char* answers = nullptr;
};

CampUI& campHud() {
    return *CampUI::current();
}

PvpFightController& pvpFight() {
    return dynamic_cast<PvpFightController&>(*WarController::getCurrentWarController());
}

test::GameDriver& driver();

/// Fights the round and wins it, which reports the fight's end.
void winTheRound() {
    test::startBattle(driver(), pvpFight());
    test::breakWall(driver(), pvpFight().getEnemyArmy());
}

/// Wins a round that the server lets go on, and answers the offer with that button: to fight the
/// next round, or to take the stake.
void answerTheOffer(const char* button) {
    driver().network().reply("PVPResult", JsonUtil::parse(R"({"ack_code": 0, "star": 3,
        "money": 120, "medal": 6, "zeus": 2, "continue_info": {"continue_show": 1, "round": 1,
        "existing_money": 120, "existing_zeus": 2, "existing_soul": 4, "bonus_ratio": 20}})")
                                              .value());
    winTheRound();
    const engine::RefPtr<MultPVPContinueDialog> offer = driver().waitFor<MultPVPContinueDialog>();
    driver().network().forgetReply("PVPResult");
    driver().wait(1.5f);
    driver().tap(offer->widget(button));
}

/// The league's shop, open and at rest.
LeagueShopDialog& openLeagueShop() {
    campHud().startLeagueArmy();
    LeagueShopDialog& shop = test::waitForBox<LeagueShopDialog>(driver());
    driver().waitForKey("free");
    test::settle(driver());
    return shop;
}

/// Opens the settings and taps through to the question that this ends with.
void openSettings(const std::function<void()>& then) {
    openDialog<NewSettingsDialog>();
    driver().wait(0.5f);
    then();
}

/// The war of the leagues under way, and a fight for a camp of the other league, arranged.
LeagueFightController& fightTheLeagueWar() {
    test::goToLeagueWar();
    return test::awaitPreparation<LeagueFightController>(driver());
}

/// A townsman's mine, as the mines hand it over for an attack, arranged.
MineFightController& attackAMine() {
    return test::attackTheMine(driver(), R"({"id": 9, "mine_type": 21,
        "left_time": 9000, "taken_time": 4000, "product_count": 100,
        "defender_formation_base_id": 10, "player": {"player_id": 4, "hero_id": 0,
        "hero_name": "Osric", "level": 21,
        "hero_formation": [[10, 0, 5, 1], [20, 0, 3, 1], [500, 0, 6, 0]]}})");
}

/// The world map whose creeps the veteran fights, and the boss rush's camp of its first boss.
constexpr int kFightMap = 10;
constexpr int kFirstBossCamp = 503;

/// The troops that the veteran has one of in the fight against the creep, and buys more of.
const ClassType* const kBoughtTroop = ClassType::Get("pikeman_none");

/// Where the finger holds a troop over that cell of the own half.
engine::Vec2 cellOnOwnHalf(int column, int row) {
    return {WarHelper::leftGridToScreenCenterX(column, 1, true),
            WarHelper::bottomGridToScreenCenterY(row - 1, 1)};
}

/// Drags the card's troops onto the cell; a troop that the army has none of is bought.
void dropTroop(FightController& fight, const ClassType* type, int column, int row) {
    DragWarriorUI* card = fight.getPrepareUI()->getDragUIManager()->getDragWarriorUI(type, 0);
    if (!card) throw std::runtime_error("no card for the troop");
    if (!card->isVisible()) {
        driver().tap(fight.getPrepareUI()->getSwitchButton());
        driver().wait(0.5f);
    }
    driver().drag(card->convertToWorldSpace({card->getWidth() / 2, card->getHeight() / 2}),
                  cellOnOwnHalf(column, row));
}

/// Loses the fight against the creep and pays to fight on against its survivors.
void fightOnForZeus() {
    auto& fight = test::awaitPreparation<MapFightController>(driver());
    test::startBattle(driver(), fight);
    test::breakWall(driver(), fight.getOwnArmy());
    driver().waitForKey("keepfight_content");
    driver().tap(driver().find<MessageBoxBase>()->getButtonOk());
    driver().waitForRequest("RepeatBattle");
}

/// The league's dialog, open on its first tab and at rest.
void openTheLeague() {
    campHud().startLeagueManage(false);
    test::waitForBox<LeagueManageDialog>(driver());
    driver().waitForRequest("ShowLeagueInfo");
    test::settle(driver());
}

/// Each asks the server what one handler handles. The reply is the input's body.
const std::vector<Handler>& handlers() {
    static const std::vector<Handler> all = {
        {"the login scene's login",
         [] { engine::Director::get().replaceScene(engine::create<LoginLoadScene>()); }},
        {"the model's login", [] {}},  // Handled in `LLVMFuzzerTestOneInput` itself.
        {"friends", [] { player().getFriendData()->questFriendMangeInfo(); }},
        {"friends' contacts", [] { player().getFriendData()->questFrienContactInfo(); }},
        {"a friend search", [] { player().getFriendData()->questSearchFriend("Brenna"); }},
        {"a friend's gift", [] { player().getFriendData()->questReceiveGift(0); }},
        {"friends' gifts", [] { player().getFriendData()->questAutoReceivGift(); }},
        {"a gift to a friend", [] { player().getFriendData()->questSendGift(2, GiftType::Zeus); }},
        {"daily tasks", [] { DailyTaskManager::getInstance()->refreshDailyTaskFromServer(); }},
        {"growth tasks", [] { GrowthTaskManager::getInstance()->refreshDailyTaskFromServer(); }},
        {"a pet's purchase", [] { PetsManager::getInstance()->buyPet(1); }},
        {"a pet's skill", [] { PetsManager::getInstance()->unlockPetSkill(1, 1); }},
        {"a shared healer", [] { HealerManager::shareManager()->c2s_getSharedHealerPoint(1, 1); }},
        {"playing cards", [] { CardData::Instance().openCard({}); }},
        {"the slot machine's pool", [] { SlotsManager::getInstance()->reloadPrizeInfo(); }},
        {"fights bought", [] { player().getPvpInfoData()->c2s_buyTimes(); }},
        {"a fight again", [] { player().getPvpInfoData()->c2s_PVPRetry(); }},
        {"no fight again", [] { player().getPvpInfoData()->c2s_PVPNotRetry(); }},
        {"a suit's exchange", [] { player().getLengendpackData()->c2s_exchangeSuit(1, 1); }},
        {"the league's map",
         [] { LeagueWarDataManage::sharedManager()->c2s_getNewMapInfomation(true); }},
        {"a friend's request", [] { player().getFriendData()->questApplyFriend(5, "Hi"); }},
        {"a friend's answer", [] { player().getFriendData()->questOpApply(1, true); }},
        {"a friend's message",
         [] { player().getFriendData()->questLeaveFriendMessage(5, "Hello", 1); }},
        {"gems exchanged", [] { player().c2s_exchangeZeus(1); }},
        {"the ads box", [] { player().c2s_syncAdsBoxData(0); }},
        {"an account bound", [] { player().c2s_sendAppID(); }},
        {"new war reports", [] { WarReportManager::getInstance()->queryNow(); }},
        {"the league's assists",
         [] { LeagueAssistManager::getInstance()->syncAssistFromServer(); }},
        {"a player viewed", [] { HeroViewerHelper::getInstance()->viewPlayer(5); }},
        {"a friend deleted", [] { player().getFriendData()->questDeleteFriend(2); }},
        {"the coin capacity", [] { shop_purchases::raiseCoinCapacity(); }},
        {"refreshed goods", [] { shop_purchases::refreshGoods(1, {}); }},
        {"a like's reward", [] { FacebookManager::SharedManager()->claimFacebookLikeReward(); }},

        // In the camp.
        {"an opponent searched", [] { SearchPVPorMine::Instance()->c2s_findPVPEnemy(); },
         Place::Camp},
        {"a mine searched", [] { SearchPVPorMine::Instance()->c2s_searchMineResoure(); },
         Place::Camp},
        {"the salary", [] { Salary::due().collect(); }, Place::Camp},
        {"a shared speed-up", [] { UnitLevelManager::getInstance()->speedupByShare(1); },
         Place::Camp},
        {"the mailbox", [] { campHud().startMailDialog(false); }, Place::Camp},
        {"the war reports", [] { campHud().startMailDialog(true); }, Place::Camp},
        {"the profile", [] { campHud().startPlayerInfo(); }, Place::Camp},
        {"the chat", [] { campHud().chatBtnCallback(); }, Place::Camp},
        {"the tasks", [] { campHud().startTasks(); }, Place::Camp},
        {"the slot machine", [] { campHud().startSlots(); }, Place::Camp},
        {"the refreshed shop", [] { campHud().startRefreshedShop(); }, Place::Camp},
        {"the fights' chooser", [] { campHud().showGoToWarDialog(); }, Place::Camp},
        {"the mines' search", [] { campHud().searchMineBtnCallback(); }, Place::Camp},
        {"the league", [] { campHud().startLeagueManage(false); }, Place::Camp},
        {"the league's spells", [] { campHud().startLeagueSpell(); }, Place::Camp},
        {"the league's army", [] { campHud().startLeagueArmy(); }, Place::Camp},
        {"the league war's map", [] { campHud().gotoAllianceWarMapBtnCallback(); }, Place::Camp},

        // On the world map.
        {"a level's rewards", [] { MapData::instance().caclObjsRewardForleveup(); }, Place::Map},
        {"points exchanged", [] { HealerManager::shareManager()->c2s_exchangeAP(1, 1, 10); },
         Place::Map},
        {"healer points", [] { HealerManager::shareManager()->c2s_commitHealerPoint(1, 5); },
         Place::Map},
        {"the map's cards", [] { CardData::Instance().openCard({}); }, Place::Map},

        // Added later, so that the seeds above keep their handlers.
        {"a fight's end",
         [] {
             winTheRound();
             driver().waitForRequest("PVPResult");
         },
         Place::Fight},
        {"a fight that goes on", [] { answerTheOffer("continue_fight_btn"); }, Place::Fight},
        {"a fight's stake taken", [] { answerTheOffer("take_reward_btn"); }, Place::Fight},
        {"a gift code",
         [] {
             openSettings([] {
                 driver().tapKey("cdkey_setting");
                 driver().tap(driver().waitFor<engine::EditBox>());
                 driver().type("lantern");
                 driver().tap(driver().find<CDKeyInputBox>()->getButtonOk());
             });
         }},
        {"daily tasks refreshed", [] { DailyTaskManager::getInstance()->postRefreshDailyTask(1); }},
        {"a league viewed", [] { LeagueViewerHelper::getInstance()->viewLeague(1); }},
        {"coins exchanged", [] { shop_purchases::exchangeCoins(1); }},
        {"a donation to the league",
         [] {
             campHud().startLeagueSpell();
             test::waitForBox<LeagueSpellDialog>(driver());
             driver().waitForRequest("ShowLeagueInfo");
             test::settle(driver());
             driver().tapKey("league_donate");
             test::confirm(driver());
             driver().waitForRequest("ContributeLeague");
         },
         Place::Camp, "ContributeLeague"},
        {"the league shop restocked", [] { driver().tap(openLeagueShop().getRefreshButton()); },
         Place::Camp, "RefreshLeagueShop"},
        {"action points bought", [] { MapData::instance().purchasePower(BoxResult::Ok, false); },
         Place::Map},
        {"a fight given up",
         [] {
             driver().wait(3);
             driver().tap(pvpFight().getCloseButton());
             driver().tap(driver().waitFor<MessageBoxBase>()->getButtonOk());
             driver().waitForRequest("QuitPVP");
         },
         Place::ResumedFight, "QuitPVP"},
        {"a league war's lock", [] { fightTheLeagueWar().requestStart(); }, Place::Stage,
         "LBLockPlayerToBattle"},
        {"a mine's lock", [] { attackAMine().requestStart(); }, Place::Stage, "LockMine"},
        {"the applicants",
         [] {
             openTheLeague();
             driver().tapKey("deal_ask_join");
             driver().waitForRequest("ShowMemberAdmits");
         },
         Place::Camp, "ShowMemberAdmits"},
        {"an applicant admitted",
         [] {
             openTheLeague();
             driver().tapKey("deal_ask_join");
             const engine::RefPtr<LeagueDealAskJoinTabItem> applicants =
                 driver().waitFor<LeagueDealAskJoinTabItem>();
             driver().waitUntil([&] { return !applicants->getApplicants().empty(); },
                                "the applicants");
             test::settle(driver());
             driver().tapKey("accept", applicants);
             driver().waitForRequest("MemberAdmitYes");
         },
         Place::Camp, "MemberAdmitYes"},
        {"the ranking",
         [] {
             campHud().startPlayerInfo();
             driver().waitFor<PlayerInfoDialog>()->getTabs()->setActivatedIndex(2);
             driver().waitForRequest("PvpRanking");
         },
         Place::Camp, "PvpRanking"},
        {"a gem set",
         [] {
             const int ruby = 401;
             GemOperationHelper::getInstance()->decorateEquip(
                 player().getEquippackData()->getEquip(1), nullptr);
             const engine::RefPtr<ChooseGemMessageBox> chooser =
                 driver().waitFor<ChooseGemMessageBox>();
             driver().runFrames(10);
             const ItemList& offered = chooser->getUnidentifiedGrid()->getData();
             for (int index = 0; index < std::ssize(offered); ++index) {
                 if (offered[index]->typeId == ruby) {
                     driver().tap(chooser->getUnidentifiedGrid()->getCell(index));
                 }
             }
             driver().tap(chooser->getButtonOk());
             driver().tap(driver().waitFor<CompleteIdentifyMessageBox>()->getCloseBtn());
             driver().waitForRequest("CommitBagOps");
         },
         Place::Stage, "CommitBagOps"},
        {"a treasure opened in the bag",
         [] {
             BackpackDialog& bag = test::openBackpack(driver(), campHud());
             const int chest = test::slotWhere(
                 [](const ItemBase& item) { return ItemBase::isTreasure(item.typeId); });
             test::act(driver(), bag, chest, "open");
             driver().tap(driver().waitFor<TreasureMessageBox>(3)->getButtonOk());
             bag.toFadeOut();
             driver().waitForRequest("CommitBagOps");
         },
         Place::Camp, "CommitBagOps"},
        {"an order's status",
         [] {
             StoreManager::SharedManager()->purchaseByTypeID(3);
             driver().waitForRequest("OrderStatus");
         },
         Place::Stage, "OrderStatus"},
        {"a new name",
         [] {
             const ItemPtr tag = test::bag().findItemByType(kNameTag);
             if (!tag) throw std::runtime_error("no name tag in the bag");
             openDialog(engine::create<NameChangeDailog>(tag, nullptr));
             driver().waitUntil([] { return driver().waitFor<engine::EditBox>()->isEditing(); },
                                "the keyboard");
             driver().type("Aldwin\n");
             test::settleRequests(driver());
         },
         Place::Stage, "ModifyName"},
        {"a troop bought in a fight",
         [] {
             // The army's one and one bought; the purchase is reported as the battle starts.
             auto& fight = test::awaitPreparation<MapFightController>(driver());
             test::leaveTheHeroAlone(driver(), fight);
             player().getPlayInfoData()->setMoney(DragUIManager::unitCost(kBoughtTroop));
             const int column = fight.getValidGridCols(kBoughtTroop).front();
             dropTroop(fight, kBoughtTroop, column, 0);
             dropTroop(fight, kBoughtTroop, column, 1);
             test::startBattle(driver(), fight);
             driver().waitForRequest("PurchaseSoldierInBattle");
         },
         Place::MapFight, "PurchaseSoldierInBattle"},
        {"a lost fight fought on", fightOnForZeus, Place::MapFight, "RepeatBattle"},
        {"a boss of the rush chosen",
         [] {
             auto& fight = test::awaitPreparation<MapBossFightController>(driver());
             test::startBattle(driver(), fight);
             test::breakWall(driver(), fight.getEnemyArmy());
             driver().waitForRequest("ChooseBossInBossrush");
         },
         Place::BossRush, "ChooseBossInBossrush"},
        {"goods bought in the league's shop",
         [] {
             campHud().startLeagueArmy();
             auto& shop = test::waitForBox<LeagueShopDialog>(driver());
             test::settle(driver());
             ShopNormalItem* cell = shop.getGrid()->ItemAtIndex(0);
             if (!cell || !cell->getItem()) throw std::runtime_error("the shop is empty");
             driver().tap(cell);
             driver().tap(cell);
             driver().tapKey("purchase");
             test::confirm(driver());
             // In the camp the purchase waits in the commit queue for its batch.
             AsynchManager::Instance()->flush();
             driver().waitForRequest("CommitShopOps");
         },
         Place::Camp, "CommitShopOps"},
        // Last, because a recording deletes the account on the server.
        {"an account deleted",
         [] {
             openSettings([] {
                 driver().tapKey("account_manager");
                 driver().tapKey("delete_account");
                 driver().tap(driver().waitFor<MyMessageBox>()->getButtonOk());
             });
         }},
    };
    return all;
}

test::GameDriver* game = nullptr;
Json::Value loginReply;
/// The request that the input's body answers, if it answers only one.
std::string scripted;

test::GameDriver& driver() {
    return *game;
}

/// From the camp through the fights' chooser to a search that finds a known defence.
void enterFight() {
    game->network().reply("GetPVP", JsonUtil::parse(R"({"ack_code": 0, "enemy_id": 7,
        "enemy": {"name": "Mirela", "country": "fr", "summon_fid": 12},
        "result": {"win_money": 120, "win_medal": 6, "lose_medal": 3}})")
                                        .value());
    blackboard().putValue(MyProtocal::kCampPage, CampPage::kArmy);
    test::enterCamp(*game);
    campHud().showGoToWarDialog();
    game->tap(game->waitFor<GoToFightDialog>()->getNodeByName("pvp_node"));
    test::awaitPreparation<PvpFightController>(*game);
    game->network().forgetReply("GetPVP");
}

/// After a reply that logs the player out, the game takes no scene but the login scene until that
/// one runs, and the server has ended the login. A login scene that runs, and a login from the
/// test's side, bring both back; the new login's reply is the one to start over from.
void comeBackFromLogout() {
    SceneManager& scenes = *SceneManager::sharedManager();
    if (scenes.getRequestedSceneType() != SceneType::Login) return;

    game->show(engine::RefPtr<MyScene>(new test::StandInScene(SceneType::Login)).get());
    scenes.runScene(SceneType::Empty);
    loginReply = test::logInAgain(*game);
}

/// A loading that the input's end cut short (the login scene's tables and skeletons, a scene's
/// pictures and sheets) would go on reading ahead on threads of its own: they are stopped and
/// joined, for nothing of an input may outlive it, nor run beside the leak check that follows it.
/// LeakSanitizer finds a thread's frames by the thread's kernel id, and its books keep the ids of
/// threads long ended: once the kernel hands one of those ids to a new thread, which it does within
/// minutes on a busy machine, the new thread's frames are never scanned, and what it holds there
/// alone (a picture half deciphered) is reported as leaked.
void stopReadingAhead() {
    engine::TextureCache::instance().prefetch({});
    engine::prefetchPlistFiles({});
    SkeletonFactory::sharedManager()->dropPrefetched();
    ConfigsLoader::dropPrefetched();
}

/// Why the last `startOver` failed.
std::string whyNot;

/// Ends the last input's login as the login scene does: its requests, its answers and its
/// real-time link go, and the link's threads with them, so that nothing of one input reaches the
/// next or outlives it. The record of the calls into Java goes too: it grows by every frame's.
void logOut() {
    game->network().replyToOthers({});
    if (!scripted.empty()) game->network().forgetReply(std::exchange(scripted, {}));
    game->java().forgetCalls();
    comeBackFromLogout();
    // The stack of open dialogs that the back key closes is emptied by every switch of scenes in
    // the game; the empty scene is shown past the switches, and would leave the dialogs held.
    EscHelper::shareHelper()->reset();
    game->showEmptyScene();
    SceneManager::sharedManager()->releaseData();
    stopReadingAhead();

    // A link that was on its way has given up; its thread ends in a moment.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (PvPconnector::SharedManager()->isConnecting() &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (PvPconnector::SharedManager()->isConnecting() ||
        PvPconnector::SharedManager()->isConnected()) {
        std::fprintf(stderr, "The real-time link outlived its login.\n");
        std::abort();
    }
}

/// The login's reply for that place: a resumed fight is a run of fights under way, which the
/// server holds the stake of.
Json::Value loginFor(Place place) {
    Json::Value reply = loginReply;
    if (place == Place::ResumedFight) {
        reply["pvp"] = JsonUtil::parse(R"({"state": 1, "round": 1, "existing_money": 300,
            "existing_zeus": 2, "enemy_id": 7, "enemy": {"name": "Mirela", "summon_fid": 12},
            "result": {"win_money": 120, "win_medal": 6, "lose_medal": 3}})")
                           .value();
    }
    return reply;
}

/// From the camp through the fights' chooser to the round that the login brought back.
void resumeFight() {
    blackboard().putValue(MyProtocal::kCampPage, CampPage::kArmy);
    test::enterCamp(*game);
    campHud().showGoToWarDialog();
    game->tap(game->waitFor<GoToFightDialog>()->getNodeByName("pvp_node"));
    test::awaitPreparation<PvpFightController>(*game);
}

/// On the map with creeps, a fight against the first of them, with one troop of the kind that
/// the veteran buys.
void enterMapFight() {
    test::travelTo(*game, kFightMap);
    player().getArmyData()->armyUnits[kBoughtTroop] = 1;
    MapHelper::switch2FightAt(test::entity(MapItemType::creep).getID(), {});
    test::awaitPreparation<MapFightController>(*game);
}

/// On the boss rush's map, the fight against its first boss.
void enterBossRush() {
    test::travelTo(*game, MapHelper::kMapWorldBossTag);
    MapHelper::switch2FightAt(kFirstBossCamp, {});
    test::awaitPreparation<MapBossFightController>(*game);
}

/// From the login to that place; false if the game cannot get there.
bool goTo(Place place) {
    try {
        switch (place) {
            case Place::Stage: break;
            case Place::Camp: test::enterCamp(*game); break;
            case Place::Map: test::openMap(*game); break;
            case Place::Fight: enterFight(); break;
            case Place::ResumedFight: resumeFight(); break;
            case Place::MapFight: enterMapFight(); break;
            case Place::BossRush: enterBossRush(); break;
        }
    } catch (const std::runtime_error& error) {
        whyNot = error.what();
        return false;
    }
    return true;
}

/// The documents of the tables that a logout lets go of with their managers (the pets', the slot
/// machine's), each with its step. Every login loads all tables again; these are the ones that
/// change.
std::vector<std::pair<const ConfigsLoader::Step*, Json::Value>> releasedTables;

void reloadReleasedTables() {
    if (releasedTables.empty()) {
        for (const ConfigsLoader::Step& step : ConfigsLoader::hooks().steps) {
            if (step.file != &conf_pet && step.file != &conf_slots) continue;
            ConfigsLoader::loadFile(step.file->filePath(),
                                    releasedTables.emplace_back(&step, Json::Value()).second);
        }
    }
    for (const auto& [step, document] : releasedTables) step->receive(document);
}

/// Back to the veteran who has just logged in, with nothing on its way, in that place. False if the
/// game cannot get there.
bool startOver(Place place = Place::Stage) {
    logOut();
    reloadReleasedTables();
    player().initiate(loginFor(place));
    if (!goTo(place)) {
        // The server keeps what earlier inputs stored, and may then refuse what the old login's
        // reply leads to (the map's saves): a fresh login brings the two together again.
        logOut();
        loginReply = test::logInAgain(*game);
        logOut();
        reloadReleasedTables();
        player().initiate(loginFor(place));
        if (!goTo(place)) return false;
    }
    game->network().forgetRequests();
    return true;
}

void writeSeed(const std::string& folder, size_t handler, const Json::Value& reply) {
    static int seeds = 0;
    std::ofstream(folder + "/" + std::to_string(handler) + "_" + std::to_string(++seeds))
        << static_cast<char>(handler) << JsonUtil::toFastString(reply);
}

/// Seeds: the real server's replies to each handler's question, into the folder that
/// VH_FUZZ_RECORD names.
void recordReplies(const std::string& folder) {
    writeSeed(folder, 0, loginReply);
    writeSeed(folder, 1, loginReply);
    for (size_t index = 2; index < handlers().size(); ++index) {
        if (!startOver(handlers()[index].place)) {
            std::fprintf(stderr, "no seed for %s: %s\n", handlers()[index].what, whyNot.c_str());
            continue;
        }
        try {
            handlers()[index].ask();
        } catch (const std::runtime_error& error) {
            std::fprintf(stderr, "%s stopped: %s\n", handlers()[index].what, error.what());
        }
        game->runFrames(kFrames);
        std::string asked;
        for (const test::SentRequest& request : game->network().requests()) {
            if (request.reply.isObject()) writeSeed(folder, index, request.reply);
            asked += " " + request.name;
        }
        std::fprintf(stderr, "%zu, %s:%s\n", index, handlers()[index].what,
                     asked.empty() ? " nothing asked" : asked.c_str());
    }
}

/// The veteran, with `kAccount`, made the leader of the sample league, which takes members only
/// once the leader admits them, and has applicants.
Json::Value logInAsTheLeader() {
    test::logIn(*game, {.patch = kAccount});
    Json::Value league;
    league["1"]["need_admit"] = 1;
    for (const int applicant : kApplicants) league["1"]["admits"].append(applicant);
    league["1"]["members"]["1"]["title"] = 1;
    league["1"]["members"][std::to_string(player().getPlayerId())]["title"] = 2;
    game->server().world("leagues", league);
    return test::logInAgain(*game);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game = new test::GameDriver;
    // The driver's record of the sounds played would grow by every fight's, and nothing here
    // reads it.
    engine::AudioEngine::instance().setEffectObserver({});
    loginReply = logInAsTheLeader();
    if (const char* folder = std::getenv("VH_FUZZ_RECORD")) {
        recordReplies(folder);
        std::exit(0);
    }
    fuzz::muteLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [choice, text] = fuzz::choose(data, size);
    const std::optional<Json::Value> body = JsonUtil::parse(text);
    if (!body || body->type() != Json::objectValue) return 0;

    const Handler& handler = handlers()[choice % handlers().size()];
    if (!startOver(handler.place)) return 0;
    if (choice % handlers().size() == 1) {
        player().initiate(*body);
    } else {
        const auto answer = [reply = *body](const Json::Value&) { return reply; };
        if (handler.answers) {
            game->network().replyWith(scripted = handler.answers, answer);
        } else {
            game->network().replyToOthers(answer);
        }
        try {
            handler.ask();
        } catch (const std::runtime_error&) {
            // A step that the screen did not offer, such as a dialog that the body closed.
        }
    }
    game->runFrames(kFrames);
    logOut();
    return 0;
}

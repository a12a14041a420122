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

#include "core/my_protocal.h"
#include "core/net_params.h"
#include "core/realtime/pvp_connector.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/scene/director.h"
#include "engine/widgets/edit_box.h"
#include "fuzz/fuzz_support.h"
#include "game/battle_ui/pvp/mult_pvp_continue_dialog.h"
#include "game/camp/camp_stage.h"
#include "game/camp/fights/go_to_fight_dialog.h"
#include "game/camp/ground/camp_page.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/model/salary.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/fight/map_fights.h"
#include "game/fight/pvp/pvp_fight_controller.h"
#include "game/fight/pvp/search_pvp_or_mine.h"
#include "game/guide/model/tasks/daily_task_manager.h"
#include "game/guide/model/tasks/growth_task_manager.h"
#include "game/heroes/equipment/hero_viewer_helper.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/league/league_steps.h"
#include "game/league/model/league_assist_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/league/shop/league_shop_dialog.h"
#include "game/league/skills/league_spell_dialog.h"
#include "game/league/viewer/league_viewer_helper.h"
#include "game/map/model/card_data.h"
#include "game/map/model/healer_manager.h"
#include "game/map/model/map_data.h"
#include "game/player/login/login_load_scene.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/facebook_manager.h"
#include "game/player/model/last_pvp_info_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/player/settings/account_boxes.h"
#include "game/player/settings/new_settings_dialog.h"
#include "game/shop/model/goods/shop_purchases.h"
#include "game/shop/model/slots/slots_manager.h"
#include "game/social/model/friends/friends_data.h"
#include "game/social/model/mail/war_report_manager.h"
#include "support/game_driver.h"
#include "support/map_screen.h"
#include "support/player_login.h"
#include "support/scene_stand_ins.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/rect_text_button.h"
#include "util/json_util.h"

namespace {

using namespace vh;

/// How long a handler has to do its work, in frames: boxes, toasts and scenes may follow.
constexpr int kFrames = 20;

/// Where a question is asked. `Fight` is the first round of a fight with another player, while
/// its army is arranged.
enum class Place { Stage, Camp, Map, Fight };

struct Handler {
    const char* what;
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
    auto* offer = driver().waitFor<MultPVPContinueDialog>();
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
    game->showEmptyScene();
    SceneManager::sharedManager()->releaseData();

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

/// From the login to that place; false if the game cannot get there.
bool goTo(Place place) {
    try {
        switch (place) {
            case Place::Stage: break;
            case Place::Camp: test::enterCamp(*game); break;
            case Place::Map: test::openMap(*game); break;
            case Place::Fight: enterFight(); break;
        }
    } catch (const std::runtime_error& error) {
        whyNot = error.what();
        return false;
    }
    return true;
}

/// Back to the veteran who has just logged in, with nothing on its way, in that place. False if the
/// game cannot get there.
bool startOver(Place place = Place::Stage) {
    logOut();
    player().initiate(loginReply);
    if (!goTo(place)) {
        // The server keeps what earlier inputs stored, and may then refuse what the old login's
        // reply leads to (the map's saves): a fresh login brings the two together again.
        logOut();
        loginReply = test::logInAgain(*game);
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game = new test::GameDriver;
    loginReply = test::logIn(*game);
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

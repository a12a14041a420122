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
#include <vector>

#include "core/net_params.h"
#include "core/realtime/pvp_connector.h"
#include "core/scene/scene_manager.h"
#include "engine/scene/director.h"
#include "fuzz/fuzz_support.h"
#include "game/camp/camp_stage.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/model/salary.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/fight/pvp/search_pvp_or_mine.h"
#include "game/guide/model/tasks/daily_task_manager.h"
#include "game/guide/model/tasks/growth_task_manager.h"
#include "game/heroes/equipment/hero_viewer_helper.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/league/model/league_assist_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/map/model/card_data.h"
#include "game/map/model/healer_manager.h"
#include "game/map/model/map_data.h"
#include "game/player/login/login_load_scene.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/facebook_manager.h"
#include "game/player/model/last_pvp_info_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/shop/model/goods/shop_purchases.h"
#include "game/shop/model/slots/slots_manager.h"
#include "game/social/model/friends/friends_data.h"
#include "game/social/model/mail/war_report_manager.h"
#include "support/game_driver.h"
#include "support/map_screen.h"
#include "support/player_login.h"
#include "support/scene_stand_ins.h"
#include "util/json_util.h"

namespace {

using namespace vh;

/// How long a handler has to do its work, in frames: boxes, toasts and scenes may follow.
constexpr int kFrames = 20;

/// Where a question is asked.
enum class Place { Stage, Camp, Map };

struct Handler {
    const char* what;
    std::function<void()> ask;
    Place place = Place::Stage;
};

CampUI& campHud() {
    return *CampUI::current();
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
    };
    return all;
}

test::GameDriver* game = nullptr;
Json::Value loginReply;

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
/// next or outlives it.
void logOut() {
    game->network().replyToOthers({});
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

/// Back to the veteran who has just logged in, with nothing on its way, in that place. False if the
/// game cannot get there.
bool startOver(Place place = Place::Stage) {
    logOut();
    player().initiate(loginReply);
    try {
        switch (place) {
            case Place::Stage: break;
            case Place::Camp: test::enterCamp(*game); break;
            case Place::Map: test::openMap(*game); break;
        }
    } catch (const std::runtime_error& error) {
        whyNot = error.what();
        return false;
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
        handlers()[index].ask();
        game->runFrames(kFrames);
        for (const test::SentRequest& request : game->network().requests()) {
            if (request.reply.isObject()) writeSeed(folder, index, request.reply);
        }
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
        game->network().replyToOthers([reply = *body](const Json::Value&) { return reply; });
        handler.ask();
    }
    game->runFrames(kFrames);
    logOut();
    return 0;
}

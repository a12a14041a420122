// A reply of the game server, handed to one of the game's reply handlers: the first byte chooses
// which, and the rest is the body. The game has logged in once, from the real local server, and
// each input starts again from that login's reply, so that an input does the same alone.

#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

#include "core/net/asynch_manager.h"
#include "core/net/http_manager.h"
#include "engine/scene/director.h"
#include "fuzz/fuzz_support.h"
#include "game/guide/model/tasks/daily_task_manager.h"
#include "game/guide/model/tasks/growth_task_manager.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/map/model/card_data.h"
#include "game/map/model/healer_manager.h"
#include "game/player/login/login_load_scene.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/last_pvp_info_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/shop/model/slots/slots_manager.h"
#include "game/social/model/friends/friends_data.h"
#include "support/game_driver.h"
#include "support/player_login.h"
#include "util/json_util.h"

namespace {

using namespace vh;

/// How long a handler has to do its work, in frames: boxes, toasts and scenes may follow.
constexpr int kFrames = 20;

struct Handler {
    const char* what;
    std::function<void()> ask;
};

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
    };
    return all;
}

test::GameDriver* game = nullptr;
Json::Value loginReply;

/// Back to the veteran who has just logged in, with nothing on its way.
void startOver() {
    HttpManager::sharedHttpManager()->clearData();
    AsynchManager::Instance()->release();
    game->network().replyToOthers({});
    game->showEmptyScene();
    player().initiate(loginReply);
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
        startOver();
        game->network().forgetRequests();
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

    startOver();
    const Handler& handler = handlers()[choice % handlers().size()];
    if (choice % handlers().size() == 1) {
        player().initiate(*body);
    } else {
        game->network().replyToOthers([&](const Json::Value&) { return *body; });
        handler.ask();
    }
    game->runFrames(kFrames);
    return 0;
}

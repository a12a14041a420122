/*
 * Logs a player in by sending the requests directly, then fills the model from the reply. Changes
 * to the account go to the server first and a second login fetches them, so the model starts from
 * what the server holds; only `editReply` makes the two differ. Each exchange runs until nothing
 * is awaited, which lets the code read like plain sequential calls.
 */
#include "support/player_login.h"

#include "assets/loading/configs_loader.h"
#include "assets/loading/resource_loader.h"
#include "core/login_state.h"
#include "core/net/asynch_manager.h"
#include "core/net/http_manager.h"
#include "core/net/request.h"
#include "core/scene/scene_manager.h"
#include "game/guide/model/guide_slot.h"
#include "game/player/login/account_login.h"
#include "game/player/model/data_manager.h"
#include "support/local_server.h"

namespace vh::test {
namespace {

// The reply is looked up by the request's own code, and the latest wins, so a repeated login gets
// its new answer.
Json::Value ask(GameDriver& game, const Request& request) {
    request.send();
    settleRequests(game);
    return game.network().last(request.body()["req_code"].asString()).reply;
}

Json::Value askForAccount(GameDriver& game, const std::string& device) {
    const Json::Value reply = ask(game, Request::anonymous("AccountLogin")
                                            .set("device_id", device)
                                            .tag(HttpManager::c2s_login_msg_tag2));
    player().setSessionID(JsonUtil::getString(reply, "session_id"));
    return reply;
}

void fillModel(GameDriver& game, const Json::Value& reply) {
    // The tables must be in place before the model is filled. Whatever filling it sends is
    // answered first and then forgotten, so that a test sees only its own requests.
    ConfigsLoader::load();
    ResourceLoader::sharedLoader()->loadGroup("common");
    player().initiate(reply);
    settleRequests(game);
    game.network().forgetRequests();
}

/// What the stored client state says once every lesson is done.
Json::Value taughtEverything() {
    // Lists the slots from 3 up to the last: a count of 6 would give 3, 4 and 5.
    Json::Value slots(Json::arrayValue);
    for (int slot = 3; slot < kGuideSlotCount; ++slot) slots.append(slot);
    Json::Value account;
    account["save"]["guideVersion"] = 4;
    account["save"]["guideTrigger"] = slots;
    return account;
}

}  // namespace

Json::Value logIn(GameDriver& game, const LoginOptions& options) {
    game.startServer(options.account);
    game.showEmptyScene();

    // The game's own, so that a login of the game itself finds the same account.
    const std::string device = getDeviceID();

    Json::Value reply = askForAccount(game, device);
    const int playerId = JsonUtil::getInt(reply, "player_id");
    // A new account has no hero yet, so the reply that creates one takes the place of the login's.
    if (options.account == "new") {
        reply = ask(game, Request("CreateHero", {{"player_id", playerId},
                                                 {"create_hero_id", options.heroId},
                                                 {"name", "Brenna"}})
                              .tag(HttpManager::c2s_login_msg_tag3));
    }
    if (options.account == "new" && !options.withLessons) {
        game.server().patchAccount(playerId, taughtEverything());
    }
    // Applied after the finished lessons, so a test's own patch has the last word on a member that
    // both set.
    if (!options.patch.empty()) {
        game.server().patchAccount(playerId, JsonUtil::parse(options.patch).value());
    }
    // The reply in hand is older than the patches, so log in again if there were any. An unpatched
    // veteran keeps the first reply, and an unpatched new player with lessons keeps the one from
    // creating the hero.
    if (!options.patch.empty() || (options.account == "new" && !options.withLessons)) {
        reply = askForAccount(game, device);
    }
    if (options.editReply) options.editReply(reply);

    fillModel(game, reply);
    return reply;
}

Json::Value logInAgain(GameDriver& game, const std::string& device) {
    // Queued changes have to go out before the game's data is released below.
    settleRequests(game);
    game.showEmptyScene();
    SceneManager::sharedManager()->releaseData();

    const Json::Value reply = askForAccount(game, device.empty() ? getDeviceID() : device);
    fillModel(game, reply);
    return reply;
}

void settleRequests(GameDriver& game) {
    // Flush first: with changes still queued and no request under way, the wait could end at once.
    AsynchManager::Instance()->flush();
    game.waitUntil([] { return !HttpManager::sharedHttpManager()->isWaitMSG(); }, "the replies");
}

void finishDailyTasks(GameDriver& game, int count) {
    Json::Value day = game.server().account(player().getPlayerId())["daily_tasks"];
    // `count` must not exceed the number of tasks, since indexing past the end of a JSON array
    // adds entries to it.
    for (int i = 0; i < count; ++i) day["tasks"][i]["progress"] = day["tasks"][i]["total"];
    game.server().patchAccount(player().getPlayerId(), JsonUtil::object({{"daily_tasks", day}}));
}

}  // namespace vh::test

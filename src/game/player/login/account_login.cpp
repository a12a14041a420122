/*
 * Builds the login request and applies the server's answer to the player's data. Purchases saved
 * on the device travel with the request and are erased only when a reply is accepted, so after a
 * failed attempt they are sent again. The answer may also redirect to another server, and it
 * brings the session and the server type. An account without a hero gets its sheet loaded right
 * here. Later, the publisher is told of the entry with the server type that was stored from the
 * reply.
 */
#include "game/player/login/account_login.h"

#include "core/app_config.h"
#include "core/login_state.h"
#include "core/net/http_config.h"
#include "core/net/http_manager.h"
#include "core/services/brisven.h"
#include "core/services/login_type.h"
#include "core/services/parse_helper.h"
#include "engine/scene/director.h"
#include "engine/services/user_defaults.h"
#include "game/player/login/resource_update.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/store/store_helper.h"
#include "platform/java/java_bridge.h"

namespace vh {

using engine::UserDefaults;

namespace {

constexpr int kAndroidPlatform = 2;
constexpr int kGooglePlayProvider = 1;
constexpr int kPlayOnAnotherServer = 110;

/// As the publisher numbers them.
enum class ServerKind { Unknown = 0, Debug = 99, Review = 100, Release = 101 };

// Names the account in two ways, by the device and by the publisher's token and play id.
Json::Value socialIds() {
    return JsonUtil::array(JsonUtil::object({{"type", LoginType::None}, {"id", getDeviceID()}}),
                           JsonUtil::object({{"type", LoginType::Publisher},
                                             {"token", Brisven::getGameToken()},
                                             {"playid", Brisven::getPlayId()}}));
}

/// Null when there are none.
Json::Value pendingPurchases() {
    const Json::Value legacy =
        JsonUtil::GetJsonFromString(UserDefaults::instance().getString("purchaseJson"));

    // Starts as null, and the first append turns it into an array. That is why an empty list
    // yields null and not [].
    Json::Value purchases;
    for (const Json::Value& each : JsonUtil::elements(legacy)) {
        purchases.append(
            JsonUtil::object({{"player_id", JsonUtil::member(each, "purchasePlayerID")},
                              {"receipt", JsonUtil::member(each, "purchaseTypeReceipite")},
                              {"giftpack_id", JsonUtil::member(each, "giftpack_kind")},
                              {"giftpack_data", JsonUtil::member(each, "gitfpackData")},
                              {"provider", kGooglePlayProvider}}));
    }
    StoreHelper::setPurchaseInfoWhenLogin(purchases);
    return purchases;
}

void settlePendingPurchases() {
    // Comes before the saved keys are reset.
    StoreHelper::restorePurchaseSuccessWhenLogin();

    UserDefaults& defaults = UserDefaults::instance();
    defaults.setString("purchaseJson", "");
    defaults.setInt("purchaseTypeID", -1);
    defaults.setString("purchaseTypeReceipite", "");
    defaults.setInt("promotion", 0);
    defaults.setString("giftpack_kind", "");
    defaults.setInt("gitfpackData", -1);
    // Writes the reset out at once. If the app ended with the old values still on disk, the next
    // login would send the same purchases again.
    defaults.flush();
}

void followRedirection(const Reply& reply) {
    const auto host = reply.get<std::string>("ip");
    // A reply without a host leaves the server address as it is.
    if (host.empty()) return;

    HttpConfig::sharedHttpConfig()->setChangeServerAddr(true, host,
                                                        JsonUtil::getInt(reply, "port", 1));
}

// Sets all three flags from one word, so at most one is true. An unknown word clears them all, and
// serverKind then gives Unknown.
void readServerType(const std::string& type) {
    player().setIsReviewServer(type == "review");
    player().setIsDebugServer(type == "test");
    player().setIsReleaseServer(type == "release");
}

/// The tutorial needs the account sheet, but the rest of the model waits for the hero.
void welcomeNewPlayer(const Json::Value& playerInfo) {
    PlayInfoData& info = *player().getPlayInfoData();
    info.fromJson(playerInfo);
    // The boss and reward flags are for accounts whose sheet already shows a Facebook reward. They
    // are set together and uploaded once.
    if (info.getFacebookReward() <= 0) return;

    LocalServer& saved = *LocalServer::Instance();
    saved.setBoss1(true);
    saved.setBoss2(true);
    saved.setBoss3(true);
    saved.setFacebookReward(true);
    saved.upload(true);
}

void storePushProperties(const Json::Value& properties) {
    // The type of each value picks the store: a number such as 3 goes in as an integer, "abc" as a
    // string, and a nested object is left out.
    for (const std::string& name : JsonUtil::memberNames(properties)) {
        const Json::Value& value = properties[name];
        if (JsonUtil::isInt(value)) ParseHelper::putParseInt(name, JsonUtil::asInt(value));
        if (value.isString()) ParseHelper::putParseString(name, value.asString());
    }
}

// A reply with "review" ends up here as 100, and "test" as 99.
ServerKind serverKind() {
    if (player().getIsDebugServer()) return ServerKind::Debug;
    if (player().getIsReviewServer()) return ServerKind::Review;
    return player().getIsReleaseServer() ? ServerKind::Release : ServerKind::Unknown;
}

}  // namespace

// getDeviceID returns the same value, so the request carries it as device_id, as mac and as the
// first social id.
std::string getMAC() {
    return tryCallJava<std::string>(kJavaHelperClass, "getMacAddress")
        .value_or("12345678-1234-1234-1212-121212121212");
}

// Building the request has a side effect: pendingPurchases also hands the list to StoreHelper.
Request makeAccountLoginRequest() {
    const engine::Size frame = engine::Director::get().getFrameSize();

    return Request::anonymous("AccountLogin")
        .set("device_id", getDeviceID())
        .set("app_version", appConfig().version)
        .set("platform", kAndroidPlatform)
        .set("os_version", ParseHelper::getSystemVersion())
        .set("device_type", HString::format("Android_%dx%d", static_cast<int>(frame.width),
                                            static_cast<int>(frame.height)))
        .set("channel_info", getChannel())
        .set("region", ParseHelper::getLanguage() + "_" + ParseHelper::getCountry())
        .set("mac", getMAC())
        .set("brisven_need_platform", kAndroidPlatform)
        .set("player_id", LoginState::kNoPlayer)
        .set("social_id", socialIds())
        .set("res_timestamp", ResourceUpdate::readTimestamps())
        .set("purchase", pendingPurchases())
        .tag(HttpManager::c2s_login_msg_tag2);
}

bool replyHasHero(const Reply& reply) {
    // Hero id 0 is the undead, so absence has to be told by -1. A hero with id 0 counts, and a
    // reply without the field does not.
    return JsonUtil::getInt(reply["hero"], "hero_id", -1) != -1;
}

void acceptAccountLogin(const Reply& reply) {
    settlePendingPurchases();
    // A redirection does not end the work. The session and the rest of the reply are still taken.
    if (reply.code() == kPlayOnAnotherServer) followRedirection(reply);

    player().setSessionID(reply.get<std::string>("session_id"));
    // Without this field the flags keep their former values.
    if (reply.has("server_type")) readServerType(reply.get<std::string>("server_type"));

    if (!replyHasHero(reply)) welcomeNewPlayer(reply["player_info"]);
    // Written in both cases, so a stale true is replaced when the account has no hero.
    UserDefaults::instance().setBool(kExistingUserKey, replyHasHero(reply));

    if (reply.has("binding_list")) player().loadBindList(reply["binding_list"]);
    storePushProperties(reply["push_props"]);
}

void reportEntryToPublisher() {
    if (player().getHeroId() < 0) return;

    Brisven::loadingSuccess(player().getPlayerId(), player().getUserName(),
                            static_cast<int>(serverKind()), "dorva", player().getLevel(), 0);
}

}  // namespace vh

// The platform accounts, and the requests that belong to no screen.

#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/scene/scene_manager.h"
#include "core/services/amazon_manager.h"
#include "core/services/login_type.h"
#include "engine/base/scheduler.h"
#include "engine/services/user_defaults.h"
#include "game/guide/model/achievement_manager.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/facebook_manager.h"
#include "game/player/model/play_info_data.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"

namespace vh {
namespace {

// Limits the overlay only. When a login counts as given up is decided by the platform managers,
// through their own loginTimeOut().
constexpr int kPlatformLoginTimeout = 100;
// Sent to the server as the account's "type" and used as the key in bindList, so both must keep
// the same number.
constexpr int kGameCenterSocialType = 1;

// The answers to "AccountBind". s2c_sendAPPID() accepts the first two and drops the third like any
// other code.
enum class BindCode { Bound = 25, AlreadyBound = 10, BoundToAnother = 26 };

void returnToLogin() {
    SceneManager::sharedManager()->runScene(SceneType::Login);
}

/// Returns whether the login is still to be waited for.
bool pollLogin(LoginType type, bool succeeded, bool givenUp) {
    // Success is looked at first: if a manager reports both success and a timeout, the login
    // counts as successful.
    if (!succeeded && !givenUp) return true;

    hideWaitOverlay();
    if (succeeded) {
        // Stored before the scene changes, so that the login scene finds the new type. After a
        // failure neither happens, and the player stays where he is with the overlay gone.
        setLastLoginType(type);
        returnToLogin();
    }
    return false;
}

}  // namespace

// Called by update() each frame. The login calls bring back no result, so the outcome is read from
// the managers' state. A flag drops to false with the first outcome, which is therefore handled
// once, and the two platforms are waited for independently.
void DataManager::pollPlatformLogins() {
    if (facebookLoginWaiting_) {
        const FacebookManager& facebook = *FacebookManager::SharedManager();
        facebookLoginWaiting_ = pollLogin(LoginType::Facebook, facebook.loginSucess(),
                                          facebook.loginTimeOut() || facebook.loginFailed());
    }
    if (amazonLoginWaiting_) {
        const AmazonManager& amazon = *AmazonManager::SharedManager();
        amazonLoginWaiting_ = pollLogin(LoginType::Amazon, amazon.loginSuccess(),
                                        amazon.loginFailed() || amazon.loginTimeOut());
    }
}

void DataManager::loadBindList(const Json::Value& list) {
    // The list replaces the old one. If a type occurs twice in it, the later account wins.
    bindList.clear();
    for (const Json::Value& account : JsonUtil::elements(list)) {
        bindList[JsonUtil::getInt(account, "type")] = JsonUtil::getString(account, "id");
    }
}

void DataManager::loginFacebook() {
    FacebookManager::SharedManager()->login();
    // From here on pollPlatformLogins() watches for the outcome and takes the overlay down.
    facebookLoginWaiting_ = true;
    showWaitOverlay(kPlatformLoginTimeout);
}

void DataManager::quitFacebook() {
    FacebookManager::SharedManager()->logout();
    returnToLogin();
}

void DataManager::loginAmazon() {
    AmazonManager::SharedManager()->login();
    amazonLoginWaiting_ = true;
    showWaitOverlay(kPlatformLoginTimeout);
}

void DataManager::quitAmazon() {
    AmazonManager::SharedManager()->logout();
    returnToLogin();
}

void DataManager::mumayiLogout() {
    returnToLogin();
}

void DataManager::asdkLogout() {
    returnToLogin();
}

void DataManager::questLoginGameCenter() {
    if (gameCenterAvailable && gameCenterEnabled_) {
        engine::UserDefaults::instance().setString("gc_id", "");
    }
}

// The id is taken by value, which matters because s2c_sendAPPID() passes gameCenterPlayerID_
// itself: the move is then made from a copy and not from the member into itself.
void DataManager::setgameCenterPlayerID(std::string id) {
    gameCenterSignedIn = true;
    AchievementManager::getInstance()->reportProgress();
    gameCenterPlayerID_ = std::move(id);
}

void DataManager::c2s_sendAppID() {
    const Json::Value account =
        JsonUtil::object({{"type", kGameCenterSocialType}, {"id", gameCenterPlayerID_}});
    // The server expects a list of accounts, so the single one is wrapped in an array.
    Request("AccountBind", {{"social_id", JsonUtil::array(account)}})
        .tag("c2s_sendAppID")
        .send({this, &DataManager::s2c_sendAPPID});
}

void DataManager::s2c_sendAPPID(const Reply& reply) {
    const auto code = reply.code<BindCode>();
    // An account that was bound before is as good as one bound now, so 25 and 10 both go on. With
    // 26 the bindList stays as it was.
    if (code != BindCode::Bound && code != BindCode::AlreadyBound) return;

    bindList[kGameCenterSocialType] = gameCenterPlayerID_;
    setgameCenterPlayerID(gameCenterPlayerID_);
}

void DataManager::updatePlayerCountry(const std::string& country) {
    Request("UpdateCountry", {{NetParams::kCountry, country}}).send();
}

void DataManager::c2s_exchangeZeus(int grade) {
    Request("ExchangeZeus", {{"ad_grade", grade}})
        .tag("c2s_exchangeZeus")
        .send({this, &DataManager::s2c_exchangeZeus});
}

void DataManager::s2c_exchangeZeus(const Reply& reply) {
    if (reply.code() != 0) return;

    // The server credits the exchange itself, so its total stands: no purse.
    getPlayInfoData()->setZeus(JsonUtil::getInt(reply, "player_zeus", getZeus()));
    // Posted after the new total is set, so that listeners read the changed amount. A reply
    // without "player_zeus" keeps the present one.
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    Toast::showNotice(tr("get_reward_zeus"));
}

void DataManager::c2s_syncAdsBoxData(int refreshTime) {
    // With a player id below 1 nothing is sent.
    if (getPlayerId() >= 1) Request("RefreshAdsbox", {{"refresh_time", refreshTime}}).send();
}

// Resets the box, tells the server the time of it and arms the timer that calls this method again,
// so the cycle keeps itself going until releaseData() cancels it.
void DataManager::resetAdsBoxData() {
    PlayInfoData& info = *getPlayInfoData();
    info.resetAdsBoxData();
    c2s_syncAdsBoxData(getServerTime());

    // Has to come before the remaining time is asked for, which would otherwise still belong to
    // the previous refresh.
    info.calcRefreshTime();
    delayResetAdsBoxData(info.getAdsRedmainToRefreshTime());
}

void DataManager::delayResetAdsBoxData(int seconds) {
    // Uses the same name as the unschedule() in releaseData(), which is how the logout finds this
    // timer.
    engine::Scheduler::get().scheduleOnce(this, kAdsBoxTimer, {this, &DataManager::resetAdsBoxData},
                                          static_cast<float>(seconds));
}

}  // namespace vh

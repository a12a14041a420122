/*
 * Passes logins, shares and likes to the Android shell and keeps the state between its answers. A
 * regular update times the login and opens the greeting once its scene runs. For a like, a pending
 * check is armed first, the return to the foreground asks the shell, and onLikeFinished claims the
 * reward. As loginSucess returns false, getFBName gives an empty string and everyDayLogin returns
 * at once.
 */
#include "game/player/model/facebook_manager.h"

#include "assets/strings/localized_string.h"
#include "core/app_config.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/services/brisven.h"
#include "core/services/facebook_android.h"
#include "core/services/login_type.h"
#include "engine/base/scheduler.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/services/user_defaults.h"
#include "game/map/model/map_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "util/log.h"
#include "util/math_utils.h"
#include "util/time_util.h"

namespace vh {
namespace {

constexpr const char* kLastShareKey = "facebook_everyday";
constexpr const char* kShareText = "wonderfull game!";
constexpr float kDailyShareChance = 0.3f;

// The numbers are the shell's own login states, cast straight from its integer, so they must stay
// in step with it. Other states match neither name.
enum class ShellLogin { Failed = 2, Running = 3 };

ShellLogin shellLogin() {
    return ShellLogin(FacebookAndroid::getLoginState());
}

bool drawDailyShare() {
    const double now = getCurrentTimeInSec();
    const double lastShare = engine::UserDefaults::instance().getDouble(kLastShareKey, now);
    // A full day must have passed since the stored share before the chance is drawn at all. With
    // no stored time the default is now, which makes the gap 0.
    return now - lastShare >= kSecondsPerDay && MathUtils::random_0_1() < kDailyShareChance;
}

}  // namespace

FacebookManager* FacebookManager::SharedManager() {
    static FacebookManager manager;
    return &manager;
}

// The daily draw is made once, when the shared instance is first used, and its result stands until
// a greeting or a share uses it up.
FacebookManager::FacebookManager() : dailyShareDue_(drawDailyShare()) {
    engine::Scheduler::get().scheduleUpdate(this);
}

void FacebookManager::update(float dt) {
    // Time adds up only while the shell reports a running login; afterwards the sum stays as it is
    // until the next login resets it.
    if (shellLogin() == ShellLogin::Running) loginWait_ += dt;

    // The reference is weak, so a scene destroyed before it runs simply brings no greeting.
    // Resetting it first makes the box appear once and not at every update.
    if (greetingScene_ && greetingScene_ == engine::Director::get().getRunningScene()) {
        greetingScene_.reset();
        showGreeting();
    }
}

void FacebookManager::login() {
    // Without this reset, the wait of an earlier attempt would count towards loginTimeOut.
    loginWait_ = 0;
    FacebookAndroid::fb_login();
}

void FacebookManager::logout() {
    FacebookAndroid::fb_logout();
    setLastLoginType(LoginType::LoggedOut);
}

bool FacebookManager::loginFailed() const {
    return shellLogin() == ShellLogin::Failed;
}

bool FacebookManager::loginTimeOut() const {
    return loginWait_ >= static_cast<float>(appConfig().heartBeatGap);
}

std::string FacebookManager::getFBID() const {
    return FacebookAndroid::getFBID();
}

std::string FacebookManager::getFBName() const {
    return loginSucess() ? FacebookAndroid::getFBName() : "";
}

bool FacebookManager::havaFBLoginReward() const {
    return player().getPlayInfoData()->getFacebookReward() > 0;
}

void FacebookManager::firstLoginEnterGame(engine::Scene* scene, Callback<void()> continuation) {
    // The greeting ends with a share of its own, so the daily one is dropped. Zeroing the reward
    // below makes havaFBLoginReward answer false from here on.
    dailyShareDue_ = false;
    greetingScene_ = scene;
    continuation_ = std::move(continuation);
    player().getPlayInfoData()->setFacebookReward(0);
}

void FacebookManager::showGreeting() {
    MyMessageBox::showMessage(tr("facebook_getGem_title"), tr("facebook_getGem_content"),
                              {this, &FacebookManager::firstGetZeusBack});
}

void FacebookManager::firstGetZeusBack() {
    // The continuation is emptied before it is called, so it runs once and may itself set up a new
    // one.
    std::exchange(continuation_, nullptr)();
    FacebookAndroid::fb_share(kShareText);
}

void FacebookManager::everyDayLogin() {
    if (!loginSucess() || !dailyShareDue_) return;

    // The flag and the time are stored before the share opens, so the day counts as used whatever
    // the player does with it.
    dailyShareDue_ = false;
    engine::UserDefaults::instance().setDouble(kLastShareKey, getCurrentTimeInSec());
    FacebookAndroid::fb_share(kShareText);
}

void FacebookManager::fb_share_speedup() {
    Brisven::facebookShare();
}

void FacebookManager::setLikeReward(int zeus, bool rewarded) {
    likeReward_ = zeus;
    likeRewarded_ = rewarded;
}

void FacebookManager::like() {
    FacebookAndroid::fb_like();
}

void FacebookManager::appEnterForeground() {
    // Nothing is asked once the reward has been given, and an armed check is used up by a single
    // return.
    if (likeRewarded_ || !likeCheckPending_) return;

    likeCheckPending_ = false;
    FacebookAndroid::fb_testLike();
}

void FacebookManager::onLikeFinished(bool liked) {
    logInfo("onLikeFinished result = %s", liked ? "true" : "false");
    if (liked) claimFacebookLikeReward();
    // The overlay goes away for either answer; a refusal merely skips the claim.
    hideWaitOverlay();
}

void FacebookManager::claimFacebookLikeReward() {
    if (likeRewarded_) return;

    MapData::instance().sync();
    Purse().gainZeus(likeReward_).store();
    Request("AddFacebookLike")
        .with(addTotals)
        .send({this, &FacebookManager::s2c_claimFacebookLikeReward});
    // Set without waiting for the reply, so a second positive answer meanwhile stops at the guard
    // above and is not credited again.
    likeRewarded_ = true;

    EventUtil::postEvent(MyProtocal::Msg_SyncData);
}

void FacebookManager::s2c_claimFacebookLikeReward() {
    likeRewarded_ = true;
}

void FacebookManager::logEvent(const std::string& name) {
    FacebookAndroid::fb_logEvent(name);
}

void FacebookManager::logPurchase(float amount, const std::string& text) {
    FacebookAndroid::fb_logPurchase(amount, text);
}

}  // namespace vh

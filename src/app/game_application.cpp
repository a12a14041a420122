/*
 * Turns the platform's lifecycle calls into work for the engine, the features and the login state.
 * Going to the background stores the time and sets inBackground_; coming back reads both, lets the
 * features catch up on the seconds in between and, for a logged-in player, moves the server time
 * on or returns to the login.
 */
#include "app/game_application.h"

#include "app/local_notification.h"
#include "app/wiring.h"
#include "core/login_state.h"
#include "core/net/request.h"
#include "core/scene/scene_manager.h"
#include "core/services/parse_helper.h"
#include "engine/scene/director.h"
#include "engine/services/user_defaults.h"
#include "util/time_util.h"

namespace vh {

using engine::Director;
using engine::UserDefaults;

namespace {

constexpr const char* kPauseTimeKey = "pause_time";

}  // namespace

GameApplication& GameApplication::instance() {
    static GameApplication application;
    return application;
}

bool GameApplication::applicationDidFinishLaunching() {
    app::launch();
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    SceneManager::sharedManager()->setReturnedFromBackground(true);
    Director::get().stopAnimation();
    app::suspendFeatures();
    inBackground_ = true;

    UserDefaults::instance().setInt(kPauseTimeKey, getCurrentTimeInSec());
    if (LoginState::instance().isLoggedIn()) pushNotification();
}

void GameApplication::applicationWillEnterForeground() {
    Director::get().startAnimation();
    app::resumeFeatures();

    const int elapsed = getCurrentTimeInSec() - UserDefaults::instance().getInt(kPauseTimeKey);
    const bool wasAway = inBackground_;
    if (wasAway) app::catchUp(elapsed);
    cancelAndroidNotification();
    app::markBackInFront();

    LoginState& login = LoginState::instance();
    if (!login.isLoggedIn()) return;

    // A resume that follows no pause would count an old pause time all over again.
    inBackground_ = false;
    if (!wasAway || !Director::get().getRunningScene()) return;

    login.catchUpServerTime(elapsed);
    // The limit itself still counts as short: paused at 1000, a return at 1300 goes on playing,
    // and one at 1301 leads to the login.
    if (elapsed > kLongestPauseSeconds) SceneManager::sharedManager()->runScene(SceneType::Login);
}

void GameApplication::becomeActive() {
    LoginState::instance().setBecomeActive();
}

void GameApplication::pushNotification() {
    // The default is true, so a player who has never touched the setting gets the notification.
    if (!UserDefaults::instance().getBool(ParseHelper::kEnabledKey, true)) return;
    pushAndroidNotification(app::pendingWaits());
}

void GameApplication::c2s_homeLeave() {
    Request("Logout").send();
}

}  // namespace vh

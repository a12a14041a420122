/*
 * Reaches the shell's Google Play services for achievements, leaderboards and sign-in. Reports and
 * displays use tryCallJava, so a missing Java method costs a log line and nothing more. gpg_login
 * starts a sign-in and a timer on the running scene that adds up signInWait, while callers poll
 * for success, failure or the time-out. The player id is copied into the user defaults so that it
 * can be read when not signed in.
 */
#include "core/services/google_play.h"

#include "core/services/login_type.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/services/user_defaults.h"
#include "platform/java/java_bridge.h"
#include "util/log.h"

namespace vh {
namespace {

constexpr const char* kAchievementClass = "com/brenvolta/vh/Achievement";
constexpr const char* kLeaderboardClass = "com/brenvolta/vh/Leaderboard";

constexpr const char* kPlayerIdKey = "google_play_id";
constexpr const char* kNoPlayerId = "-1";
constexpr const char* kSignInTimer = "google_play_sign_in";
constexpr double kSignInSeconds = 40;

// The numbers are passed to Java as they stand, so they have to agree with what the Leaderboard
// class there expects.
enum class Leaderboard { Person = 0, League = 1 };
enum class SignInState { SignedIn = 1, Failed = 2 };

double signInWait = 0;

SignInState signInState() {
    // Java's number is cast unchecked. One other than 1 or 2 equals neither enumerator, so the
    // sign-in counts as neither done nor failed and a polling caller goes on waiting.
    return SignInState(callJava<int>(kJavaMainClass, "getGooglePlayLoginState"));
}

void JNIGooglePlayReportAchievement(const std::string& id, float progress) {
    if (!tryCallJava(kAchievementClass, "reportAchievement", id, progress)) {
        logInfo("not find Achievement");
    }
}

void JNIGooglePlayShowAchievement() {
    if (!tryCallJava(kAchievementClass, "show")) logInfo("not find Achievement");
}

void JNIGooglePlayReportLeaderboard(int score, Leaderboard board) {
    if (!tryCallJava(kLeaderboardClass, "reportLeaderboard", score, int(board))) {
        logInfo("not find leaderboard");
    }
}

void JNIGooglePlayShowLeaderboard() {
    if (!tryCallJava(kLeaderboardClass, "show")) logInfo("not find Leaderboard");
}

void JNIGoogleLogEvent(const std::string& text) {
    if (!tryCallJava(kJavaMainClass, "googleLogEvent", text)) logInfo("not find googleLogEvent");
}

}  // namespace

void GooglePlay::reportAchievement(const std::string& id, float progress) {
    JNIGooglePlayReportAchievement(id, progress);
}

void GooglePlay::showAchievement() {
    JNIGooglePlayShowAchievement();
}

void GooglePlay::reportLeaderBoardPerson(int score) {
    if (score > 0) JNIGooglePlayReportLeaderboard(score, Leaderboard::Person);
}

void GooglePlay::reportLeaderBoardLeague(int score) {
    if (score > 0) JNIGooglePlayReportLeaderboard(score, Leaderboard::League);
}

void GooglePlay::showLeaderboard() {
    JNIGooglePlayShowLeaderboard();
}

void GooglePlay::logEvent(const std::string& text) {
    JNIGoogleLogEvent(text);
}

void GooglePlay::gpg_login() {
    callJava(kJavaMainClass, "signInGooglePlayGame");

    if (engine::Scene* scene = engine::Director::get().getRunningScene()) {
        scene->schedule(kSignInTimer, &GooglePlay::schedule_checkIsLogin);
    }
    // Counts from zero again, so a new attempt after a time-out gets its full 40 seconds.
    signInWait = 0;
}

bool GooglePlay::gpg_islogin() {
    return signInState() == SignInState::SignedIn;
}

bool GooglePlay::gpg_loginFailed() {
    return signInState() == SignInState::Failed;
}

bool GooglePlay::isTimeOut() {
    return signInWait >= kSignInSeconds;
}

void GooglePlay::gpg_logout(bool) {
    callJava(kJavaMainClass, "signOutGooglePlayGame");
    // Without this, gpg_getPlayerId would go on returning the id of the player who signed out.
    engine::UserDefaults::instance().setString(kPlayerIdKey, kNoPlayerId);
    setLastLoginType(LoginType::LoggedOut);
}

std::string GooglePlay::gpg_getPlayerId() {
    auto& defaults = engine::UserDefaults::instance();
    // The stored id is refreshed only while signed in; otherwise the last one is returned.
    if (gpg_islogin()) {
        defaults.setString(kPlayerIdKey,
                           callJava<std::string>(kJavaMainClass, "getGooglePlayPlayerId"));
    }
    return defaults.getString(kPlayerIdKey, kNoPlayerId);
}

void GooglePlay::schedule_checkIsLogin(float dt) {
    // With steps of 0.5 seconds, 80 calls bring the wait to 40, and the 81st takes the timer off.
    if (gpg_islogin() || isTimeOut()) {
        engine::Director::get().getRunningScene()->unschedule(kSignInTimer);
    } else {
        signInWait += dt;
    }
}

}  // namespace vh

#pragma once

#include <string>

namespace vh {

/// The shell's Google Play games services: achievements, leaderboards and sign-in.
class GooglePlay {
public:
    /// `progress` runs from 0 to 1.
    static void reportAchievement(const std::string& id, float progress);
    static void showAchievement();

    /// A score below 1 is not submitted.
    static void reportLeaderBoardPerson(int score);
    static void reportLeaderBoardLeague(int score);
    static void showLeaderboard();

    static void logEvent(const std::string& text);

    /// Starts a sign-in. The caller polls the three questions below.
    static void gpg_login();
    static bool gpg_islogin();
    static bool gpg_loginFailed();
    static bool isTimeOut();
    static void gpg_logout(bool = false);

    /// The id last seen while signed in, or "-1".
    static std::string gpg_getPlayerId();

private:
    static void schedule_checkIsLogin(float dt);
};

}  // namespace vh

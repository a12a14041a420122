#pragma once

#include <string>

namespace vh {

/// The publisher's platform, which the shell hosts: its account, its pages and its sharing.
class Brisven {
public:
    /// From now on the publisher's logout returns the game to its login scene.
    static void init();

    /// Starts the login unless it is done. The caller polls `isLoginSuccess`.
    static void login();
    static int getLoginState();
    static bool isLoginSuccess();

    /// What the game server needs to verify the account.
    static std::string getPlayId();
    static std::string getGameToken();

    /// Reports that the player has entered the game.
    static void loadingSuccess(int playerId, const std::string& name, int server,
                               const std::string& region, int level, int extra);

    static void showUserInfo();
    static void showAnnouncement();
    static void facebookShare();
    static void facebookInvite();

private:
    static void logout();
};

}  // namespace vh

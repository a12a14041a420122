#pragma once

#include <string>

#include "util/callback.h"

namespace engine {
class Scene;
}

namespace vh {

/// The player's dealings with Facebook: the login, the greeting for its reward, the daily share,
/// and the reward for liking the game's page.
class FacebookManager : public Trackable {
public:
    static FacebookManager* SharedManager();

    // The login. The caller polls the three questions.

    void login();
    void logout();

    /// This edition never recognises a completed login.
    bool loginSucess() const { return false; }
    bool loginFailed() const;
    bool loginTimeOut() const;

    std::string getFBID() const;
    std::string getFBName() const;

    // The login reward and sharing

    bool havaFBLoginReward() const;

    /// Greets the player once `scene` runs, and calls `continuation` when that box closes.
    void firstLoginEnterGame(engine::Scene* scene, Callback<void()> continuation);

    void everyDayLogin();
    void fb_share_speedup();

    // The like

    /// From the login reply's "social_like".
    void setLikeReward(int zeus, bool rewarded);
    int getLikeReward() const { return likeReward_; }
    bool isLikeRewarded() const { return likeRewarded_; }

    void like();

    /// Has the shell asked, at the next return to the foreground, whether the page was liked.
    void setLikeCheckPending() { likeCheckPending_ = true; }
    void appEnterForeground();
    void onLikeFinished(bool liked);
    void claimFacebookLikeReward();

    void logEvent(const std::string& name);
    void logPurchase(float amount, const std::string& text);

    // The Android shell has no friend requests.
    void questFriendList() {}
    void questSendApprequst2Friend() {}

    void update(float dt);

private:
    FacebookManager();

    void showGreeting();
    void firstGetZeusBack();
    void s2c_claimFacebookLikeReward();

    float loginWait_ = -1;
    WeakPtr<engine::Scene> greetingScene_;
    Callback<void()> continuation_;
    bool dailyShareDue_ = false;

    bool likeRewarded_ = true;
    int likeReward_ = 30;
    bool likeCheckPending_ = false;
};

}  // namespace vh

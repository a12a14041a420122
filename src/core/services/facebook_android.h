#pragma once

#include <string>

namespace vh {

/// The shell's Facebook calls. `FacebookManager` keeps the state that goes with them.
class FacebookAndroid {
public:
    /// The user default that turns 1 once the game's page has been opened.
    static constexpr const char* kLikeOpenedKey = "android_like";

    static bool fb_isLogin();

    /// Does nothing when the shell is logged in already.
    static void fb_login();
    static void fb_logout();
    static int getLoginState();
    static std::string getFBID();
    static std::string getFBName();

    static void fb_share(const std::string& text);
    static void fb_share_withoutlogin(const std::string& text);

    /// Opens the game's page.
    static bool fb_like();

    /// The answer comes through `nativeOnFacebookTestLikeFinished`.
    static void fb_testLike();
    static void hideLikeDialog();

    static void fb_logEvent(const std::string& name);
    static void fb_logPurchase(float amount, const std::string& text);

    // The Android shell has no friend requests.
    static void fb_getFriendList() {}
    static void fb_requestApp() {}
};

void JNIfacebookShowNativeLike();

}  // namespace vh

/*
 * Carries the game's Facebook calls over to the shell's main Java class, through wrappers that
 * hold the Java names and the order of the arguments. Login state, id and name are asked of Java
 * on each call, as nothing is kept here. Two methods do more than forward: fb_login first asks
 * whether the shell is logged in, and fb_like opens a web page and notes that in the user
 * defaults.
 */
#include "core/services/facebook_android.h"

#include "engine/services/user_defaults.h"
#include "platform/java/android_helper.h"
#include "platform/java/java_bridge.h"
#include "util/log.h"

namespace vh {
namespace {

constexpr const char* kSocialPage = "https://social.example/varnhollow";

bool JNIfb_isLogin() {
    return callJava<bool>(kJavaMainClass, "fb_isLogin");
}

void JNIfacebookLogin() {
    callJava(kJavaMainClass, "facebookLogin");
}

void JNIfacebookLogOut() {
    callJava(kJavaMainClass, "facebookLogOut");
}

int JNIgetLoginState() {
    // Brisven::getLoginState reads this same Java method, so a change to the numbers it returns
    // affects both classes.
    return callJava<int>(kJavaMainClass, "getLoginState");
}

std::string JNIgetFBID() {
    return callJava<std::string>(kJavaMainClass, "getFBID");
}

std::string JNIgetFBName() {
    return callJava<std::string>(kJavaMainClass, "getFBName");
}

void JNIfacebookShare(const std::string& text) {
    callJava(kJavaMainClass, "facebookShare", text);
}

void JNIfacebookShareWithoutLogin(const std::string& text) {
    logInfo("call facebookShareWithoutLogin");
    callJava(kJavaMainClass, "facebookShareWithoutLogin", text);
}

void JNIfacebookTestLike() {
    callJava(kJavaMainClass, "facebookTestLike");
}

void JNIfacebookHideNativeLike() {
    logInfo("call JNIfacebookHideNativeLike");
    // Java speaks of a dialog where this side speaks of a like; the counterpart that shows it is
    // facebookShowNativeDialog.
    callJava(kJavaMainClass, "facebookHideNativeDialog");
}

void JNIfacebookLogEvent(const std::string& name) {
    logInfo("call facebookLogEvent");
    callJava(kJavaMainClass, "facebookLogEvent", name);
}

void JNIfacebookLogPurchase(float amount, const std::string& text) {
    logInfo("call facebookLogPurchase");
    callJava(kJavaMainClass, "facebookLogPurchase", amount, text);
}

}  // namespace

// Stands outside the unnamed namespace because the header declares it for other files; moved
// inside, it would no longer define that function.
void JNIfacebookShowNativeLike() {
    callJava(kJavaMainClass, "facebookShowNativeDialog");
}

bool FacebookAndroid::fb_isLogin() {
    return JNIfb_isLogin();
}

void FacebookAndroid::fb_login() {
    if (!fb_isLogin()) JNIfacebookLogin();
}

void FacebookAndroid::fb_logout() {
    JNIfacebookLogOut();
}

int FacebookAndroid::getLoginState() {
    return JNIgetLoginState();
}

std::string FacebookAndroid::getFBID() {
    return JNIgetFBID();
}

std::string FacebookAndroid::getFBName() {
    return JNIgetFBName();
}

void FacebookAndroid::fb_share(const std::string& text) {
    JNIfacebookShare(text);
}

void FacebookAndroid::fb_share_withoutlogin(const std::string& text) {
    JNIfacebookShareWithoutLogin(text);
}

bool FacebookAndroid::fb_like() {
    AndroidHelper::openURL(kSocialPage);
    // Records that the page was asked for, not that the player liked it; the shell is not
    // consulted.
    engine::UserDefaults::instance().setInt(kLikeOpenedKey, 1);
    return true;
}

void FacebookAndroid::fb_testLike() {
    JNIfacebookTestLike();
}

void FacebookAndroid::hideLikeDialog() {
    JNIfacebookHideNativeLike();
}

void FacebookAndroid::fb_logEvent(const std::string& name) {
    JNIfacebookLogEvent(name);
}

void FacebookAndroid::fb_logPurchase(float amount, const std::string& text) {
    JNIfacebookLogPurchase(amount, text);
}

}  // namespace vh

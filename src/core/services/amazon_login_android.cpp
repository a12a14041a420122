/*
 * Forwards the Amazon account calls to the shell's main Java class. Each public method goes
 * through a small wrapper that holds the name of its Java method, and nothing is cached, so each
 * question crosses into Java again. The names are plain strings, so a method renamed in Java must
 * be renamed here too; the C++ compiler cannot notice a mismatch.
 */
#include "core/services/amazon_login_android.h"

#include "core/services/login_type.h"
#include "platform/java/java_bridge.h"

namespace vh {
namespace {

bool JNIam_isLogin() {
    return callJava<bool>(kJavaMainClass, "isAmazonLogin");
}

void JNIam_login() {
    callJava(kJavaMainClass, "amazonLogin");
}

void JNIam_logout() {
    callJava(kJavaMainClass, "amazonLogout");
}

int JNIam_getLoginState() {
    return callJava<int>(kJavaMainClass, "getAmazonState");
}

std::string JNIgetAmazonID() {
    return callJava<std::string>(kJavaMainClass, "getAmazonID");
}

void JNIrateOnAmazon() {
    callJava(kJavaMainClass, "rateOnAmazon");
}

std::string JNIgetAmazonIAPId() {
    return callJava<std::string>(kJavaMainClass, "getIAPAmazonId");
}

}  // namespace

bool AmazonLoginAndroid::am_isLogin() {
    return JNIam_isLogin();
}

void AmazonLoginAndroid::am_login() {
    JNIam_login();
}

void AmazonLoginAndroid::am_logout() {
    JNIam_logout();
    // Logout also records the login type, which am_login leaves alone.
    setLastLoginType(LoginType::LoggedOut);
}

int AmazonLoginAndroid::getLoginState() {
    return JNIam_getLoginState();
}

std::string AmazonLoginAndroid::getAmazonID() {
    return JNIgetAmazonID();
}

void AmazonLoginAndroid::rateOnAmazon() {
    JNIrateOnAmazon();
}

std::string AmazonLoginAndroid::getIAPAmazonId() {
    return JNIgetAmazonIAPId();
}

}  // namespace vh

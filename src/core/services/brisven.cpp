/*
 * Passes calls to the publisher's platform on to the shell's Java side and brings its logout back
 * into the game. init registers that logout as a callback, which asks the scene manager for the
 * login scene. login merely starts the process; its outcome is learnt by polling isLoginSuccess.
 */
#include "core/services/brisven.h"

#include <utility>

#include "core/scene/scene_manager.h"
#include "core/services/platform_callback_helper.h"
#include "platform/java/android_helper.h"
#include "platform/java/java_bridge.h"
#include "util/log.h"

namespace vh {
namespace {

constexpr int kLoggedIn = 2;

}  // namespace

void Brisven::init() {
    static bool registered = false;
    // The exchange returns the old value, so the first call registers and later ones return here.
    if (std::exchange(registered, true)) return;

    PlatformCallbackHelper::shareManager()->registerCallback("brisvenLogout", &logout, true);
}

void Brisven::login() {
    if (!isLoginSuccess()) AndroidHelper::callVoidMethod("login");
}

int Brisven::getLoginState() {
    return callJava<int>(kJavaMainClass, "getLoginState");
}

bool Brisven::isLoginSuccess() {
    return getLoginState() == kLoggedIn;
}

std::string Brisven::getPlayId() {
    return callJava<std::string>(kJavaMainClass, "getPlayId");
}

std::string Brisven::getGameToken() {
    return AndroidHelper::callVoidMethodReString("getGameToken");
}

void Brisven::loadingSuccess(int playerId, const std::string& name, int server,
                             const std::string& region, int level, int extra) {
    // A shell without this method is tolerated: the miss is logged and the game goes on.
    if (!tryCallJava(kJavaMainClass, "loadingSuccess", playerId, name, server, region, level,
                     extra)) {
        logInfo("loadingSuccess not found");
    }
}

void Brisven::showUserInfo() {
    AndroidHelper::callVoidMethod("showUserInfo");
}

void Brisven::showAnnouncement() {
    AndroidHelper::callVoidMethod("showAnnouncement");
}

void Brisven::facebookShare() {
    AndroidHelper::callVoidMethod("facebookShare");
}

void Brisven::facebookInvite() {
    AndroidHelper::callVoidMethod("facebookInvite");
}

void Brisven::logout() {
    // A direct switch, so during a transition it waits until that has ended.
    SceneManager::sharedManager()->runScene(SceneType::Login);
}

}  // namespace vh

/*
 * Forwards account, invitation, gift and log requests to the Java shell through callJava, and asks
 * Java afresh for each answer, such as the user id. Failures travel the other way: the shell
 * queues a message in PlatformCallbackHelper, whose update calls one of the two private handlers.
 * The constructor registers these, so failures are heard only once getInstance has run; the static
 * calls don't create the instance.
 */
#include "core/services/kakao_helper.h"

#include <algorithm>
#include <cstdlib>

#include "assets/strings/localized_string.h"
#include "core/my_protocal.h"
#include "core/services/platform_callback_helper.h"
#include "engine/base/notification_center.h"
#include "platform/java/java_bridge.h"
#include "util/hstring.h"

namespace vh {
namespace {

constexpr size_t kMostLogValues = 10;

std::string joinLogValues(const std::vector<std::string>& values) {
    // An empty list becomes the word null, the same text as a list that holds just that word.
    if (values.empty()) return "null";

    std::string joined = values.front();
    // The bound counts the front value too, so twelve values give the first ten with nine
    // separators.
    for (size_t i = 1; i < std::min(values.size(), kMostLogValues); ++i) joined += '#' + values[i];
    return joined;
}

}  // namespace

KakaoHelper* KakaoHelper::getInstance() {
    static KakaoHelper helper;
    return &helper;
}

KakaoHelper::KakaoHelper() {
    auto* callbacks = PlatformCallbackHelper::shareManager();
    // Both handlers are kept, so they outlive their first message. Registering belongs to the GL
    // thread, and so does the first getInstance call.
    callbacks->registerCallback(kErrorsKey, {this, &KakaoHelper::kakao_handleError}, true);
    callbacks->registerCallback("kakao_login_error", {this, &KakaoHelper::kakao_handleLoginError},
                                true);
}

bool KakaoHelper::kakao_hasTokens() {
    return callJava<bool>(kJavaMainClass, "hasTokens");
}

bool KakaoHelper::isLoginSuccess() {
    return callJava<bool>(kJavaMainClass, "isKakaoLoginSuccess");
}

void KakaoHelper::kakao_login() {
    callJava(kJavaMainClass, "kakaoLogin");
}

void KakaoHelper::kakao_logout() {
    callJava(kJavaMainClass, "kakaoLogout");
}

void KakaoHelper::kakao_unregist() {
    callJava(kJavaMainClass, "kakaoUnregister");
}

std::string KakaoHelper::kakaoUserId() {
    return callJava<std::string>(kJavaMainClass, "kakaoUserID");
}

void KakaoHelper::kakao_talkMessage() {
    callJava(kJavaMainClass, "kakaoTalkMessage");
}

void KakaoHelper::kakao_invite(const std::string& userId) {
    callJava(kJavaMainClass, "kakaoInviteFriend", userId);
}

void KakaoHelper::kakao_sendGift(const std::string& text) {
    callJava(kJavaMainClass, "kakaoSendGift", text);
}

void KakaoHelper::kakao_sendMerundoLog(int event, const std::vector<std::string>& values) {
    callJava(kJavaMainClass, "sendMerundoLog", std::to_string(event), joinLogValues(values));
}

void KakaoHelper::kakao_eventIconClick() {
    callJava(kJavaMainClass, "eventIconClick");
}

void KakaoHelper::kakao_showBannerLoginEnd() {
    callJava(kJavaMainClass, "showBanner");
}

void KakaoHelper::kakao_handleError(const std::string&, const std::string& code) {
    // strtol gives 0 for an empty text and for one that doesn't start with a number, so these open
    // no box, just like code 0. An unset showErrorBox must be caught here, because calling an
    // empty std::function throws.
    if (std::strtol(code.c_str(), nullptr, 10) == 0 || !showErrorBox) return;

    // The platform has more codes than we have texts for.
    const std::string key = HString::format("kakao_error_%s", code);
    showErrorBox(tr("kakao_error_title"), LocalizedString::Instance()->getLocalStringOrKey(key));
}

void KakaoHelper::kakao_handleLoginError() {
    engine::NotificationCenter::get().post(MyProtocal::Msg_Kakao_LoginError);
}

}  // namespace vh

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "util/weak_ptr.h"

namespace vh {

/// The Kakao account of the Korean edition, with its invitations, gifts and the publisher's log.
class KakaoHelper : public Trackable {
public:
    /// The platform callback key of errors; the second text is the code.
    static constexpr const char* kErrorsKey = "kakao_errors";

    /// The first call starts listening for the platform's errors.
    static KakaoHelper* getInstance();

    /// Filled in by app/.
    static inline std::function<void(const std::string& title, const std::string& text)>
        showErrorBox;

    static bool kakao_hasTokens();
    static bool isLoginSuccess();
    static void kakao_login();
    static void kakao_logout();
    static void kakao_unregist();
    static std::string kakaoUserId();

    static void kakao_talkMessage();
    static void kakao_invite(const std::string& userId);
    static void kakao_sendGift(const std::string& text);

    /// The publisher takes ten values at most.
    static void kakao_sendMerundoLog(int event, const std::vector<std::string>& values);

    static void kakao_eventIconClick();
    static void kakao_showBannerLoginEnd();

private:
    KakaoHelper();

    void kakao_handleError(const std::string&, const std::string& code);
    void kakao_handleLoginError();
};

}  // namespace vh

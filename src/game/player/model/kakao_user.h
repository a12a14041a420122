#pragma once

#include <string>

namespace Json {
class Value;
}

namespace vh {

/// One friend, as the Kakao platform describes them.
struct KakaoUser {
    explicit KakaoUser(const Json::Value& user);

    const std::string& getName() const {
        return friendNickname.empty() ? nickname : friendNickname;
    }

    std::string userId;
    /// "null" when there is no picture.
    std::string profileImageUrl;
    std::string nickname;
    std::string friendNickname;
    bool supportedDevice = true;
};

}  // namespace vh

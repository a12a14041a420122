#pragma once

#include <json/value.h>

#include <string>

#include "util/weak_ptr.h"

namespace vh {

/// The shell's Kakao friend lists, as it gives them.
class KakaoAndroidHelper {
public:
    static int kakaoFriendsCount();

    /// Those who play the game.
    static int appFriendsCount();
    static std::string friendJsonData(int index, bool flag);
    static void refetchFriends();
};

/// The friend lists as the screens use them.
class KakaoFriendsHelper : public Trackable {
public:
    /// The platform callback key under which the result of a fetch is passed on.
    static constexpr const char* kReadyKey = "kakaoFriendsReady";

    static KakaoFriendsHelper* getInstance();

    int kakaoFriendsCount() const { return KakaoAndroidHelper::kakaoFriendsCount(); }
    int appFriendsCount() const { return KakaoAndroidHelper::appFriendsCount(); }

    /// "user_id", "nickname", "friend_nickname", "profile_image_url" and "supported_device".
    Json::Value friendJsonData(int index, bool flag) const;

    void refetchFriends();
    bool isReady() const { return ready_; }
    bool isAvaiable() const { return true; }

private:
    KakaoFriendsHelper();

    void fetchFriendsResult(const std::string& result, const std::string& detail);

    bool ready_ = false;
};

/// Remembers from which address each friend's saved picture came, so that a stale one is not shown.
class KakaoImageManager {
public:
    static KakaoImageManager* sharedManager();

    /// Reads the index from the writable directory.
    KakaoImageManager();

    bool isImageEnable(const std::string& userId, const std::string& address);
    void afterSaveImage(const std::string& userId, const std::string& address);

private:
    Json::Value index_;
};

}  // namespace vh

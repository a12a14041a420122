/*
 * Copies one friend's JSON into a KakaoUser and logs it; a device counts as supported unless the
 * JSON says otherwise, and an empty picture URL becomes a marker word.
 */
#include "game/player/model/kakao_user.h"

#include "util/json_util.h"
#include "util/log.h"

namespace vh {

KakaoUser::KakaoUser(const Json::Value& user)
    : userId(JsonUtil::getString(user, "user_id")),
      profileImageUrl(JsonUtil::getString(user, "profile_image_url")),
      nickname(JsonUtil::getString(user, "nickname")),
      friendNickname(JsonUtil::getString(user, "friend_nickname")),
      supportedDevice(JsonUtil::getBool(user, "supported_device", true)) {
    if (profileImageUrl.empty()) profileImageUrl = "null";
    logInfo("%s", JsonUtil::toStyledString(user).c_str());
}

}  // namespace vh

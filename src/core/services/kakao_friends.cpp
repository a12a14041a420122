/*
 * Brings the Kakao friend lists over from the shell and keeps an index of saved pictures.
 * refetchFriends clears ready_ and calls Java; the answer arrives through the "FetchKakaoFriends"
 * callback, where fetchFriendsResult sets ready_ and passes the result on under kReadyKey. Apart
 * from that, KakaoImageManager maps user ids to picture addresses in a JSON file, read on
 * construction and rewritten after each saved image.
 */
#include "core/services/kakao_friends.h"

#include "core/services/platform_callback_helper.h"
#include "engine/services/file_utils.h"
#include "platform/java/java_bridge.h"
#include "util/files.h"
#include "util/hstring.h"
#include "util/json_util.h"
#include "util/log.h"

namespace vh {
namespace {

constexpr const char* kFriendsClass = "com/brenvolta/vh/KakaoFriendsManager";

std::string indexPath() {
    return HString::format("%skakao/path.json", engine::FileUtils::instance().getWritablePath());
}

}  // namespace

int KakaoAndroidHelper::kakaoFriendsCount() {
    return callJava<int>(kFriendsClass, "getkakaoFriendCount");
}

int KakaoAndroidHelper::appFriendsCount() {
    return callJava<int>(kFriendsClass, "getAppFriendCount");
}

std::string KakaoAndroidHelper::friendJsonData(int index, bool flag) {
    return callJava<std::string>(kFriendsClass, "friendJsonString", index, int(flag));
}

void KakaoAndroidHelper::refetchFriends() {
    logInfo("refetchFriends");
    callJava(kJavaMainClass, "fetchKakaoFriends");
}

KakaoFriendsHelper* KakaoFriendsHelper::getInstance() {
    static KakaoFriendsHelper helper;
    return &helper;
}

KakaoFriendsHelper::KakaoFriendsHelper() {
    PlatformCallbackHelper::shareManager()->registerCallback(
        "FetchKakaoFriends", {this, &KakaoFriendsHelper::fetchFriendsResult}, true);
    logInfo("FetchKakaoFriends:register");
}

Json::Value KakaoFriendsHelper::friendJsonData(int index, bool flag) const {
    return JsonUtil::GetJsonFromString(KakaoAndroidHelper::friendJsonData(index, flag));
}

void KakaoFriendsHelper::refetchFriends() {
    // Cleared before the call, so that even an answer arriving during it would not be overwritten.
    ready_ = false;
    KakaoAndroidHelper::refetchFriends();
}

void KakaoFriendsHelper::fetchFriendsResult(const std::string& result, const std::string& detail) {
    // Set before the result is passed on, so a listener that asks isReady sees the new state.
    ready_ = result == "success";
    PlatformCallbackHelper::shareManager()->toCallbackAndUnregister(kReadyKey, result, detail);
}

KakaoImageManager* KakaoImageManager::sharedManager() {
    static KakaoImageManager manager;
    return &manager;
}

KakaoImageManager::KakaoImageManager() {
    const auto stored = JsonUtil::parse(readWholeFile(indexPath()).value_or(""));
    // A missing or malformed file leaves index_ null, which JsonCpp turns into an object at the
    // first access by key.
    if (stored && stored->isObject()) index_ = *stored;
}

bool KakaoImageManager::isImageEnable(const std::string& userId, const std::string& address) {
    // An unknown id gets a null entry here, which isString then rejects.
    const Json::Value& saved = index_[userId];
    return saved.isString() && saved.asString() == address;
}

void KakaoImageManager::afterSaveImage(const std::string& userId, const std::string& address) {
    index_[userId] = address;
    writeFileAtomically(indexPath(), JsonUtil::toStyledString(index_));
}

}  // namespace vh

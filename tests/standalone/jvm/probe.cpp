// The native half of BridgeTest.java: it plays the game's part, using the services as screens do.

#include <thread>

#include "core/services/brisven.h"
#include "core/services/google_play.h"
#include "core/services/kakao_helper.h"
#include "core/services/platform_callback_helper.h"
#include "engine/scene/director.h"
#include "platform/java/android_helper.h"
#include "platform/java/jni_bridge.h"
#include "util/hstring.h"

using namespace vh;

extern "C" {

JNIEXPORT jstring Java_BridgeTest_callEveryKind(JNIEnv* env, jclass) {
    // The text mixes a character of four UTF-8 bytes with a byte that is never valid UTF-8. JNI's
    // own strings use a modified UTF-8 that takes neither as it stands.
    Brisven::loadingSuccess(7, "Zoë 🐉", 99, "bad \xff", 12, -1);
    GooglePlay::reportAchievement("01_1_cn", 0.25f);
    return toJavaString(env, HString::format("%d %d %s", Brisven::getLoginState(),
                                             KakaoHelper::kakao_hasTokens(), Brisven::getPlayId()));
}

JNIEXPORT jstring Java_BridgeTest_callWhatFails(JNIEnv* env, jclass) {
    std::string results;

    // Often enough for the VM to complain if a call leaked a local reference.
    for (int round = 0; round < 100; ++round) {
        AndroidHelper::feedback();
        // Each round overwrites the answers of the one before, so Java gets the four texts of the
        // final round, joined without a separator.
        results = AndroidHelper::callVoidMethodReString("absent") +
                  AndroidHelper::callVoidMethodReString("getLoginState") +
                  AndroidHelper::callVoidMethodReString("givesNull") +
                  AndroidHelper::callVoidMethodReString("throwsUp");
        Brisven::getPlayId();
    }
    return toJavaString(env, results);
}

JNIEXPORT jint Java_BridgeTest_callFromANativeThread(JNIEnv*, jclass) {
    int state = 0;
    // A `std::thread` starts unattached to the VM, so the caller's `JNIEnv` is of no use in it.
    // The join comes before `state` is read or goes out of scope.
    std::thread([&state] { state = Brisven::getLoginState(); }).join();
    return state;
}

JNIEXPORT jstring Java_BridgeTest_receiveCallback(JNIEnv* env, jclass) {
    // Static, so the listener needs no capture and may even be called after this function has
    // returned.
    static std::string received;
    PlatformCallbackHelper::shareManager()->registerCallback(
        "purchase_brisven",
        [](const std::string& first, const std::string& second) {
            received = first + '|' + second;
        },
        false);

    engine::Director::get().stepWithoutDrawing(0);
    return toJavaString(env, received);
}
}

/*
 * Passes offer wall requests to the Java shell, each through a small JNI function. The points
 * balance is fetched from Java at every call and not stored here, and a report of exchanged points
 * goes to the log without changing anything.
 */
#include "core/services/tap_joy_android.h"

#include "platform/java/java_bridge.h"
#include "util/log.h"

namespace vh {
namespace {

void JNItapjoyShowOffers() {
    callJava(kJavaMainClass, "tapjoyShowOffers");
}

void JNIupdateTapJoyPoints(bool flag) {
    callJava(kJavaMainClass, "updateTapJoyPoints", flag);
}

int JNIgetCurTapJoyPoints() {
    return callJava<int>(kJavaMainClass, "getCurTapJoyPoints");
}

void JNIopenTapjoyDirectPlay() {
    callJava(kJavaMainClass, "openTapjoyDirectPlay");
}

}  // namespace

// Stands outside the unnamed namespace, unlike its neighbours, because the header offers it to
// other files.
void JNItapJoyEnaged(const std::string& playerId) {
    callJava(kJavaMainClass, "tapJoyEnaged", playerId);
}

void TapJoyAndroid::tapjoyShowOffers() {
    logInfo("TAPJOY TapJoyAndroid::tapjoyShowOffers");
    JNItapjoyShowOffers();
}

void TapJoyAndroid::updateTapJoyPoints(bool flag) {
    JNIupdateTapJoyPoints(flag);
}

int TapJoyAndroid::getCurTapJoyPoints() {
    return JNIgetCurTapJoyPoints();
}

void TapJoyAndroid::openTapjoyDirectPlay() {
    logInfo("TapJoyAndroid::openTapjoyDirectPlay");
    JNIopenTapjoyDirectPlay();
}

void TapJoyAndroid::onExchangeTapJoyPoints(int points) {
    logInfo("TAPJOY TapJoyAndroid::onExchangeTapJoyPoints points = %d", points);
}

}  // namespace vh

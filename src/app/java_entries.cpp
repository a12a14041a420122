// The native methods that the Java shell declares.

#include <jni.h>

#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "app/native_entries.h"
#include "core/services/tap_joy_android.h"
#include "engine/scene/director.h"
#include "game/camp/hud/camp_ui.h"
#include "game/player/model/facebook_manager.h"
#include "platform/java/jni_bridge.h"
#include "util/log.h"

using namespace vh;

namespace {

/// Empty before the first frame and after a pause, whose length is not play time.
std::optional<std::chrono::steady_clock::time_point> lastFrame;

// Swaps the stored time for the current one and returns the gap in seconds, so frames drawn at
// 10.000 and 10.033 give 0.033 for the second. With nothing stored, `value_or(now)` makes the gap
// exactly 0. The clock is a steady one, so a change of the phone's wall time cannot produce a jump
// or a negative step.
float secondsSinceLastFrame() {
    const auto now = std::chrono::steady_clock::now();
    const auto before = std::exchange(lastFrame, now);
    return std::chrono::duration<float>(now - before.value_or(now)).count();
}

// Joins three parallel arrays into one list: index i of each array describes the same finger.
std::vector<engine::SurfaceTouch> readFingers(JNIEnv* env, jintArray ids, jfloatArray xs,
                                              jfloatArray ys) {
    // The shortest array sets the count, so lengths of 3, 3 and 2 give two fingers. Reading past
    // the end of an array would leave a Java exception pending.
    const jsize count =
        std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});

    std::vector<engine::SurfaceTouch> fingers(count);
    for (jsize i = 0; i < count; ++i) {
        // Each region call copies one element straight into the struct, so no array is held and
        // nothing has to be released afterwards.
        env->GetIntArrayRegion(ids, i, 1, &fingers[i].id);
        env->GetFloatArrayRegion(xs, i, 1, &fingers[i].pixel.x);
        env->GetFloatArrayRegion(ys, i, 1, &fingers[i].pixel.y);
    }
    return fingers;
}

}  // namespace

extern "C" {

// The virtual machine calls this when it loads the library, ahead of the native methods below. The
// bridge is static because only its address is installed, and it has to outlive this call.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    static JniBridge bridge(vm);
    JavaBridge::install(&bridge);
    return JNI_VERSION_1_4;
}

// Only logs; the bridge stays installed.
JNIEXPORT void JNI_OnUnload(JavaVM*, void*) {
    logInfo("main: JNI_OnUnload");
}

// com.brenvolta.vh.GameRenderer, on the GL thread.

JNIEXPORT void Java_com_brenvolta_vh_GameRenderer_nativeSetDirectories(JNIEnv* env, jclass,
                                                                       jstring package,
                                                                       jstring writable) {
    // Has to come before `nativeInit`, because the launch builds the file search path from the
    // writable directory and then reads its first files.
    native::setDirectories(fromJavaString(env, package), fromJavaString(env, writable));
}

JNIEXPORT void Java_com_brenvolta_vh_GameRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                             jint height) {
    // The order of the two sizes does not matter, since `native::init` sorts them: 1080 by 1920
    // becomes a frame 1920 wide and 1080 high.
    native::init(width, height);
}

// The new size is dropped on purpose: `native::resize` applies the frame size that the director
// already holds.
JNIEXPORT void Java_com_brenvolta_vh_GameRenderer_nativeResize(JNIEnv*, jclass, jint, jint) {
    native::resize();
}

JNIEXPORT void Java_com_brenvolta_vh_GameRenderer_nativeRender(JNIEnv*, jclass) {
    // The clock is read on each call, even before the launch, when `native::render` ignores the
    // result.
    native::render(secondsSinceLastFrame());
}

JNIEXPORT jfloat Java_com_brenvolta_vh_GameRenderer_nativeFrameInterval(JNIEnv*, jclass) {
    // In seconds, as set by the launch: 1/30, or about 0.033.
    return native::frameInterval();
}

JNIEXPORT void Java_com_brenvolta_vh_GameRenderer_nativePause(JNIEnv*, jclass) {
    // Without this, the first frame after a minute in the background would advance the game by 60
    // seconds in one step.
    lastFrame.reset();
    native::pause();
}

JNIEXPORT void Java_com_brenvolta_vh_GameRenderer_nativeResume(JNIEnv*, jclass) {
    // Leaves `lastFrame` empty, so the next `nativeRender` starts again from a step of 0.
    native::resume();
}

/// `phase` is 0 began, 1 moved, 2 ended or 3 cancelled.
JNIEXPORT void Java_com_brenvolta_vh_GameRenderer_nativeTouches(JNIEnv* env, jclass, jint phase,
                                                                jintArray ids, jfloatArray xs,
                                                                jfloatArray ys) {
    // The number is cast as it is, so the shell's phases and `TouchPhase` must keep the same
    // values. The list is a temporary that lives until the call returns, and `native::touch` sees
    // it only through a span.
    native::touch(engine::TouchPhase(phase), readFingers(env, ids, xs, ys));
}

JNIEXPORT void Java_com_brenvolta_vh_GameRenderer_nativeInsertText(JNIEnv* env, jclass,
                                                                   jstring text) {
    native::insertText(fromJavaString(env, text));
}

JNIEXPORT void Java_com_brenvolta_vh_GameRenderer_nativeKeyDown(JNIEnv*, jclass, jint keyCode) {
    // A code other than the three in `native::Key` matches no case in `keyDown` and has no effect.
    native::keyDown(native::Key(keyCode));
}

// The callback entry, on any thread. Every edition has its activity in a package of its own.

#define VH_CALLBACK_ENTRY(name)                                                             \
    JNIEXPORT void name(JNIEnv* env, jobject, jstring key, jstring first, jstring second) { \
        native::pushCallbackMessage(fromJavaString(env, key), fromJavaString(env, first),   \
                                    fromJavaString(env, second));                           \
    }

// Java finds each function by its exported name, which spells out package, class and method.
// Renaming either side alone makes the Java call fail with an `UnsatisfiedLinkError`.
VH_CALLBACK_ENTRY(Java_com_brenvolta_vh_varnhollow_nativePushCallbackMsg)
VH_CALLBACK_ENTRY(Java_com_common_common_nativePushCallbackMsg)
VH_CALLBACK_ENTRY(Java_com_marrowdyne_varnhollow_varnhollow_nativePushCallbackMsg)
VH_CALLBACK_ENTRY(Java_com_merundo_varnhollowkakao_varnhollow_nativePushCallbackMsg)
VH_CALLBACK_ENTRY(Java_com_ostrel_vhlw_varnhollow_nativePushCallbackMsg)
VH_CALLBACK_ENTRY(Java_com_ostrel_vhlw_vivo_varnhollow_nativePushCallbackMsg)
VH_CALLBACK_ENTRY(Java_com_quistrel_varnhollow_varnhollow_nativePushCallbackMsg)
VH_CALLBACK_ENTRY(Java_com_quistrel_varnhollowwiipay_varnhollow_nativePushCallbackMsg)

// Where the Korean edition's shell puts its toast button, in fractions of the screen.

JNIEXPORT jfloat Java_com_merundo_varnhollowkakao_varnhollow_GetToastBtnPosX(JNIEnv*, jobject) {
    // Half of the width: 960 on a screen 1920 wide.
    return 0.5f;
}

JNIEXPORT jfloat Java_com_merundo_varnhollowkakao_varnhollow_GetToastBtnPosY(JNIEnv*, jobject) {
    return 0.5f;
}

JNIEXPORT jfloat Java_com_merundo_varnhollowkakao_varnhollow_nativeToastButtonPos(
    JNIEnv*, jobject, jint width, jint height, jboolean horizontal) {
    return vh::CampUI::getKakaoToastBtnInCamp(width, height, horizontal);
}

// The social network and the offer wall.

JNIEXPORT void Java_com_quistrel_varnhollow_varnhollow_nativeOnFacebookTestLikeFinished(
    JNIEnv*, jobject, jboolean liked) {
    // The shell answers on whichever thread its SDK chose, and the reward changes the player.
    engine::Director::get().post(
        [liked] { FacebookManager::SharedManager()->onLikeFinished(liked != JNI_FALSE); });
}

JNIEXPORT jint Java_com_quistrel_varnhollow_varnhollow_nativeGetScreenWidth(JNIEnv*, jobject) {
    // The cast drops the fraction, so a width of 1137.8 is reported as 1137.
    return static_cast<jint>(engine::Director::get().getWinSize().width);
}

JNIEXPORT void Java_com_quistrel_varnhollow_varnhollow_nativeOnExchangeTapJoyPoints(JNIEnv*,
                                                                                    jobject,
                                                                                    jint points) {
    logInfo(
        "TAPJOY Java_com_marrowdyne_varnhollow_varnhollow_nativeOnExchangeTapJoyPoints points = %d",
        points);
    TapJoyAndroid::onExchangeTapJoyPoints(points);
}

}  // extern "C"

#include "app/native_entries.h"

#include <algorithm>

#include "app/game_application.h"
#include "app/wiring.h"
#include "core/net/http_manager.h"
#include "core/services/platform_callback_helper.h"
#include "engine/input/keyboard.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/services/audio_engine.h"
#include "engine/services/file_utils.h"
#include "platform/java/java_bridge.h"
#include "util/heap.h"

namespace vh::native {

using engine::Director;
using engine::Keyboard;

namespace {

bool isLaunched() {
    return Director::get().hasSurface();
}

void showKeyboard(bool shown) {
    callJava(kJavaHelperClass, "showKeyboard", shown);
}

/// As on a phone, the back key puts the keyboard away before it does anything else.
void goBack() {
    if (Keyboard::get().isOpen()) {
        Keyboard::get().close();
    } else {
        pushCallbackMessage(kBackKeyCallback, "", "");
    }
}

}  // namespace

void setDirectories(const std::string& package, const std::string& writable) {
    engine::FileUtils::instance().setPackageRoot(package);
    engine::FileUtils::instance().setWritablePath(writable);
}

void startOnDeveloperScreen() {
    app::startOnDeveloperScreen();
}

void init(int width, int height) {
    if (isLaunched()) return;

    returnLargeBlocksOnFree();

    // The game is landscape only, but a phone may report its surface before it has turned.
    const auto [shortSide, longSide] = std::minmax(width, height);
    Director::get().setFrameSize({float(longSide), float(shortSide)});
    Keyboard::get().setVisibilityHook(&showKeyboard);

    GameApplication::instance().applicationDidFinishLaunching();
}

void resize() {
    if (isLaunched()) Director::get().setFrameSize(Director::get().getFrameSize());
}

void render(float seconds) {
    if (isLaunched()) Director::get().step(seconds);
}

float frameInterval() {
    return Director::get().getAnimationInterval();
}

void pause() {
    if (!isLaunched()) return;

    // A finger that is down now will never be seen to lift.
    engine::TouchDispatcher::get().cancelAllTouches();
    GameApplication::instance().applicationDidEnterBackground();
}

void resume() {
    if (isLaunched()) GameApplication::instance().applicationWillEnterForeground();
}

void touch(engine::TouchPhase phase, std::span<const engine::SurfaceTouch> fingers) {
    engine::TouchDispatcher::get().handleTouches(phase, fingers);
}

void insertText(const std::string& text) {
    Keyboard::get().insertText(text);
}

void keyDown(Key key) {
    switch (key) {
        case Key::Back: return goBack();
        case Key::Enter: return Keyboard::get().insertText("\n");
        case Key::Delete: return Keyboard::get().deleteBackward();
    }
}

void pushCallbackMessage(const std::string& key, const std::string& first,
                         const std::string& second) {
    PlatformCallbackHelper::shareManager()->toCallbackAndUnregister(key, first, second);
}

void shutDown() {
    // The pause before this has sent what the game held; a reply still on its way gets as long
    // again, or the process would end in the middle of its transfer.
    HttpManager::sharedHttpManager()->finishRequests(app::kLeavingSeconds);
    engine::TextureCache::instance().clear();
    Director::get().shutDown();
    engine::AudioEngine::instance().end();
}

}  // namespace vh::native

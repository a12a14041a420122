// From an empty surface to the login scene.

#include "app/developer/test_scene.h"
#include "app/wiring.h"
#include "assets/loading/resource_loader.h"
#include "assets/records/analytics_item_names.h"
#include "assets/strings/localized_string.h"
#include "core/app_config.h"
#include "core/display_util.h"
#include "core/image_cipher.h"
#include "core/scene/my_scene.h"
#include "core/scene/scene_manager.h"
#include "core/services/parse_helper.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/services/file_utils.h"
#include "engine/services/user_defaults.h"
#include "engine/widgets/edit_box.h"
#include "game/battle_view/war_helper.h"
#include "game/player/model/data_manager.h"
#include "game/social/model/sensitive_words_manager.h"
#include "platform/java/java_bridge.h"
#include "ui/layout/widget_json_storage.h"
#include "ui/notices/toast.h"
#include "util/files.h"
#include "util/log.h"

namespace vh::app {

using namespace engine;

namespace {

constexpr float kFramesPerSecond = 30;

/// Wide screens show more to the sides; narrow ones show the design area between borders.
void fitDesignToScreen() {
    Director& director = Director::get();
    const Size frame = director.getFrameSize();
    const float ratio = frame.width / frame.height;
    if (ratio >= ORIGWIDTH / ORIGHEIGHT) {
        director.setDesignResolution({frame.width, ORIGHEIGHT}, ResolutionPolicy::FixedHeight);
    } else {
        director.setDesignResolution({ORIGWIDTH, ORIGHEIGHT}, ResolutionPolicy::ShowAll);
    }

    const Rect visible = director.getVisibleRect();
    logInfo("Design Policy: %d", static_cast<int>(director.getResolutionPolicy()));
    logInfo("winSize = %.2f %.2f", director.getWinSize().width, director.getWinSize().height);
    logInfo("frameSize = %.2f, %.2f", frame.width, frame.height);
    logInfo("ration = %.2f", ratio);
    logInfo("VisibleRect = {%.2f, %.2f, %.2f, %.2f}", visible.origin.x, visible.origin.y,
            visible.size.width, visible.size.height);
}

void renewPushSubscription() {
    if (UserDefaults::instance().getBool(ParseHelper::kEnabledKey, true)) {
        ParseHelper::subScribe();
    } else {
        ParseHelper::unSubScribe();
    }
}

bool sensitiveWord(EditBox* box) {
    if (!SensitiveWordsManager::Instance()->containSenetive(box->getText())) return false;

    Toast::showWarning(tr("sensitive_key"));
    box->setText("");
    return true;
}

void letUpdatesShadowPackage() {
    // A kill in the middle of a write leaves the file that it was replacing whole, and a
    // temporary one that nothing might ever write again.
    removeUnfinishedWrites(FileUtils::instance().getWritablePath());
    FileUtils::instance().setSearchPaths({FileUtils::instance().getWritablePath()});
}

void readAppConfig() {
    if (APPConfig::_instance.init()) return;

    // The shell's own box, since the game's boxes may be just as unreadable.
    callJava(kJavaHelperClass, "showDialog", std::string("test"),
             std::string("AppConfig init fail"));
}

bool s_developerScreen = false;

/// Past the scene manager: there is no login to clear yet.
void showLoginScene() {
    if (s_developerScreen) return Director::get().runWithScene(create<TestScene>());

    if (MyScene* scene = SceneManager::sharedManager()->hooks().makeScene(SceneType::Login)) {
        Director::get().runWithScene(scene);
    }
}

}  // namespace

void startOnDeveloperScreen() {
    s_developerScreen = true;
}

void launch() {
    TextureCache::instance().setDecipherHook(&imageDecrypt);
    fitDesignToScreen();
    renewPushSubscription();
    Director::get().setAnimationInterval(1 / kFramesPerSecond);
    letUpdatesShadowPackage();

    // Before any other file, because it holds the key to the enciphered ones.
    readAppConfig();
    installHooks();

    WarHelper::static_constructor();
    WidgetJsonStorage::shareLayoutStorage()->loadWidgetJson();
    DataManager::SharedManager();  // Chooses the language and its fonts.
    LocalizedString::Instance()->init();
    SensitiveWordsManager::Instance()->initWordData();
    EditBox::setWordFilter(&sensitiveWord);
    appinit_r_cpp();

    ResourceLoader::sharedLoader()->loadGroup(MyScene::kResource_Login);
    showLoginScene();
}

}  // namespace vh::app

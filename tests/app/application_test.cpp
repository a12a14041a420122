/*
 * Launches the app through GameDriver and checks how settings, leftover files, pauses and pending
 * waits affect it. Files and settings are put in place before launch(), because the launch is what
 * reads or clears them. The pause tests go through play() instead, which sets a player and a
 * server time of 1000, so that later times can be compared with fixed numbers. Calls to Java are
 * recorded by the driver and looked up afterwards.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "app/local_notification.h"
#include "app/native_entries.h"
#include "assets/strings/localized_string.h"
#include "core/app_config.h"
#include "core/login_state.h"
#include "core/scene/scene_manager.h"
#include "engine/scene/director.h"
#include "engine/services/file_utils.h"
#include "engine/services/user_defaults.h"
#include "support/expected_error.h"
#include "support/game_driver.h"
#include "util/files.h"

namespace vh::test {
namespace {

using engine::Director;
using testing::ElementsAre;

struct Screen {
    int surfaceWidth;
    int surfaceHeight;
    float designWidth;
    engine::ResolutionPolicy policy;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.surfaceWidth << "x" << screen.surfaceHeight;
}

class Launch : public testing::TestWithParam<Screen> {
protected:
    GameDriver game;
};

// The design height stays 640 and the width follows the longer side: 720x1280 gives 640 * 1280 /
// 720 = 1137.8, hence the tolerance of 1. For 1024x768 the same sum gives 853, less than 960, so
// the width stays 960 and the policy becomes ShowAll.
TEST_P(Launch, FitsTheDesignToTheScreen) {
    native::init(GetParam().surfaceWidth, GetParam().surfaceHeight);

    EXPECT_NEAR(Director::get().getWinSize().width, GetParam().designWidth, 1);
    EXPECT_EQ(Director::get().getWinSize().height, 640);
    EXPECT_EQ(Director::get().getResolutionPolicy(), GetParam().policy);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Launch,
    testing::Values(Screen{720, 1280, 1138, engine::ResolutionPolicy::FixedHeight},
                    Screen{480, 320, 960, engine::ResolutionPolicy::FixedHeight},
                    Screen{1024, 768, 960, engine::ResolutionPolicy::ShowAll}));

class Application : public testing::Test {
protected:
    /// Launches onto an empty stage, and from then on only notes the scenes that are asked for.
    void play(int playerId) {
        // The empty scene comes first, so that it is not noted as asked for. The hook then returns
        // null, and just the type of the request is kept.
        game.showEmptyScene();
        SceneManager::sharedManager()->hooks().makeScene = [this](SceneType type) {
            scenesAsked.push_back(type);
            return nullptr;
        };
        LoginState::instance().setPlayerId(playerId);
        LoginState::instance().setServerTime(1000);
    }

    GameDriver game;
    std::vector<SceneType> scenesAsked;
};

TEST_F(Application, SettingsInTheWritableDirectoryWin) {
    game.files().write("configs/version.conf", "version = 9.9\nversioncode = 99\n");
    game.launch();

    EXPECT_EQ(appConfig().version, "9.9");
    EXPECT_EQ(appConfig().versionCode, 99u);
    // The file above names neither scale, yet their order has to hold all the same.
    EXPECT_GT(appConfig().mapMaxScale, appConfig().mapMinScale);
}

TEST_F(Application, WritesThatAKillCutShortAreClearedAway) {
    // The leftover holds half a JSON object under the name of the whole file plus the suffix. A
    // name that merely ends in .tmp must not be enough to get a file removed.
    const std::string cut = game.files().write(
        "datas/part.json" + std::string(kUnfinishedWriteSuffix), "{\"filler\": \"aa");
    const std::string whole = game.files().write("datas/part.json", "{}");
    // The player may have chosen a folder that others use too, and a file may be named anyhow.
    const std::string others = game.files().write("notes/draft.tmp", "mine");
    game.launch();

    EXPECT_FALSE(std::filesystem::exists(cut));
    EXPECT_TRUE(std::filesystem::exists(whole));
    EXPECT_TRUE(std::filesystem::exists(others));
}

TEST_F(Application, MissingSettingsAreReportedAndTheLaunchGoesOn) {
    // An empty package lacks more than the settings, so other errors are tolerated and the dialog
    // is what counts.
    const ToleratedError everythingElseIsMissingToo;
    const TempDir emptyPackage;
    engine::FileUtils::instance().setPackageRoot(emptyPackage.path());
    game.launch();

    ASSERT_EQ(game.java().count("showDialog"), 1);
    EXPECT_THAT(game.java().calls("showDialog")[0].arguments,
                ElementsAre(JavaValue("test"), JavaValue("AppConfig init fail")));
}

TEST_F(Application, APauseOfMoreThanFiveMinutesEndsTheLogin) {
    play(7);

    // 300 is still within the limit: the clock moves from 1000 to 1300 and no scene is asked for.
    // 301 is the first whole number beyond it.
    game.leaveFor(300);
    EXPECT_EQ(getServerTimeInSec(), 1300);
    EXPECT_THAT(scenesAsked, ElementsAre());
    EXPECT_TRUE(SceneManager::sharedManager()->isReturnedFromBackground());
    EXPECT_EQ(game.java().count("showNotify"), 1);
    EXPECT_EQ(game.java().count("cancelNotify"), 1);

    // A second resume has no pause to account for.
    native::resume();
    EXPECT_EQ(getServerTimeInSec(), 1300);

    game.leaveFor(301);
    EXPECT_THAT(scenesAsked, ElementsAre(SceneType::Login));
}

TEST_F(Application, APauseBeforeTheLoginChangesNothing) {
    play(LoginState::kNoPlayer);
    game.leaveFor(1000);

    // The clock stays at 1000 instead of moving on to 2000.
    EXPECT_EQ(getServerTimeInSec(), 1000);
    EXPECT_THAT(scenesAsked, ElementsAre());
    EXPECT_EQ(game.java().count("showNotify"), 0);
    EXPECT_TRUE(Director::get().isAnimating());
}

TEST_F(Application, NotificationsCanBeSwitchedOff) {
    // Must be set before the pause, which is when the notification would be asked for.
    engine::UserDefaults::instance().setBool("isEnableParse", false);
    play(7);
    game.leaveFor(10);

    EXPECT_EQ(game.java().count("showNotify"), 0);
}

TEST_F(Application, TheNotificationIsForTheFirstWaitOfTenMinutesOrMore) {
    struct Case {
        PendingWaits waits;
        int delay;
        const char* key;
    };
    // In the first row no wait reaches 600, so the text for the next day goes out with 14400. In
    // the second, two waits tie at 3600 and the text is the one for power. In the third, 599 is
    // too short and 600 beats 900 and 20000, although it comes last.
    const Case cases[] = {
        {{599, 0, -20, 1}, 14400, "pushNotification_nextday_1"},
        {{3600, 3600, 0, 0}, 3600, "pushNotification_power"},
        {{20000, 599, 900, 600}, 600, "pushNotification_soldier_upgrade"},
    };
    game.launch();

    for (const Case& each : cases) {
        pushAndroidNotification(each.waits);

        // Calls of earlier cases stay recorded, so the last one belongs to this case.
        const JavaCall call = game.java().calls("showNotify").back();
        EXPECT_EQ(call.signature, "(IILjava/lang/String;Ljava/lang/String;)V");
        EXPECT_THAT(call.arguments, ElementsAre(JavaValue(1), JavaValue(each.delay),
                                                JavaValue("Varnhollow"), JavaValue(tr(each.key))));
    }
}

}  // namespace
}  // namespace vh::test

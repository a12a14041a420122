/*
 * Drives the platform services through a whole game without a real device: Java answers, downloads
 * and frames all come from GameDriver. Messages from Java reach handlers registered under a key in
 * PlatformCallbackHelper, and the tests collect what was heard, in order, in one list. Some
 * services register their handlers when they are first fetched or initialised, so that step has to
 * come before the message.
 */
#include <gmock/gmock.h>

#include <thread>

#include "core/scene/scene_manager.h"
#include "core/services/brisven.h"
#include "core/services/google_play.h"
#include "core/services/http_image_manager.h"
#include "core/services/kakao_friends.h"
#include "core/services/kakao_helper.h"
#include "core/services/login_type.h"
#include "core/services/parse_helper.h"
#include "core/services/platform_callback_helper.h"
#include "core/xml/xml_parser.h"
#include "engine/services/user_defaults.h"
#include "support/expected_error.h"
#include "support/game_driver.h"
#include "util/files.h"

namespace vh {
namespace {

using testing::ElementsAre;

struct PlatformServices : testing::Test, Trackable {
    void SetUp() override { game.showEmptyScene(); }

    // Records each message as the key, a colon and both texts, such as "kept:ab". The key is
    // captured by value because the handler outlives this call.
    void listen(const std::string& key, bool keep) {
        const auto record = [this, key](const std::string& first, const std::string& second) {
            heard.push_back(key + ':' + first + second);
        };
        callbacks->registerCallback(key, {this, record}, keep);
    }

    test::GameDriver game;
    PlatformCallbackHelper* callbacks = PlatformCallbackHelper::shareManager();
    std::vector<std::string> heard;
};

TEST_F(PlatformServices, MessagesFromAnotherThreadArriveOneAFrameAndAOneShotKeyHearsOne) {
    listen("kept", true);
    listen("once", false);
    std::thread([this] {
        for (const char* key : {"kept", "once", "once", "nobody", "kept"}) {
            callbacks->toCallbackAndUnregister(key, "a", "b");
        }
    }).join();

    game.runFrames(1);
    EXPECT_THAT(heard, ElementsAre("kept:ab"));
    // A message without a listener still uses up its frame. Frames 2 to 4 take the first "once",
    // the second one, whose handler is gone by then, and "nobody", which leaves the last "kept"
    // for frame 5.
    game.runFrames(3);
    EXPECT_THAT(heard, ElementsAre("kept:ab", "once:ab"));
    game.runFrames(1);
    EXPECT_THAT(heard, ElementsAre("kept:ab", "once:ab", "kept:ab"));
}

TEST_F(PlatformServices, AOneShotHandlerMayRegisterAgain) {
    // The first message only registers the new listener and records nothing. The used handler must
    // be dropped before it runs, since dropping it afterwards would remove the new registration
    // too.
    callbacks->registerCallback("pay", {this, [this] { listen("pay", false); }}, false);

    game.javaCallback("pay", "first");
    game.javaCallback("pay", "second");
    EXPECT_THAT(heard, ElementsAre("pay:second"));
}

TEST_F(PlatformServices, AFailedGoogleSignInIsStillWatchedForFortySeconds) {
    // State 2 is reported as a failed sign-in, but polling goes on until the time is up.
    game.java().define(kJavaMainClass, "getGooglePlayLoginState", [] { return 2; });
    GooglePlay::gpg_login();

    game.wait(39.9f);
    EXPECT_TRUE(GooglePlay::gpg_loginFailed());
    EXPECT_FALSE(GooglePlay::isTimeOut());
    // 39.9 + 0.3 seconds passes the limit of 40. From then on Java is not asked for the state
    // again.
    game.wait(0.3f);
    EXPECT_TRUE(GooglePlay::isTimeOut());

    game.java().forgetCalls();
    game.wait(1);
    EXPECT_EQ(game.java().count("getGooglePlayLoginState"), 0);
}

TEST_F(PlatformServices, TheGoogleIdIsRememberedUntilSignOut) {
    int state = 1;
    game.java().define(kJavaMainClass, "getGooglePlayLoginState", [&] { return state; });
    game.java().define(kJavaMainClass, "getGooglePlayPlayerId", [] { return std::string("g7"); });

    EXPECT_EQ(GooglePlay::gpg_getPlayerId(), "g7");
    // The definition above captures state by reference, so Java reports the signed-out state from
    // here on, yet the remembered id is still returned.
    state = 0;
    EXPECT_EQ(GooglePlay::gpg_getPlayerId(), "g7");

    GooglePlay::gpg_logout();
    EXPECT_EQ(GooglePlay::gpg_getPlayerId(), "-1");
    EXPECT_EQ(getLastLoginType(), LoginType::LoggedOut);

    // A score of 0 is not sent to Java.
    GooglePlay::reportLeaderBoardPerson(0);
    EXPECT_EQ(game.java().count("reportLeaderboard"), 0);
}

TEST_F(PlatformServices, ThePublishersLogoutReturnsToTheLoginScene) {
    // Must run before the message arrives, because this prepares the publisher's callbacks.
    Brisven::init();
    SceneManager::sharedManager()->hooks().releaseData = [this] { heard.push_back("released"); };
    SceneManager::sharedManager()->hooks().makeScene = [this](SceneType type) -> MyScene* {
        if (type == SceneType::Login) heard.push_back("login");
        return nullptr;
    };

    game.javaCallback("brisvenLogout", "any", "texts");
    // The player's data is released before the login scene is made. The texts that come with the
    // message make no difference.
    EXPECT_THAT(heard, ElementsAre("released", "login"));
}

TEST_F(PlatformServices, ThePushSwitchIsStoredEvenWithoutTheService) {
    ParseHelper::unSubScribe();
    // The default is true, so false can only come from the stored value.
    EXPECT_FALSE(engine::UserDefaults::instance().getBool("isEnableParse", true));
}

TEST_F(PlatformServices, OnlyAKakaoErrorWithACodeShowsABox) {
    // Fetched for its side effect: the instance has to exist to hear the errors.
    KakaoHelper::getInstance();
    KakaoHelper::showErrorBox = [this](auto&, const std::string& text) { heard.push_back(text); };

    // Zero and text that is no number count as having no code, so neither opens a box.
    for (const char* code : {"0", "oops", "-77"}) game.javaCallback("kakao_errors", "", code);
    EXPECT_THAT(heard, ElementsAre("kakao_error_-77"));
}

TEST_F(PlatformServices, TheResultOfAFriendFetchIsPassedOn) {
    const KakaoFriendsHelper* friends = KakaoFriendsHelper::getInstance();
    listen("kakaoFriendsReady", true);

    for (const std::string result : {"success", "fail"}) {
        game.javaCallback("FetchKakaoFriends", result, "!");
        // The result is passed on as a new message under another key, which needs a frame to
        // arrive.
        game.runFrames();
        // A later failure takes the readiness back.
        EXPECT_EQ(friends->isReady(), result == "success");
    }
    EXPECT_THAT(heard, ElementsAre("kakaoFriendsReady:success!", "kakaoFriendsReady:fail!"));
}

TEST_F(PlatformServices, TheKakaoPictureIndexOutlivesTheRunAndADamagedFile) {
    // Valid JSON but an array, not an index by id, so it has to be discarded without stopping the
    // next save.
    game.files().write("kakao/path.json", "[1]");
    // This manager is a temporary and gone after the line, so what nextRun knows must come from
    // the file.
    KakaoImageManager().afterSaveImage("7", "http://p/A");

    KakaoImageManager nextRun;
    EXPECT_TRUE(nextRun.isImageEnable("7", "http://p/A"));
    // Addresses are compared with regard to case. An id without an entry does not match even an
    // empty address.
    EXPECT_FALSE(nextRun.isImageEnable("7", "http://p/a"));
    EXPECT_FALSE(nextRun.isImageEnable("8", ""));
}

TEST_F(PlatformServices, AnAvatarIsAskedForOnceAndOnlyUnderASafeId) {
    game.network().serveDownload("/a_1-B/picture?type=normal", "jpeg");
    game.files().write("fb/a_1-B.jpg", "older");

    // The id becomes part of both the address and the file name, so ids with slashes, dots or
    // question marks and the empty id are dropped before a request is made.
    for (const char* id : {"a_1-B", "a_1-B", "gone", "../escape", "a?b", ""}) {
        HttpImageManager::instance()->questFBAvatar(id);
    }
    game.runFrames();

    // One request for the repeated id and one for "gone". The successful one replaces the older
    // file, and the failed one leaves no file behind.
    EXPECT_EQ(game.network().downloads().size(), 2u);
    EXPECT_EQ(readWholeFile(game.files().path() + "/fb/a_1-B.jpg"), "jpeg");
    EXPECT_FALSE(readWholeFile(game.files().path() + "/fb/gone.jpg"));
}

TEST(XmlStrings, TheLaterOfTwoWinsAndAMalformedTableIsNull) {
    const XMLParser* table = XMLParser::parseWithString(R"(<resources>
        <string name="a">first</string> <string id="1" name="a">x &amp; y</string>
        <string name="blank"> </string> </resources>)");
    ASSERT_TRUE(table);
    // The entity is decoded, and the additional id attribute does not get in the way of the name.
    EXPECT_THAT(table->getString("a"), testing::Pointee(std::string("x & y")));
    // A string of nothing but white space counts as missing, so the result is null and not an
    // empty text.
    EXPECT_FALSE(table->getString("blank"));

    // Declared before the call, so that it is in place when the parser reports the error.
    const test::ExpectedError error("malformed XML");
    EXPECT_FALSE(XMLParser::parseWithString("<resources><string"));
}

}  // namespace
}  // namespace vh

/*
 * Checks which Java method each service wrapper ends up calling, with its class, signature and
 * arguments. Every test is a table of cases that expectCalls runs in order against a recording
 * TestJava, comparing the last recorded call with the expected one. Since the Java side is found
 * by these strings at run time, a misspelt name or a wrong descriptor would not show up when the
 * C++ code is built.
 */
#include <gmock/gmock.h>

#include "core/services/amazon_login_android.h"
#include "core/services/brisven.h"
#include "core/services/facebook_android.h"
#include "core/services/google_play.h"
#include "core/services/kakao_friends.h"
#include "core/services/kakao_helper.h"
#include "core/services/parse_helper.h"
#include "core/services/tap_joy_android.h"
#include "platform/java/android_helper.h"
#include "support/test_java.h"
#include "support/writable_directory.h"

namespace vh {
namespace {

// The prefixes end in a dot, so that a case can append the method and its signature directly.
const std::string kMain = "com/brenvolta/vh/varnhollow.";
const std::string kHelper = "VarnhollowHelper.";
const std::string kAchievement = "com/brenvolta/vh/Achievement.";
const std::string kLeaderboard = "com/brenvolta/vh/Leaderboard.";
const std::string kFriends = "com/brenvolta/vh/KakaoFriendsManager.";

struct Case {
    std::function<void()> operation;
    std::string method;  ///< With its class and signature; "$" stands for the String type.
    std::vector<JavaValue> arguments;
};

// Joins class, method and signature and shortens the String descriptor, so a call of openURL reads
// VarnhollowHelper.openURL($)V.
std::string shortName(const JavaCall& call) {
    constexpr std::string_view kString = "Ljava/lang/String;";
    std::string name = call.className + '.' + call.method + call.signature;
    // Ends because the inserted "$" does not contain the text searched for, so each round leaves
    // one occurrence fewer.
    for (size_t at; (at = name.find(kString)) != name.npos;) name.replace(at, kString.size(), "$");
    return name;
}

// The rows share one TestJava and the wrappers' static state, so an earlier row can influence a
// later one.
void expectCalls(const std::vector<Case>& cases) {
    // Gives operations that also store a setting, such as unsubscribing from pushes, a place to
    // write to.
    const test::WritableDirectory files;
    test::TestJava java;

    for (const Case& expected : cases) {
        // Without this, an operation that calls nothing would be judged by the call of the row
        // before it.
        java.forgetCalls();
        expected.operation();

        // Asserted, because back() on an empty list is undefined. The checks after it only record
        // a failure and let the remaining rows run.
        ASSERT_FALSE(java.calls().empty()) << expected.method;
        // Just the last call is compared, so an operation may make other calls before it.
        EXPECT_EQ(shortName(java.calls().back()), expected.method);
        EXPECT_EQ(java.calls().back().arguments, expected.arguments) << expected.method;
    }
}

TEST(JavaCalls, OfTheGeneralHelper) {
    using Helper = AndroidHelper;
    // feedback and openURL belong to the helper class, the others to the main class. The three
    // callVoidMethod variants differ in the return type they ask for, which shows in the last
    // character of the signature.
    expectCalls({
        {Helper::feedback, kHelper + "feedback()V"},
        {[] { Helper::openURL(""); }, kHelper + "openURL($)V", {""}},
        {Helper::exit, kMain + "exit()V"},
        {Helper::deviceModel, kMain + "deviceModel()$"},
        {[] { Helper::callVoidMethod("any"); }, kMain + "any()V"},
        {[] { Helper::callVoidMethodReString("any"); }, kMain + "any()$"},
        {[] { Helper::callVoidMethodReInt("any"); }, kMain + "any()I"},
        {Helper::test, kMain + "test()V"},
    });
}

TEST(JavaCalls, OfGooglePlay) {
    using Play = GooglePlay;
    // Both leaderboard reports share one Java method, whose second argument is 0 for the person
    // and 1 for the league. The scores are nonzero because a score of 0 is not reported. The
    // argument of gpg_logout does not reach Java.
    expectCalls({
        {[] { Play::reportAchievement("a", 0.5f); },
         kAchievement + "reportAchievement($F)V",
         {"a", 0.5f}},
        {Play::showAchievement, kAchievement + "show()V"},
        {Play::showLeaderboard, kLeaderboard + "show()V"},
        {[] { Play::reportLeaderBoardPerson(1); }, kLeaderboard + "reportLeaderboard(II)V", {1, 0}},
        {[] { Play::reportLeaderBoardLeague(9); }, kLeaderboard + "reportLeaderboard(II)V", {9, 1}},
        {[] { Play::logEvent("e"); }, kMain + "googleLogEvent($)V", {"e"}},
        {Play::gpg_login, kMain + "signInGooglePlayGame()V"},
        {[] { Play::gpg_logout(true); }, kMain + "signOutGooglePlayGame()V"},
        {Play::gpg_islogin, kMain + "getGooglePlayLoginState()I"},
    });
}

TEST(JavaCalls, OfKakao) {
    using Kakao = KakaoHelper;
    using Friends = KakaoAndroidHelper;
    // The inner function copies the values, because it runs after the parameter of the outer one
    // is gone.
    const auto log = [](std::vector<std::string> values) {
        return [values] { Kakao::kakao_sendMerundoLog(8, values); };
    };

    // The log sends its number as text and joins the values with "#". An empty list becomes
    // "null", and of twelve values the first ten are sent. friendJsonData passes its flag as the
    // int 1, not as a boolean. The friend counts come from the friends class, whereas
    // refetchFriends goes to the main class.
    expectCalls({
        {Kakao::kakao_hasTokens, kMain + "hasTokens()Z"},
        {Kakao::isLoginSuccess, kMain + "isKakaoLoginSuccess()Z"},
        {Kakao::kakao_login, kMain + "kakaoLogin()V"},
        {Kakao::kakaoUserId, kMain + "kakaoUserID()$"},
        {Kakao::kakao_logout, kMain + "kakaoLogout()V"},
        {Kakao::kakao_unregist, kMain + "kakaoUnregister()V"},
        {Kakao::kakao_talkMessage, kMain + "kakaoTalkMessage()V"},
        {[] { Kakao::kakao_invite("u"); }, kMain + "kakaoInviteFriend($)V", {"u"}},
        {[] { Kakao::kakao_sendGift("g"); }, kMain + "kakaoSendGift($)V", {"g"}},
        {log({}), kMain + "sendMerundoLog($$)V", {"8", "null"}},
        {log({"a", "b"}), kMain + "sendMerundoLog($$)V", {"8", "a#b"}},
        {log(std::vector<std::string>(12, "v")),
         kMain + "sendMerundoLog($$)V",
         {"8", "v#v#v#v#v#v#v#v#v#v"}},
        {Kakao::kakao_eventIconClick, kMain + "eventIconClick()V"},
        {Kakao::kakao_showBannerLoginEnd, kMain + "showBanner()V"},
        {Friends::kakaoFriendsCount, kFriends + "getkakaoFriendCount()I"},
        {Friends::appFriendsCount, kFriends + "getAppFriendCount()I"},
        {[] { Friends::friendJsonData(3, true); }, kFriends + "friendJsonString(II)$", {3, 1}},
        {Friends::refetchFriends, kMain + "fetchKakaoFriends()V"},
    });
}

TEST(JavaCalls, OfThePublisher) {
    // The two login rows must stay in this order: the first one signs in, which changes what the
    // second one does.
    expectCalls({
        {Brisven::login, kMain + "login()V"},
        {Brisven::login, kMain + "getLoginState()I"},  // Logged in by now, so it only asks.
        {Brisven::getPlayId, kMain + "getPlayId()$"},
        {Brisven::getGameToken, kMain + "getGameToken()$"},
        {[] { Brisven::loadingSuccess(1, "n", 2, "r", 3, 4); },
         kMain + "loadingSuccess(I$I$II)V",
         {1, "n", 2, "r", 3, 4}},
        {Brisven::showUserInfo, kMain + "showUserInfo()V"},
        {Brisven::showAnnouncement, kMain + "showAnnouncement()V"},
        {Brisven::facebookShare, kMain + "facebookShare()V"},
        {Brisven::facebookInvite, kMain + "facebookInvite()V"},
    });
}

TEST(JavaCalls, OfFacebook) {
    using Fb = FacebookAndroid;
    // facebookShare takes a text here but nothing in the publisher's table, so the signature is
    // what tells the two apart. The purchase amount is an integer in the call and a float for
    // Java, hence 2.0f in the expected arguments.
    expectCalls({
        {Fb::fb_isLogin, kMain + "fb_isLogin()Z"},
        {Fb::fb_login, kMain + "facebookLogin()V"},
        {Fb::fb_logout, kMain + "facebookLogOut()V"},
        {Fb::getLoginState, kMain + "getLoginState()I"},
        {Fb::getFBID, kMain + "getFBID()$"},
        {Fb::getFBName, kMain + "getFBName()$"},
        {[] { Fb::fb_share("t"); }, kMain + "facebookShare($)V", {"t"}},
        {[] { Fb::fb_share_withoutlogin("t"); }, kMain + "facebookShareWithoutLogin($)V", {"t"}},
        {Fb::fb_testLike, kMain + "facebookTestLike()V"},
        {Fb::hideLikeDialog, kMain + "facebookHideNativeDialog()V"},
        {JNIfacebookShowNativeLike, kMain + "facebookShowNativeDialog()V"},
        {[] { Fb::fb_logEvent("e"); }, kMain + "facebookLogEvent($)V", {"e"}},
        {[] { Fb::fb_logPurchase(2, "c"); }, kMain + "facebookLogPurchase(F$)V", {2.0f, "c"}},
    });
}

TEST(JavaCalls, OfAmazon) {
    using Amazon = AmazonLoginAndroid;
    // The state is asked for through getAmazonState, not through the getLoginState that Facebook
    // and the publisher use. The two Amazon ids come from separate Java methods.
    expectCalls({
        {Amazon::am_isLogin, kMain + "isAmazonLogin()Z"},
        {Amazon::am_login, kMain + "amazonLogin()V"},
        {Amazon::am_logout, kMain + "amazonLogout()V"},
        {Amazon::getLoginState, kMain + "getAmazonState()I"},
        {Amazon::getAmazonID, kMain + "getAmazonID()$"},
        {Amazon::rateOnAmazon, kMain + "rateOnAmazon()V"},
        {Amazon::getIAPAmazonId, kMain + "getIAPAmazonId()$"},
    });
}

TEST(JavaCalls, OfThePushService) {
    using Push = ParseHelper;
    // putParseInt and putParseLong end in the same Java method, which takes an int. The key comes
    // before the value in the setters.
    expectCalls({
        {[] { Push::putParseString("k", "v"); }, kMain + "parsePutString($$)V", {"k", "v"}},
        {[] { Push::putParseInt("k", 5); }, kMain + "parsePutInt($I)V", {"k", 5}},
        {[] { Push::putParseLong("k", 5); }, kMain + "parsePutInt($I)V", {"k", 5}},
        {Push::saveInBackground, kMain + "parseSaveInBackground()V"},
        {Push::getCountry, kMain + "getCountry()$"},
        {Push::getLanguage, kMain + "getLanguage()$"},
        {Push::getSystemVersion, kMain + "getSystemVersion()$"},
        {Push::subScribe, kMain + "parseSubScribe()V"},
        {Push::unSubScribe, kMain + "parseUnSubScribe()V"},
    });
}

TEST(JavaCalls, OfTheOfferWall) {
    using Wall = TapJoyAndroid;
    // updateTapJoyPoints passes its flag as a real boolean, so the expected argument is true and
    // not 1.
    expectCalls({
        {Wall::tapjoyShowOffers, kMain + "tapjoyShowOffers()V"},
        {[] { Wall::updateTapJoyPoints(true); }, kMain + "updateTapJoyPoints(Z)V", {true}},
        {Wall::getCurTapJoyPoints, kMain + "getCurTapJoyPoints()I"},
        {Wall::openTapjoyDirectPlay, kMain + "openTapjoyDirectPlay()V"},
        {[] { JNItapJoyEnaged("7"); }, kMain + "tapJoyEnaged($)V", {"7"}},
    });
}

}  // namespace
}  // namespace vh

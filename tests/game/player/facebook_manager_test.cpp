/*
 * Drives the FacebookManager singleton through a GameDriver, with the Java calls and the network
 * replies scripted, to pin when a login may time out and how often a like is checked and claimed.
 */
#include "game/player/model/facebook_manager.h"

#include <gtest/gtest.h>

#include "core/app_config.h"
#include "support/game_driver.h"

namespace vh {
namespace {

TEST(FacebookManager, ALoginTimesOutOnlyWhileTheShellWorksOnIt) {
    test::GameDriver game;
    game.showEmptyScene();
    int shellState = 0;
    game.java().define(kJavaMainClass, "getLoginState", [&] { return shellState; });
    const auto patience = static_cast<float>(appConfig().heartBeatGap);

    FacebookManager* facebook = FacebookManager::SharedManager();
    facebook->login();
    game.wait(patience + 1);
    EXPECT_FALSE(facebook->loginTimeOut());

    // The wait above outlasts the limit in state 0 without a timeout, so the count starts here:
    // patience - 1 stays under it, and 2 more seconds cross it.
    shellState = 3;
    game.wait(patience - 1);
    EXPECT_FALSE(facebook->loginTimeOut());
    game.wait(2);
    EXPECT_TRUE(facebook->loginTimeOut());
}

TEST(FacebookManager, ALikeIsCheckedOnReturnAndClaimedOnce) {
    test::GameDriver game;
    game.showEmptyScene();
    game.network().reply("AddFacebookLike");

    FacebookManager* facebook = FacebookManager::SharedManager();
    facebook->setLikeReward(30, false);
    facebook->setLikeCheckPending();
    game.leaveFor(5);
    // The check was marked pending once, so this second return must not ask again.
    game.leaveFor(5);
    EXPECT_EQ(game.java().count("facebookTestLike"), 1);

    facebook->onLikeFinished(false);
    EXPECT_FALSE(facebook->isLikeRewarded());

    facebook->onLikeFinished(true);
    facebook->onLikeFinished(true);
    game.wait(1);
    EXPECT_EQ(game.network().count("AddFacebookLike"), 1);
}

}  // namespace
}  // namespace vh

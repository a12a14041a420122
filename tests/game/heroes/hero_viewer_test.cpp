#include <gtest/gtest.h>

#include "assets/strings/localized_string.h"
#include "game/heroes/equipment/hero_viewer_helper.h"
#include "game/player/model/data_manager.h"
#include "support/player_login.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "util/json_util.h"

namespace vh::test {
namespace {

HeroViewerHelper& viewer() {
    return *HeroViewerHelper::getInstance();
}

TEST(HeroViewerHelper, ASecondCallCancelsTheFirstAndAThirdAsksAgain) {
    GameDriver game;
    logIn(game);
    game.network().setHeld(true);

    viewer().viewPlayer(1);
    viewer().viewPlayer(1);
    EXPECT_EQ(game.network().count("ViewPlayerInfo"), 1);
    EXPECT_EQ(game.network().last("ViewPlayerInfo").body["obj_id"].asInt(), 1);
    EXPECT_EQ(viewer().getMode(), HeroViewerHelper::Mode::Idle);

    game.network().setHeld(false);
    game.wait(1);
    EXPECT_FALSE(game.find<MyMessageBox>());
    EXPECT_FALSE(loading_layer::sharedManager()->getIsShow());

    viewer().viewPlayerFormation(2);
    EXPECT_EQ(game.network().count("ViewPlayerInfo"), 2);
    EXPECT_EQ(viewer().getMode(), HeroViewerHelper::Mode::Formation);
}

TEST(HeroViewerHelper, ARefusalOrAnAnswerWithoutAHeroShowsABoxAndLeavesNoOverlay) {
    GameDriver game;
    logIn(game);

    const char* const replies[] = {
        R"({"ack_code": 49})",
        R"({"ack_code": 48})",
        R"({"ack_code": 48, "hero_id": "1", "level": 3})",
        R"({"ack_code": 7, "hero_id": 1})",
    };
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        game.network().reply("ViewPlayerInfo", *JsonUtil::parse(reply));
        viewer().viewPlayer(1);
        game.waitFor<MyMessageBox>();
        EXPECT_TRUE(game.showsText(tr("failed_to_view_player")));
        EXPECT_EQ(viewer().getMode(), HeroViewerHelper::Mode::Idle);
        game.wait(1);
        EXPECT_FALSE(loading_layer::sharedManager()->getIsShow());
        game.backKey();
        game.waitUntilGone<MyMessageBox>();
    }
}

}  // namespace
}  // namespace vh::test

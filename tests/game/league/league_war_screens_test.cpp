#include "game/camp/camp_stage.h"
#include "game/camp/hud/camp_ui.h"
#include "game/league/model/league_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/league/war/league_war_dialog.h"
#include "game/league/war/league_war_info.h"
#include "game/league/war/league_war_situation.h"
#include "game/league/war/league_war_tab_item.h"
#include "game/player/model/data_manager.h"
#include "support/local_server.h"
#include "support/screen_test.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/my_toggle_tab.h"

namespace vh::test {
namespace {

LeagueWarDataManage& war() {
    return *LeagueWarDataManage::sharedManager();
}

void settle(GameDriver& game) {
    game.waitUntil([] { return !loading_layer::sharedManager()->getIsShow(); }, "the overlay");
}

template <class Box>
Box& waitForBox(GameDriver& game) {
    Box* box = game.waitFor<Box>();
    game.waitUntil([box] { return box->getState() == MyWidgetLayer::State::Normal; }, "the box");
    return *box;
}

/// The veteran, made the leader of the sample league of five.
void leadTheSampleLeague(GameDriver& game) {
    logIn(game);
    Json::Value patch;
    patch["1"]["members"]["1"]["title"] = 1;
    patch["1"]["members"][std::to_string(player().getPlayerId())]["title"] = 2;
    game.server().world("leagues", patch);
    logInAgain(game);
}

LeagueWarInfo& openWarInfo(GameDriver& game, LeagueWarInfo::Mode mode) {
    openDialog<LeagueWarInfo>({.parent = CampUI::current()}, mode);
    return waitForBox<LeagueWarInfo>(game);
}

SCREEN_TEST(LeagueWarScreens, TheLeaderSignsUpSwapsAFighterAndFollowsTheFights) {
    leadTheSampleLeague(game);
    enterCamp(game);

    CampUI::current()->gotoAllianceWarMapBtnCallback();
    waitForBox<LeagueWarDialog>(game);
    game.screenshot("league/war_signup");
    game.tapKey("apply_for_war");
    EXPECT_EQ(game.waitForRequest("LBApply").reply["ack_code"], 0);
    game.waitForKey("is_matching_short");
    EXPECT_EQ(war().getState(), LeagueWarState::Apply);

    // The login tells how long the matching takes; the countdown then asks once.
    logInAgain(game);
    enterCamp(game);
    game.network().forgetRequests();
    game.wait(static_cast<float>(war().getLeftTime()) + 1);
    EXPECT_EQ(game.network().count("LBGetMap"), 1);
    EXPECT_EQ(war().getState(), LeagueWarState::Prepare);
    ASSERT_FALSE(war().getOppLeague().isNull());

    LeagueWarInfo& preparing = openWarInfo(game, LeagueWarInfo::Mode::Preparation);
    EXPECT_TRUE(game.showsKey("my_league"));
    EXPECT_TRUE(game.showsKey("opp_league"));
    EXPECT_TRUE(game.showsKey("_outline"));
    EXPECT_EQ(game.waitForRequest("LBMembers").reply["ack_code"], 0);
    settle(game);
    game.screenshot("league/war_roster");

    // Mira is an elder now, whom the leader may send back.
    auto* page = game.find<LeagueWarTabItem>(&preparing);
    ASSERT_TRUE(page);
    game.tapText("Mira", page);
    game.tapKey("change_war_memeber");
    auto& swap = waitForBox<ChangeMemMessageBox>(game);
    game.screenshot("league/war_swap");
    game.tap(swap.getList()->viewAt(0));
    game.tapKey("ok", &swap);
    const SentRequest swapped = game.waitForRequest("LBChangeMember");
    EXPECT_EQ(swapped.body["player_id_from"], 1);
    EXPECT_EQ(swapped.reply["data"]["code"], 0);
    game.waitForKey("change_war_mem_successful");
    settle(game);

    game.tapKey("opp_league");
    game.waitForText(war().getOppLeague()["name"].asString());
    settle(game);
    game.screenshot("league/war_opponent");
    preparing.closeCallback();
    game.waitUntilGone<LeagueWarInfo>();

    game.server().advanceClock(static_cast<int>(war().getLeftTime()) + 1);
    logInAgain(game);
    EXPECT_EQ(war().getState(), LeagueWarState::War);
    enterCamp(game);
    LeagueWarInfo& fighting = openWarInfo(game, LeagueWarInfo::Mode::War);
    EXPECT_EQ(fighting.getTabs()->getActivatedIndex(), 0);
    const SentRequest stat = game.waitForRequest("LBStat");
    EXPECT_EQ(stat.reply["ack_code"], 0);
    settle(game);
    auto* situation = game.find<LeagueWarTabSituation>(&fighting);
    ASSERT_TRUE(situation);
    EXPECT_EQ(situation->getRowCount(), 3);
    EXPECT_TRUE(
        game.showsText(std::to_string(stat.reply["data"]["stat"]["self"]["used_count"].asInt())));
    game.screenshot("league/war_situation");
}

}  // namespace
}  // namespace vh::test

/*
 * Feeds the league screens replies that lack their data, hold it in the wrong type or carry
 * another code, and checks that the last good state stays. Each test first brings in something
 * worth keeping or clears it in a known way, then scripts the reply, triggers the request from the
 * screen and gives the client a few frames to handle it. The recorded requests are forgotten
 * between passes, so that each wait is met by the request of its own pass.
 */
#include "game/camp/camp_stage.h"
#include "game/camp/hud/camp_ui.h"
#include "game/league/league_steps.h"
#include "game/league/manage/league_manage_dialog.h"
#include "game/league/model/league_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/league/viewer/league_viewer_dialog.h"
#include "game/league/war/league_war_tab_item.h"
#include "game/player/model/data_manager.h"
#include "support/json_text.h"
#include "support/local_server.h"

namespace vh::test {
namespace {

LeagueData& myLeague() {
    return leagues().getMyLeague();
}

/// The veteran, in the sample league, with its rows on screen.
class LeagueBadReplies : public testing::Test {
protected:
    // The league's real data and Mira's row must have arrived before a test scripts a reply,
    // because the tests compare against them.
    void SetUp() override {
        logIn(game);
        enterCamp(game);
        CampUI::current()->startLeagueManage(true);
        dialog_ = &waitForBox<LeagueManageDialog>(game);
        game.waitForRequest("ShowLeagueInfo");
        game.waitForText("Mira");
        settle(game);
    }

    GameDriver game;
    LeagueManageDialog* dialog_ = nullptr;
};

TEST_F(LeagueBadReplies, AShownLeagueThatIsMissingOrMistypedKeepsTheLastRows) {
    const int members = myLeague().memberCount;
    const int id = myLeague().leagueId;
    // The league is in turn absent, a string, an object with its id as text, and an object whose
    // member list is no list. The last reply is well formed but carries 7 instead of 44, so the
    // code counts as well as the shape.
    for (const char* reply : {
             R"({"ack_code": 44})",
             R"({"ack_code": 44, "league": "Lantern Watch"})",
             R"({"ack_code": 44, "league": {"league_id": "1", "member": []}})",
             R"({"ack_code": 44, "league": {"league_id": 1, "member": {"name": "Mira"}}})",
             R"({"ack_code": 7, "league": {"league_id": 9, "member": []}})",
         }) {
        // The reply has to be in place before the tab is chosen, since choosing it sends the
        // request.
        game.network().reply("ShowLeagueInfo", json(reply));
        dialog_->setCurrentTab(LeagueManageDialog::TabType::MyLeague);
        game.waitForRequest("ShowLeagueInfo");
        // Nothing visible marks a reply that was ignored, so a few frames pass before the old
        // values are checked.
        game.runFrames(3);
        EXPECT_EQ(myLeague().leagueId, id) << reply;
        EXPECT_EQ(myLeague().memberCount, members) << reply;
        EXPECT_TRUE(game.showsText("Mira")) << reply;
        game.network().forgetRequests();
        // The loading layer is put away by force, so that one left up by a bad reply does not
        // carry over into the next pass.
        loading_layer::sharedManager()->hideLoading(true);
    }
}

TEST_F(LeagueBadReplies, AJoinWithoutALeagueLeavesThePlayerWhereTheServerSaidLast) {
    // The scripted 36 puts the player out of his league, so that a join wrongly taken from a bad
    // reply would show below.
    game.network().reply("LeaveLeague", json(R"({"ack_code": 36})"));
    game.tapKey("quit_league");
    confirm(game);
    game.waitUntil([] { return !leagues().isInLeague(); }, "the player to leave");
    settle(game);

    // The first two replies carry the code of a successful join, but no league or a list in its
    // place; the third carries another code.
    for (const char* reply :
         {R"({"ack_code": 32})", R"({"ack_code": 32, "league": []})", R"({"ack_code": 5})"}) {
        game.network().forgetRequests();
        game.tapText("Iron Oath");
        waitForBox<LeagueViewerDialog>(game);
        settle(game);
        game.network().reply("JoinLeague", json(reply));
        game.tapKey("join", game.find<LeagueViewerDialog>());
        confirm(game);
        game.waitForRequest("JoinLeague");
        game.runFrames(3);
        EXPECT_FALSE(leagues().isInLeague()) << reply;
        loading_layer::sharedManager()->hideLoading(true);
        // The viewer is closed in each pass, because the next one opens it again from the list
        // beneath.
        game.find<LeagueViewerDialog>()->closeCallback();
        game.waitUntilGone<LeagueViewerDialog>();
    }
}

TEST(LeagueWarBadReplies, ARosterThatIsMissingOrMistypedKeepsTheLastOne) {
    GameDriver game;
    logIn(game);
    LeagueWarDataManage& war = *LeagueWarDataManage::sharedManager();
    // One member is put into the roster directly, to have something that a bad reply could wipe
    // out. The flag must be the same here as in getRoster() below.
    war.parseWarMembers(json(R"({"members_battled": [{"player_id": 1, "name": "Mira"}]})"), false);

    enterCamp(game);
    auto* page = LeagueWarTabItem::create(nullptr, false);
    CampUI::current()->addChild(page);
    for (const char* reply : {R"({"ack_code": 0})", R"({"ack_code": 0, "data": 3})",
                              R"({"ack_code": 0, "data": {"members_battled": {"1": 2}}})",
                              R"({"ack_code": 4, "data": {"members_battled": []}})"}) {
        game.network().reply("LBMembers", json(reply));
        // Activating the page again is what sends LBMembers in each pass.
        page->active();
        game.waitForRequest("LBMembers");
        game.runFrames(3);
        // The size is asserted first, because the next line reads the first entry.
        ASSERT_EQ(war.getRoster(false).size(), 1u) << reply;
        EXPECT_EQ(war.getRoster(false)[0]->name, "Mira") << reply;
        game.network().forgetRequests();
    }
}

}  // namespace
}  // namespace vh::test

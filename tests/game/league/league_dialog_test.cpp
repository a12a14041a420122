/*
 * Plays the league's dialogs on the camp screen against a local game server: looking, joining,
 * founding, admitting, sending away and handing over. A test logs in, often with a patched
 * account, enters the camp, opens a dialog and taps what a player would tap. It then waits for the
 * request, checks the code of the reply, and compares the client's league data with what the
 * screen shows. Requests stay recorded until they are forgotten, so a test forgets them before it
 * repeats an action and waits for its request. Where the stored state matters, the test logs in
 * again or reads the server's world.
 */
#include <algorithm>
#include <array>

#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "engine/widgets/edit_box.h"
#include "game/camp/camp_stage.h"
#include "game/camp/hud/camp_ui.h"
#include "game/heroes/equipment/hero_viewer_dialog.h"
#include "game/hud/pop_item.h"
#include "game/hud/rank_icon.h"
#include "game/hud/resources_bar.h"
#include "game/league/applicants/league_deal_ask_join_tab_item.h"
#include "game/league/army/league_army_tab_item.h"
#include "game/league/banner/change_banner_message_box.h"
#include "game/league/banner/league_banner.h"
#include "game/league/banner/league_banner_editor.h"
#include "game/league/create/league_create_tab_item.h"
#include "game/league/find/league_find_tab_item.h"
#include "game/league/league_steps.h"
#include "game/league/manage/league_manage_dialog.h"
#include "game/league/manage/league_manage_tab_item.h"
#include "game/league/manage/league_member_item.h"
#include "game/league/model/league_manager.h"
#include "game/league/skills/league_spell_dialog.h"
#include "game/league/viewer/league_viewer_dialog.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/rank_data.h"
#include "game/social/rankings/player_info_dialog.h"
#include "game/social/rankings/rank_item.h"
#include "support/local_server.h"
#include "support/screen_test.h"
#include "support/second_player.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_button.h"
#include "ui/widgets/rect_text_button.h"
#include "ui/widgets/toggle_buttons.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

using Tab = LeagueManageDialog::TabType;

// Holds enough coins for a founding at 20000 without any zeus, and leaves 25000 afterwards.
constexpr const char* kNewcomer =
    R"({"hero": {"level": 15}, "player_info": {"money": 45000, "money_max": 100000, "zeus": 500}})";

// The dialog is opened from the current camp screen, so the camp must have been entered before.
LeagueManageDialog& openLeagueDialog(GameDriver& game) {
    CampUI::current()->startLeagueManage(true);
    return waitForBox<LeagueManageDialog>(game);
}

/// A member's badge, crown and all, stands inside the member's row, where its list cannot cut it.
template <class Row>
void expectBadgesInsideTheirRows(GameDriver& game) {
    // The row type is a parameter because the viewer and the player's own league use different
    // rows. An empty list has to fail, or the loop would pass without looking at a badge.
    const std::vector<Row*> rows = game.findAll<Row>();
    ASSERT_FALSE(rows.empty());
    for (Row* row : rows) {
        const engine::Rect room = row->getWorldBoundingBox();
        const engine::Rect badge = game.find<RankIcon>(row)->getWorldBoundingBox();
        // For upright rectangles it is enough that two opposite corners of the badge lie within
        // the row.
        EXPECT_TRUE(room.contains(badge.origin) && room.contains({badge.maxX(), badge.maxY()}))
            << "a badge " << badge.size.height << " high in a row " << room.size.height << " high";
    }
}

/// A league's notice, in the player's league or another, stands clear of its board's edges.
void expectNoticeClearOfItsBoard(GameDriver& game, MyWidgetLayer& tab, const std::string& text) {
    // The text is looked for within the given tab, and its box must keep 8 units from the board on
    // all four sides.
    const engine::Rect board = tab.widget("text")->getWorldBoundingBox();
    const engine::Node* shown = game.findText(text, &tab);
    ASSERT_TRUE(shown) << text;
    const engine::Rect notice = shown->getWorldBoundingBox();
    EXPECT_GE(notice.minX(), board.minX() + 8) << text;
    EXPECT_LE(notice.maxX(), board.maxX() - 8) << text;
    EXPECT_GE(notice.minY(), board.minY() + 8) << text;
    EXPECT_LE(notice.maxY(), board.maxY() - 8) << text;
}

// The league's name must be on screen already. Returning only after the reply and a settled screen
// lets the caller tap the viewer's buttons at once.
void viewLeague(GameDriver& game, const std::string& name) {
    game.tapText(name);
    waitForBox<LeagueViewerDialog>(game);
    EXPECT_EQ(game.waitForRequest("ViewLeagueInfo").reply["ack_code"], 52);
    settle(game);
}

// Joins from the open viewer and returns the server's code: in these tests 32 for a player taken
// in, 91 for an application sent and 33 for a full league. Earlier requests are forgotten first,
// or the wait could return the code of a previous attempt. The viewer is left as it is, for the
// caller to deal with.
int join(GameDriver& game) {
    game.network().forgetRequests();
    game.tapKey("join", game.find<LeagueViewerDialog>());
    confirm(game);
    const int code = game.waitForRequest("JoinLeague").reply["ack_code"].asInt();
    settle(game);
    return code;
}

// Waiting for the viewer to go keeps the next tap from landing on it instead of on the dialog
// beneath.
void closeViewer(GameDriver& game) {
    auto* viewer = game.find<LeagueViewerDialog>();
    viewer->closeCallback();
    game.waitUntilGone<LeagueViewerDialog>();
}

void arriveAsANewcomer(GameDriver& game) {
    logIn(game, {.account = "new", .patch = kNewcomer});
    enterCamp(game);
}

// Joined from the leagues' ranking in the profile, the player counts there at once: the row of
// his new league, lit as his, shows one member more and his medals with the others'.
SCREEN_TEST(LeagueDialogTest, ANewcomerJoinedFromTheLeaguesRankingCountsInItsRow) {
    logIn(game,
          {.account = "new", .patch = R"({"hero": {"level": 15}, "player_info": {"medal": 240}})"});
    enterCamp(game);
    LocalServer::Instance()->setLeagueShowState(1);
    auto* profile = openDialog<PlayerInfoDialog>();
    game.waitForKey("player_info");
    profile->getTabs()->setActivatedIndex(3);
    game.waitForRequest("LeagueRanking");
    // Looks the row up anew at each call, because the list may build other rows once the player
    // has joined. It waits for the first rows and throws if none has the name, so the result is
    // not null.
    const auto rowOf = [&game](const std::string& name) {
        game.waitUntil([&] { return !game.findAll<LeagueRankItem>().empty(); }, "the rows");
        for (LeagueRankItem* row : game.findAll<LeagueRankItem>()) {
            if (row->getData()->getName() == name) return row;
        }
        throw std::runtime_error("no row of " + name);
    };
    settle(game);
    // A copy, taken before joining, so that the later figures can be compared with it even if the
    // row's data is updated in place.
    const LeagueRankData before = *rowOf("Lantern Watch")->getData();
    EXPECT_FALSE(rowOf("Lantern Watch")->isHighlighted());

    game.tap(rowOf("Lantern Watch"));
    waitForBox<LeagueViewerDialog>(game);
    settle(game);
    ASSERT_EQ(join(game), 32);
    closeViewer(game);
    settle(game);
    game.screenshot("league/ranking_after_joining");

    LeagueRankItem& row = *rowOf("Lantern Watch");
    EXPECT_TRUE(row.isHighlighted());
    EXPECT_EQ(row.getData()->getMember(), before.getMember() + 1);
    EXPECT_EQ(row.getData()->getMedal(), before.getMedal() + 240);
    // The search is limited to this row, since another league's row could show the same number.
    EXPECT_TRUE(game.showsText(
        HString::format(tr("member_count_fmt"), before.getMember() + 1, before.getCapacity()),
        &row));
    EXPECT_TRUE(game.showsText(std::to_string(before.getMedal() + 240), &row));
}

// The three leagues stand for the three outcomes of a join: Iron Oath wants an application,
// Crowded Hearth is full, and Lantern Watch takes the player in. The last comes at the end because
// the first two leave him without a league, free to try again.
SCREEN_TEST(LeagueDialogTest, ANewcomerLooksJoinsLeavesAndFounds) {
    arriveAsANewcomer(game);
    LeagueManageDialog& dialog = openLeagueDialog(game);
    // 38 says that the player is in no league, so the dialog goes to its search tab, which begins
    // with an empty keyword.
    EXPECT_EQ(game.waitForRequest("ShowLeagueInfo").reply["ack_code"], 38);
    EXPECT_EQ(game.waitForRequest("QueryRandomLeague").body["keyword"], "");
    game.waitForText("Iron Oath");
    settle(game);
    EXPECT_FALSE(game.showsKey("my_league"));
    EXPECT_EQ(dialog.getCurrentTab(), Tab::SearchLeague);
    game.screenshot("league/search");

    // A word of a name finds that league only.
    game.tap(game.find<engine::EditBox>(game.find<LeagueFindTabItem>()));
    game.type("Oath\n");
    game.network().forgetRequests();
    game.tapKey("search");
    EXPECT_EQ(game.waitForRequest("QueryRandomLeague").body["keyword"], "Oath");
    // The list is filled after the reply has arrived, so the test waits for the list itself and
    // not just for the request.
    game.waitUntil([] { return leagues().getSearchedLeagues().size() == 1; }, "one league");
    EXPECT_FALSE(game.showsText("Crowded Hearth"));
    settle(game);

    viewLeague(game, "Iron Oath");
    game.screenshot("league/viewer");
    expectBadgesInsideTheirRows<LeagueViewerMemberItem>(game);
    expectNoticeClearOfItsBoard(game, *game.find<LeagueViewerTabItem>(),
                                "The Iron Oath stands together.");
    // An application is not a membership: the code is 91, and the player stays in no league.
    EXPECT_EQ(join(game), 91);
    game.waitForKey("applicant_send_success");
    EXPECT_FALSE(leagues().isInLeague());
    closeViewer(game);

    game.tap(game.find<engine::EditBox>(game.find<LeagueFindTabItem>()));
    // Four backspaces take out the four letters of "Oath", so that the next search runs with an
    // empty keyword again.
    game.type("\b\b\b\b\n");
    game.tapKey("search");
    game.waitForText("Crowded Hearth");
    settle(game);
    viewLeague(game, "Crowded Hearth");
    EXPECT_EQ(join(game), 33);
    game.waitForKey("league_member_full");
    // The message box lies over the viewer and has to go first.
    game.tap(game.waitFor<MyMessageBox>()->getCloseBtn());
    closeViewer(game);

    viewLeague(game, "Lantern Watch");
    EXPECT_EQ(join(game), 32);
    // Here the viewer closes by itself after a successful join, so the test waits for it instead
    // of closing it.
    game.waitUntilGone<LeagueViewerDialog>();
    EXPECT_EQ(leagues().getMyLeague().name, "Lantern Watch");
    game.waitForKey("my_league");
    EXPECT_EQ(dialog.getCurrentTab(), Tab::MyLeague);
    game.waitForText("Mira");
    settle(game);
    game.screenshot("league/my_league_as_a_member");
    expectNoticeClearOfItsBoard(game, *game.find<LeagueManageTabItem>(),
                                "Give what you can, ask for what you need.");

    // A member's row leads to the member's hero, among other things, each of which is named in
    // a caption as large as the others.
    game.tapText("Mira", game.find<LeagueManageTabItem>());
    std::vector<float> heights;
    for (const RectTextButton* button : game.findAll<RectTextButton>(game.find<PopItemBtns>())) {
        heights.push_back(button->getMyText()->getWorldBoundingBox().size.height);
    }
    // The smallest and largest of an empty list are undefined, so the count is asserted before
    // they are taken.
    ASSERT_GE(heights.size(), 3u);
    // The smallest caption must reach 85 percent of the largest: beside one 20 high, another may
    // be no lower than 17.
    EXPECT_GE(std::ranges::min(heights), 0.85f * std::ranges::max(heights));
    game.tapKey("hero_info");
    // 1 is Mira's player id, so the request must name her and not the player himself.
    EXPECT_EQ(game.waitForRequest("ViewPlayerInfo").body["obj_id"], 1);
    waitForBox<HeroViewerDialog>(game).closeCallback();
    game.waitUntilGone<HeroViewerDialog>();

    game.network().forgetRequests();
    EXPECT_EQ(quitTheLeague(game), 36);
    game.waitUntil([&] { return dialog.getCurrentTab() == Tab::SearchLeague; }, "the search");
    EXPECT_FALSE(leagues().isInLeague());
}

// A member whom an elder has put out learns it from the first of the league's dialogs that he
// opens: he is told once, is in no league, and the dialog shows no league of his.
enum class Opened { MyLeague, Skills };

// Googletest finds this function by argument-dependent lookup and prints the name in its messages
// in place of raw bytes.
void PrintTo(Opened opened, std::ostream* out) {
    *out << (opened == Opened::MyLeague ? "MyLeague" : "Skills");
}

class OpenedByAMemberPutOut : public testing::TestWithParam<Opened> {};

// The member is put out after he has entered the camp, so his client still believes in the old
// league until a dialog asks the server.
TEST_P(OpenedByAMemberPutOut, TellsHimOnceAndShowsNoLeague) {
    GameDriver game;
    logIn(game);
    const auto elder = anElder(game);
    enterCamp(game);
    // A fatal assertion inside a helper ends only the helper; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(putOut(*elder));

    if (GetParam() == Opened::MyLeague) {
        openLeagueDialog(game);
    } else {
        CampUI::current()->startLeagueSpell();
    }
    EXPECT_EQ(game.waitForRequest("ShowLeagueInfo").reply["ack_code"], 38);
    game.waitForKey("you_are_not_in_this_league");
    settle(game);
    // Ten more frames give a second message the time to appear before the boxes are counted.
    game.runFrames(10);
    EXPECT_EQ(game.findAll<MyMessageBox>().size(), 1u);
    EXPECT_FALSE(leagues().isInLeague());
    // The skills dialog has nothing to show without a league and closes, while the league dialog
    // stays open and turns to its search.
    if (GetParam() == Opened::Skills) return game.waitUntilGone<LeagueSpellDialog>();
    auto* dialog = game.find<LeagueManageDialog>();
    ASSERT_TRUE(dialog);
    game.waitUntil([&] { return dialog->getCurrentTab() == Tab::SearchLeague; }, "the search");
}

INSTANTIATE_TEST_SUITE_P(LeagueDialogTest, OpenedByAMemberPutOut,
                         testing::Values(Opened::MyLeague, Opened::Skills), [](const auto& info) {
                             // Without this function the tests would be named by their index, 0
                             // and 1.
                             return info.param == Opened::MyLeague ? "MyLeague" : "Skills";
                         });

/// A name that trims to nothing, holds a control character or is too wide is refused before any
/// price, a taken one and a player whom another league took meanwhile by the server; none founds a
/// league or costs a coin.
TEST(LeagueDialogTest, AFoundingIsRefusedForAnEmptyUnfitWideOrTakenNameAndForAMember) {
    GameDriver game;
    arriveAsANewcomer(game);
    const int playerId = player().getPlayerId();
    LeagueManageDialog& dialog = openLeagueDialog(game);
    game.waitForText("Iron Oath");
    settle(game);
    game.tapKey("create_league");
    auto& tab = *game.find<LeagueCreateTabItem>();
    // The reference is used through all the passes, so the tab has to stay open; the end of each
    // pass checks that it is still the current one.
    engine::EditBox& name = *game.findAll<engine::EditBox>(&tab).front();

    struct Refusal {
        const char* name;
        const char* said;
        /// Whether the server is asked, after the price.
        bool asked;
        /// Whether a message box says it, rather than a toast.
        bool inABox;
    };
    // The second row shows that ideographic and no-break spaces are trimmed like ordinary ones,
    // and the rows after it that a tab or a control character beyond ASCII counts when it stands
    // inside the name. "Oakhaven" is a free name, refused for the player's membership alone. It
    // has to come last, because from then on the server counts him as a member and would refuse
    // any other name for that reason.
    const Refusal refusals[] = {
        {"  \t ", "input_league_name", false, false},
        {"\u3000\u00a0 \u3000", "input_league_name", false, false},
        // As pasted: the keyboard drops the controls of ASCII that are typed.
        {" Ow\tls ", "name_with_control_character", false, false},
        {"Ow\u0085ls", "name_with_control_character", false, false},
        {"WWWWWWWWWWWW", "nickname_too_long", false, false},
        {" Iron Oath ", "league_name_exist", true, true},
        {"\u3000Iron Oath\u00a0", "league_name_exist", true, true},
        {"Oakhaven", "already_in_league", true, false},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        // Comparing with a std::string compares the text; two plain literals would be compared by
        // address.
        if (refusal.said == std::string("already_in_league")) {
            // Ember Court took the player in, and the dialog has not heard of it.
            const Json::Value leagues = game.server().world("leagues");
            for (const std::string& key : leagues.getMemberNames()) {
                // The leagues are stored under their ids, so Ember Court is found by its name.
                if (leagues[key]["name"] != "Ember Court") continue;
                Json::Value joined;
                Json::Value& member = joined[key]["members"][std::to_string(playerId)];
                member["title"] = 3;
                member["soldier_out_total"] = 0;
                member["soldier_in_total"] = 0;
                // The value handed over holds just the new member, which is added to the league as
                // it is stored. The client gets no word of it.
                game.server().world("leagues", joined);
            }
        }
        game.network().forgetRequests();
        name.setText(refusal.name);
        game.tapKey("create", &tab);
        if (refusal.asked) {
            confirm(game);
            const SentRequest sent = game.waitForRequest("CreateLeague");
            // The name goes out as entered, spaces included, so it is the server that finds " Iron
            // Oath " to be taken.
            EXPECT_EQ(sent.body["league_name"], refusal.name);
            // 30 is the code of a successful founding.
            EXPECT_NE(sent.reply["ack_code"], 30);
        }
        game.waitForKey(refusal.said);
        settle(game);
        auto* box = game.find<MessageBoxBase>();
        if (refusal.inABox) {
            ASSERT_TRUE(box) << "a box says it";
            EXPECT_TRUE(game.showsKey(refusal.said, box));
            game.tap(box->getCloseBtn());
            game.waitUntilGone<MessageBoxBase>();
        } else {
            EXPECT_FALSE(box) << "a toast says it, and no price is asked";
            // The name is what the player mends next, so the toast leaves its field in sight.
            game.wait(0.3);
            // The key finds the label, and its parent is the board of the toast, whose whole area
            // has to stay clear of the field.
            const engine::Node* toast = game.findKey(refusal.said)->getParent();
            EXPECT_FALSE(toast->getWorldBoundingBox().intersects(name.getWorldBoundingBox()))
                << "the toast lies over the name field";
        }
        if (!refusal.asked) {
            EXPECT_EQ(game.network().count("CreateLeague"), 0);
        }
        // The wait gives a toast time to go. Neighboring rows expect the same words, and a toast
        // left over would satisfy the next pass.
        game.wait(3);
        EXPECT_FALSE(leagues().isInLeague());
        EXPECT_EQ(dialog.getCurrentTab(), Tab::CreateLeague);
        EXPECT_EQ(player().getCoin(), 45000);
    }

    // After a new login the coins come from the server, which shows that it took none either.
    logInAgain(game);
    EXPECT_EQ(player().getCoin(), 45000);
    const Json::Value stored = game.server().world("leagues");
    for (const std::string& key : stored.getMemberNames()) {
        // The stored leagues must hold no trace of a refused founding, neither under the free name
        // nor under the untrimmed one.
        EXPECT_NE(stored[key]["name"], "Oakhaven");
        EXPECT_NE(stored[key]["name"].asString(), " Iron Oath ") << "a second Iron Oath";
    }
}

SCREEN_TEST(LeagueDialogTest, AFounderPaysChoosesABannerAndTakesApplicants) {
    arriveAsANewcomer(game);
    LeagueManageDialog& dialog = openLeagueDialog(game);
    game.waitForText("Iron Oath");
    settle(game);
    game.tapKey("create_league");

    game.tap(game.findAll<engine::EditBox>(game.find<LeagueCreateTabItem>()).front());
    // The spaces around the name are typed on purpose: the request below must still carry them.
    game.type(" Oakhaven \n");
    LeagueBannerEditor& editor = *game.find<LeagueBannerEditor>();
    chooseFromPicker(game, editor, editor.getBackgroundButton(), 2);
    chooseFromPicker(game, editor, editor.getIconButton(), 7);
    // The banner's id joins the two choices, background 2 and icon 7: 2 x 100 + 7 = 207.
    EXPECT_EQ(editor.getBannerId(), 207);
    game.screenshot("league/create");

    game.network().forgetRequests();
    game.tapKey("create");
    confirm(game);
    const SentRequest created = game.waitForRequest("CreateLeague");
    EXPECT_EQ(created.body["logo"], 207);
    EXPECT_EQ(created.body["league_name"], " Oakhaven ");
    EXPECT_EQ(created.reply["ack_code"], 30);
    EXPECT_EQ(player().getCoin(), 45000 - 20000);
    // The dialog's own purse rolls to what the founding cost.
    game.waitUntil([&] { return game.showsText("25000", dialog.getResourceBar()); },
                   "the dialog's coins", 8);
    // The dialog changes to the new league by itself and then asks for it, so the test waits for
    // both before it looks at the rows.
    game.waitUntil([&] { return dialog.getCurrentTab() == Tab::MyLeague; }, "the new league");
    game.waitForRequest("ShowLeagueInfo");
    game.waitForKey("deal_ask_join");
    settle(game);
    game.screenshot("league/my_league");
    expectBadgesInsideTheirRows<LeagueMemberItem>(game);

    game.tapKey("deal_ask_join");
    EXPECT_EQ(game.waitForRequest("ShowMemberAdmits").reply["ack_code"], 92);
    auto& applicants = *game.find<LeagueDealAskJoinTabItem>();
    game.waitUntil([&] { return applicants.getApplicants().size() == 6; }, "the applicants");
    settle(game);
    game.screenshot("league/applicants");
    // An accepted applicant leaves the list, so the next tap on "accept" must wait until the rows
    // have settled. Forgetting the requests ties each wait to its own tap.
    for (int accepted = 0; accepted < 3; ++accepted) {
        game.network().forgetRequests();
        game.tapKey("accept", &applicants);
        EXPECT_EQ(game.waitForRequest("MemberAdmitYes").reply["ack_code"], 94);
        settle(game);
    }
    game.tapKey("refuse", &applicants);
    game.waitForRequest("MemberAdmitNo");
    // Of the six applicants three were accepted and one refused, which leaves 2.
    EXPECT_EQ(applicants.getApplicants().size(), 2u);

    game.tapKey("donate_soldier");
    game.runFrames(2);
    game.screenshot("league/troops_received");
    game.tapKey("my_league");
    // The founder and the three he accepted make four.
    game.waitUntil([] { return leagues().getMyLeague().memberCount == 4; }, "four members");
    settle(game);

    // The leader may send a member away.
    auto& tab = *game.find<LeagueManageTabItem>();
    const auto& members = leagues().getMyLeague().members;
    const auto other = std::ranges::find_if(members, [](const LeagueMemberData& member) {
        return member.playerId != player().getPlayerId();
    });
    ASSERT_NE(other, members.end());
    // The name and id are copied before the member is sent away, because his entry then goes from
    // the list and the iterator can no longer be used.
    const std::string name = other->name;
    const int otherId = other->playerId;
    game.network().forgetRequests();
    game.tapText(name, &tab);
    game.tapKey("kickoff_league");
    confirm(game);
    const SentRequest kicked = game.waitForRequest("KickOffLeagueMember");
    EXPECT_EQ(kicked.body["obj_id"], otherId);
    EXPECT_EQ(kicked.reply["ack_code"], 41);
    settle(game);
    EXPECT_EQ(leagues().getMyLeague().memberCount, 3);
    EXPECT_FALSE(game.showsText(name, &tab));
    // The leader's tap on his league's banner opens the box for changing it.
    game.tap(game.find<LeagueManageTabItem>()->getBanner());
    waitForBox<ChangeBannerMessageBox>(game);
    game.screenshot("league/change_banner");
}

/// A founder short of coins pays what they do not cover in zeus, as the box asked, and the league
/// stands.
TEST(LeagueDialogTest, AFounderShortOfCoinsPaysTheRestInZeus) {
    GameDriver game;
    // The price of 20000 exceeds the 15050 coins by 4950. At 100 coins to the zeus that is 49.5,
    // rounded up to 50 zeus. These bring 5000 coins, so 15050 + 5000 - 20000 leaves 50 coins, and
    // 500 - 50 leaves 450 zeus.
    logIn(game, {.account = "new", .patch = R"({"hero": {"level": 15},
                              "player_info": {"money": 15050, "money_max": 100000, "zeus": 500}})"});
    enterCamp(game);
    openLeagueDialog(game);
    game.waitForText("Iron Oath");
    settle(game);
    game.tapKey("create_league");
    game.tap(game.findAll<engine::EditBox>(game.find<LeagueCreateTabItem>()).front());
    game.type("Oakhaven\n");

    game.network().forgetRequests();
    game.tapKey("create");
    // The first box tells the price, the second the zeus for the coins missing.
    confirm(game);
    // The first box may still be closing when the second opens, and both are found by the same
    // type. Waiting for a box at rest that shows 50 makes sure that the next confirmation answers
    // the second.
    game.waitUntil(
        [&] {
            auto* box = game.find<MessageBoxBase>();
            return box && box->getState() == MyWidgetLayer::State::Normal &&
                   game.showsText("50", box);
        },
        "the zeus for 4950 coins");
    confirm(game);
    EXPECT_EQ(game.waitForRequest("CreateLeague").reply["ack_code"], 30);
    settle(game);
    EXPECT_EQ(leagues().getMyLeague().name, "Oakhaven");
    EXPECT_EQ(player().getZeus(), 450);
    EXPECT_EQ(player().getCoin(), 50);
    // The same sums must come back from the server after a new login.
    logInAgain(game);
    EXPECT_EQ(player().getZeus(), 450);
    EXPECT_EQ(player().getCoin(), 50);
}

/// The veteran leads the sample league and has its dialog open.
class LeagueLeader : public testing::Test {
protected:
    // The player is made leader before he enters the camp, so that the dialog opens with a
    // leader's controls. The wait for ShowLeagueInfo lets the rows arrive before a test taps them.
    void SetUp() override {
        leadTheSampleLeague(game);
        enterCamp(game);
        openLeagueDialog(game);
        game.waitForRequest("ShowLeagueInfo");
        settle(game);
    }

    GameDriver game;
};

TEST_F(LeagueLeader, OpensAndClosesTheDoor) {
    // An open league has nobody waiting: the tab asks nothing.
    game.network().forgetRequests();
    game.tapKey("deal_ask_join");
    auto& tab = *game.find<LeagueDealAskJoinTabItem>();
    // A request that is not sent cannot be waited for, so a few frames pass before the count is
    // checked.
    game.runFrames(5);
    EXPECT_EQ(game.network().count("ShowMemberAdmits"), 0);
    EXPECT_TRUE(tab.getSwitch()->getSwitch());

    game.tap(tab.getSwitch());
    // The switch and need_admit are opposites: the switch turned on means an open league and 0,
    // turned off it sends 1.
    EXPECT_EQ(game.waitForRequest("ResetNeedAdmit").body["need_admit"], 1);
    EXPECT_EQ(leagues().getMyLeague().needAdmit, 1);
    // Leaving the tab and coming back makes it activate again, and now that the league is closed
    // it asks for the applicants.
    game.tapKey("my_league");
    settle(game);
    game.tapKey("deal_ask_join");
    EXPECT_EQ(game.waitForRequest("ShowMemberAdmits").reply["ack_code"], 92);
    settle(game);

    game.tap(tab.getSwitch());
    EXPECT_EQ(game.waitForRequest("ResetNeedAdmit").body["need_admit"], 0);
    settle(game);
    EXPECT_EQ(leagues().getMyLeague().needAdmit, 0);
    // With the league open again the tab must list nobody.
    EXPECT_TRUE(tab.getApplicants().empty());
}

/// An application that another league's admission ended, while the leader's list still showed it,
/// is told as one of a player in another league, though he has left that one since; the row goes.
TEST(LeagueApplicants, OneThatAnotherLeagueTookAndLetGoIsToldAsTaken) {
    GameDriver game;
    leadTheSampleLeague(game);
    // League 1 is the sample league. It must want admission before the applicant asks, or he would
    // be taken in at once and the list would stay empty.
    Json::Value closed;
    closed["1"]["need_admit"] = 1;
    game.server().world("leagues", closed);
    SecondPlayer applicant(game.server(), "applicant");
    SecondPlayer rival(game.server(), "rival");
    // Both players start as members of the sample league and have to leave it before one can found
    // a league and the other apply.
    ASSERT_EQ(applicant.send("LeaveLeague")["ack_code"], 36);
    ASSERT_EQ(rival.send("LeaveLeague")["ack_code"], 36);
    const Json::Value founded =
        rival.send("CreateLeague", JsonUtil::object({{"league_name", "Rival Hall"}, {"logo", 0}}));
    const int rivalLeague = founded["league"]["league_id"].asInt();
    // The applicant asks at both leagues, and 91 from each shows that both applications are
    // waiting at the same time.
    for (const int league : {1, rivalLeague}) {
        ASSERT_EQ(
            applicant.send("JoinLeague", JsonUtil::object({{"league_id", league}}))["ack_code"],
            91);
    }
    // The leader's client learns at this login that the league is closed; the tab asks for
    // applicants only then.
    logInAgain(game);
    enterCamp(game);
    openLeagueDialog(game);
    settle(game);
    game.tapKey("deal_ask_join");
    EXPECT_EQ(game.waitForRequest("ShowMemberAdmits").reply["ack_code"], 92);
    auto& tab = *game.find<LeagueDealAskJoinTabItem>();
    game.waitUntil([&] { return tab.getApplicants().size() == 1; }, "the applicant");
    settle(game);

    // The rival admits him while the leader's list still shows the row, and the applicant then
    // leaves again. When the leader taps "accept" the player is in no league, so the refusal can
    // come only from the application having ended.
    ASSERT_EQ(rival.send("MemberAdmitYes",
                         JsonUtil::object({{"obj_id", applicant.playerId()}}))["ack_code"],
              94);
    ASSERT_EQ(applicant.send("LeaveLeague")["ack_code"], 36);
    game.network().forgetRequests();
    game.tapKey("accept", &tab);
    EXPECT_EQ(game.waitForRequest("MemberAdmitYes").reply["ack_code"], 93);
    game.waitForKey("already_in_other_league");
    settle(game);
    EXPECT_TRUE(tab.getApplicants().empty());
    // The server's own list is checked too: the refused admission must not have made him a member.
    EXPECT_FALSE(game.server().world("leagues")["1"]["members"].isMember(
        std::to_string(applicant.playerId())));
}

TEST_F(LeagueLeader, HandsTheLeagueOver) {
    auto& tab = *game.find<LeagueManageTabItem>();
    // A leader has no button for leaving until he has handed the league over.
    EXPECT_FALSE(tab.getLeaveButton()->isVisible());

    // Mira, an elder, takes the lead; the old leader is an elder, free to go.
    game.tapText("Mira", &tab);
    game.tapKey("upgrade_leader");
    confirm(game);
    const SentRequest changed = game.waitForRequest("ChangeLeagueTitle");
    // 2 is the title of the leader, which the request asks for the other member.
    EXPECT_EQ(changed.body["title"], 2);
    EXPECT_EQ(changed.reply["ack_code"], 42);
    settle(game);
    const LeagueData& league = leagues().getMyLeague();
    // The client's own league data must show the handover without a new login: another leader id
    // and name, and the player's title lowered to elder.
    EXPECT_EQ(league.getLeaderPlayerId(), 1);
    EXPECT_EQ(league.leaderName, "Mira");
    EXPECT_EQ(league.getMemberTitle(player().getPlayerId()), LeagueMemberData::MemberType::Elder);
    EXPECT_TRUE(tab.getLeaveButton()->isVisible());
}

TEST_F(LeagueLeader, EachMembersRowShowsItsPlaceAndTitleAndOnlyThePlayersIsLit) {
    // "lit" or "plain" when the board, its split line, the two wells and the place's board all
    // agree, and "mixed" when they do not.
    const auto lookOf = [](const LeagueMemberItem& row) {
        // The first four frames are compared with the row's boards in the order of getBoards(),
        // the fifth with the board of the place, so the names below must keep that order.
        // Comparing pointers is enough, because the cache hands out the same frame for a name.
        const auto shows = [&row](const std::array<const char*, 5>& frames) {
            const auto& cache = engine::SpriteFrameCache::instance();
            for (std::size_t i = 0; i < row.getBoards().size(); ++i) {
                if (row.getBoards()[i]->getSpriteFrame() != cache.find(frames[i])) return false;
            }
            return row.getPlaceBoard()->getSpriteFrame() == cache.find(frames[4]);
        };
        if (shows({"ui_board1012", "rank_split1012", "dark_area_1012", "dark_area_1012",
                   "rank_bg_1012"})) {
            return "lit";
        }
        if (shows({"ui_board1010", "rank_split", "dark_area", "dark_area", "rank_bg"})) {
            return "plain";
        }
        return "mixed";
    };
    const std::vector<LeagueMemberData>& members = leagues().getMyLeague().members;
    // With at least three members there are rows beside the player's own to be found plain, and
    // the search for another member below cannot come up empty.
    ASSERT_GE(members.size(), 3u);

    LeagueMemberItem* own = nullptr;
    for (LeagueMemberItem* row : game.findAll<LeagueMemberItem>(game.find<LeagueManageTabItem>())) {
        // The row is matched to its member by player id. The member's position in the list then
        // gives the place expected on the row, starting from 1.
        const auto member =
            std::ranges::find(members, row->getPlayerId(), &LeagueMemberData::playerId);
        ASSERT_NE(member, members.end());
        const int place = static_cast<int>(member - members.begin()) + 1;
        EXPECT_EQ(row->getPlace()->getString(), std::to_string(place)) << member->name;
        EXPECT_EQ(row->getTitle()->getString(), LeagueMemberData::getTitleStr(member->title))
            << member->name;
        const bool isOwn = member->playerId == player().getPlayerId();
        // The helper returns string literals, so the text has to be compared and not the pointers.
        EXPECT_STREQ(lookOf(*row), isOwn ? "lit" : "plain") << member->name;
        if (isOwn) own = row;
    }
    ASSERT_TRUE(own);
    EXPECT_EQ(own->getTitle()->getString(), tr("league_leader"));

    // A row that the list gives to another member goes dark, and lights again for the player,
    // without piling boards on boards.
    const LeagueMemberData mine = own->getMember();
    const LeagueMemberData& other = *std::ranges::find_if(
        members, [&](const LeagueMemberData& member) { return member.playerId != mine.playerId; });
    // Counted before the row changes hands twice. A change of look that added boards instead of
    // swapping their frames would raise the number.
    const std::size_t nodes = own->getRootWidget()->getChildrenCount();
    // The player's own data was copied beforehand, because this call replaces what the row holds
    // and the copy is needed to give it back.
    own->setData(other);
    EXPECT_STREQ(lookOf(*own), "plain");
    own->setData(mine);
    EXPECT_STREQ(lookOf(*own), "lit");
    EXPECT_EQ(own->getRootWidget()->getChildrenCount(), nodes);
}

SCREEN_TEST(LeagueDialogTest, TheTroopsReceivedShowEachClassHeld) {
    // Three classes were given; of one, none are left.
    logIn(game, {.patch = R"({"soldiers_league": {"10": {"num_in_hero": 2, "num_in_camp": 1},
                                                  "20": {"num_in_hero": 0, "num_in_camp": 0},
                                                  "30": {"num_in_hero": 0, "num_in_camp": 4}}})"});
    enterCamp(game);
    openLeagueDialog(game);
    settle(game);
    game.tapKey("donate_soldier");
    auto& tab = *game.find<LeagueArmyTabItem>();
    game.runFrames(2);
    game.screenshot("league/troops_held");

    EXPECT_EQ(tab.getActiveIndex(), 0);
    // A slot shows the troops with the hero and those in the camp together: 2 + 1 = 3 for class
    // 10, and 0 + 4 = 4 for class 30. Class 20 has none and takes no slot, so class 30 moves up to
    // the second.
    const std::pair<int, int> kHeld[] = {{10, 3}, {30, 4}};
    for (int index = 0; index < std::ssize(kHeld); ++index) {
        const LeagueArmyItem* slot = tab.getSlots()->viewAt(index);
        ASSERT_TRUE(slot);
        ASSERT_TRUE(slot->getUnitClass());
        EXPECT_EQ(slot->getUnitClass()->id(), kHeld[index].first);
        EXPECT_EQ(slot->getNum(), kHeld[index].second);
    }
    // The third slot is there but names no class, so the empty class 20 has not been put at the
    // end either.
    ASSERT_TRUE(tab.getSlots()->viewAt(2));
    EXPECT_FALSE(tab.getSlots()->viewAt(2)->getUnitClass());
}

}  // namespace
}  // namespace vh::test

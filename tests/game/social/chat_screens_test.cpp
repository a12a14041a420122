/*
 * Drives the chat window, its rows, the donation pop-ups and the share box through a game that
 * talks to a test server. Lines get in by two ways: addMessageByJson puts them straight into the
 * chat's lists, and the server's history brings them with each new link and then replaces the
 * list. Many tests turn on that difference, since a window or box may outlast the record that it
 * was opened for. Others put a member out of his league in mid-action, or compare the game's zeus,
 * army and waits with the server's, often by logging in again.
 */
#include <gmock/gmock.h>

#include <optional>

#include "assets/strings/localized_string.h"
#include "core/realtime/pvp_connector.h"
#include "game/camp/camp_stage.h"
#include "game/camp/hud/camp_ui.h"
#include "game/fight/simulation/simu_layout_controller.h"
#include "game/heroes/model/identify_manager.h"
#include "game/hud/my_item_ui.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/kinds/item_gem.h"
#include "game/items/tables/item_configs.h"
#include "game/league/league_steps.h"
#include "game/league/model/donate_soldier_manager.h"
#include "game/league/model/league_manager.h"
#include "game/league/skills/league_spell_speedup_dialog.h"
#include "game/map/board/map_ground.h"
#include "game/map/model/healer_manager.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/menu_fixture.h"
#include "game/player/model/army_data.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/play_info_data.h"
#include "game/social/chat/chat_dailog.h"
#include "game/social/chat/chat_league_spell_speedup_item.h"
#include "game/social/chat/chat_message_item.h"
#include "game/social/chat/chat_message_list.h"
#include "game/social/chat/chat_tab_item.h"
#include "game/social/donations/donate_pop_view.h"
#include "game/social/donations/share_replay_message_box.h"
#include "game/social/donations/share_war_report_item.h"
#include "game/social/donations/speed_up_row.h"
#include "game/social/friends/lel_message_dialog.h"
#include "game/social/mail/replay_viewer_helper.h"
#include "game/social/model/chat/chat_help_records.h"
#include "game/social/model/chat/chat_share_records.h"
#include "game/social/social_fixture.h"
#include "support/rects.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"
#include "support/second_player.h"
#include "ui/bars/progress_bar.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/layout/widget_json_storage.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"
#include "ui/widgets/scale_button.h"
#include "util/hstring.h"
#include "util/string_util.h"

namespace vh::test {
namespace {

constexpr int kLeague = 3, kWorld = 1;

/// A line as the real-time link brings it, from Wren unless said otherwise.
Json::Value line(int seq, int type, std::string_view params = "{}", int channel = kLeague,
                 std::string content = "") {
    // The dt lies 30 seconds back, so a call whose remaining time runs from its sending has
    // already lost those: the 500 seconds of kSkillsCall are 470 when its record is made. The
    // sender 3 is the same player as kWren.
    return JsonUtil::object({{"channelType", channel},
                             {"seq", seq},
                             {"msgType", type},
                             {"dt", player().getServerTime() - 30},
                             {"content", content},
                             {"from", 3},
                             {"fromPlayer", json(R"({"hero_name": "Wren", "hero_id": 1,
                                                     "title": 1})")},
                             {"params", json(params)}});
}

/// A league skill's call for help: level 2 of the first skill, 500 of its 600 seconds to go.
constexpr const char* kSkillsCall = R"({"skill_id": 1, "skill_level": 2,
                                        "info": {"total_time": 600, "remain_time": 500}})";

/// Lines of every kind that the league's and the world's chat show.
void stageEveryKind() {
    // The work began 100 seconds ago, which fits 500 of 600 seconds to go. The one helper, Mira,
    // is what makes the row read "5% quicker".
    const std::string weapon = R"({"type": 1, "guid": "w1", "info": {"item_type": )" +
                               std::to_string(item_id::kWeapon) +
                               R"(, "look_id": 1, "color": 2, "level": 9, "total_time": 600,
                                  "remain_time": 500, "start_timestamp": )" +
                               std::to_string(player().getServerTime() - 100) +
                               R"(}, "helpers": [{"player_id": 1, "name": "Mira"}]})";
    // The numbers rise in the order of adding, so the last lines of each channel are its newest
    // and stand at the top of its tab. The shared battle comes twice, in the league with two likes
    // and in the world with none, for the two wordings of its row.
    const Json::Value lines[] = {
        line(895, 135, R"({"healer_point": 10, "shared_players": [[1, "Mira"]]})", kWorld),
        line(896, 100),
        line(897, 136, R"({"opp_league": {"name": "Ashen Claws"}})"),
        line(898, 5, kSkillsCall),
        line(901, 0, "{}", kLeague, "Shields up, the raiders come at dusk."),
        line(902, 2, R"({"serial": 4, "apply_popu": 1, "apply_max_popu": 20})"),
        line(903, 4, weapon),
        line(904, 10, R"({"cmd": "changeLeader", "name": "Osric"})"),
        line(905, 133, R"({"record_id": 5, "liked_count": 2, "liked_players":
                           [{"player_id": 1, "name": "Mira"}, {"player_id": 2, "name": "Tobin"}]})"),
        line(906, 0, "{}", kWorld,
             "Has anybody found the way through the marsh? The bridge there is out, and the "
             "ferryman wants more than I have."),
        line(907, 133, R"({"record_id": 6})", kWorld),
    };
    // These lines are known to the game alone. The server never hears of them, so a new history
    // would sweep them away.
    for (const Json::Value& each : lines) chat().addMessageByJson(each);
}

// Gives the first record of the type, which is the oldest, or null if the list has none. The
// pointer shares ownership, so the record stays readable after the list has dropped it.
template <class Record>
std::shared_ptr<Record> findRecord(const std::vector<ChatRecordPtr>& list) {
    for (const ChatRecordPtr& each : list) {
        if (auto record = std::dynamic_pointer_cast<Record>(each)) return record;
    }
    return nullptr;
}

// Adds to the social fixture what the chat tests have in common: opening the window on a standing
// link, finding a league skill's row, and renewing the link under an open window. The game itself
// and its login come from the base.
class ChatScreens : public SocialTest {
protected:
    // The link is made before the window, and the wait for the league's title makes sure that its
    // first tab is up before a test touches it.
    ChatDailog* open() {
        connect();
        auto* dialog = ChatDailog::create();
        openDialog(dialog);
        game.waitForKey("league_chat");
        return dialog;
    }

    /// The league skill's call whose row the league's list shows, once the list has drawn it.
    ChatLeagueSpellSpeedupItem* callInSight() {
        // The grid needs a few frames to hand a new line to a row. It also keeps recycled rows
        // that are hidden, hence the question of visibility; without a visible call the result is
        // null.
        game.runFrames(3);
        ChatLeagueSpellSpeedupItem* call = nullptr;
        for (ChatLeagueSpellSpeedupItem* row : game.findAll<ChatLeagueSpellSpeedupItem>()) {
            if (row->isVisibleInTree()) call = row;
        }
        return call;
    }

    /// Drops the link and makes a new one, whose history brings line `id` again as a new record.
    void relink(int id) {
        // Holding the old record keeps its memory in use, so the new one can't get the same
        // address and the comparison of pointers is a true test of newness. If the chat doesn't
        // have the line yet, this is null and the first record with that number ends the wait. The
        // server must keep the line in its history, or the wait fails.
        const ChatRecordPtr before = chat().findChatDataById(id);
        PvPconnector::SharedManager()->destoryClient();
        game.runFrames(2);
        chat().connectNow();
        game.waitUntil(
            [&] {
                const ChatRecordPtr now = chat().findChatDataById(id);
                return now && now != before;
            },
            "the history anew");
        game.runFrames(2);
    }
};

SCREEN_TEST(Chat, BothTabsShowEveryKindOfLine) {
    logIn(game);
    engine::Director::get().replaceScene(engine::create<BareCamp>());
    game.runFrames(2);
    chat().connectNow();
    // Both histories must be in before the lines are staged, because a history replaces its whole
    // list and would take the staged lines with it.
    game.waitUntil([] { return chat().getWorldChatData(0) && chat().getLeagueChatData(0); },
                   "the chat's history", 0);
    stageEveryKind();
    game.runFrames(90);

    ASSERT_TRUE(findRecord<ChatSpeedUpData>(chat().getLeagueList())) << "Mira's call for help";

    auto* dialog = ChatDailog::create();
    openDialog(dialog);
    game.waitForText("Come and watch this battle!");
    game.wait(1);
    EXPECT_TRUE(game.showsTextContaining("Mira liked it"));
    EXPECT_TRUE(game.showsTextContaining("Osric now leads the league."));
    EXPECT_TRUE(game.showsKey("league_elder")) << "Wren's title";
    EXPECT_TRUE(game.showsText("Mira helps: 5% quicker"));
    game.screenshot("social/chat_league");

    // The newest line is at the top; older ones are further down.
    for (int drags = 0; drags < 4 && !game.showsText("Shields up, the raiders come at dusk.");
         ++drags) {
        // The finger moves up, which brings older lines into sight. The number of drags is
        // bounded, so that a line that never shows fails the test and doesn't keep it dragging.
        game.drag({250, 200}, {250, 400});
        game.wait(1);
    }
    game.waitForText("Shields up, the raiders come at dusk.");
    EXPECT_TRUE(game.showsText("1/20")) << "the request's bar";
    EXPECT_TRUE(game.showsKey("donate_soldier"));
    game.screenshot("social/chat_league_older");

    for (int drags = 0; drags < 6 && !game.showsTextContaining("Ashen Claws"); ++drags) {
        game.drag({250, 200}, {250, 400});
        game.wait(1);
    }
    // Back a little, for the league skill's call above it.
    game.drag({250, 400}, {250, 320});
    game.wait(1);
    EXPECT_TRUE(game.showsTextContaining("Ashen Claws")) << "the league war's news";
    EXPECT_TRUE(game.findAll<ChatLeagueSpellSpeedupItem>().size() > 0) << "a league skill's call";
    game.screenshot("social/chat_league_oldest");

    // Index 0 is the league's tab and 1 the world's. Changing over also marks the league's lines
    // as read, which the end of the test asks about.
    dialog->getTabs()->setActivatedIndex(1);
    game.waitForText(
        "Has anybody found the way through the marsh? The bridge there is out, and the ferryman "
        "wants more than I have.");
    game.runFrames(2);
    EXPECT_FALSE(game.showsKey("league_elder")) << "the world shows no titles";
    EXPECT_TRUE(game.showsKey("now_none_favorite"));
    game.screenshot("social/chat_world");
    game.drag({250, 200}, {250, 360});
    game.wait(1);
    EXPECT_TRUE(game.showsKey("healer_get_it")) << "shared healer points";
    game.screenshot("social/chat_world_older");

    game.tap(dialog->getCloseBtn());
    game.waitUntilGone<ChatDailog>();
    EXPECT_FALSE(ChatDailog::s_chatOpened);
    EXPECT_FALSE(chat().hasNewWorldMessage()) << "closed on the world tab";
    EXPECT_FALSE(chat().hasNewLeagueChatMessage()) << "read when the world's tab was chosen";
}

// Looks at one row without a window: the test changes the request's fields and hands the same
// record to the row again for each case. A leagueId of -1 names no league and leaves the button
// open.
TEST_F(ChatScreens, ARequestsBarAndDonateButtonFollowTheRequest) {
    connect();
    chat().addMessageByJson(
        line(901, 2, R"({"serial": 4, "apply_popu": 1, "apply_max_popu": 20})"));
    game.runFrames(2);
    const auto request = findRecord<ChatRequest>(chat().getLeagueList());
    ASSERT_TRUE(request);

    RefPtr<ChatMessageItem> row = ChatMessageItem::create(nullptr);
    // For 1 of 20 the plain share would be 0.05, but the bar shows 0.1234: once something is
    // given, the bar has a smallest filling that can be seen. With 0 given it stays empty, 10 of
    // 20 gives 0.5, and 0 of 0 must give an empty bar, not a division by zero.
    const struct {
        int given, asked, donations, league;
        float bar;
        bool open;
    } cases[] = {
        {1, 20, 0, -1, 0.1234f, true},
        {0, 20, 0, -1, 0, true},
        {10, 20, 5, -1, 0.5f, false},                             // given five times already
        {10, 20, 0, leagues().getMyLeagueId() + 1, 0.5f, false},  // asked in another league
        {0, 0, 0, -1, 0, false},                                  // sent without its size
    };
    for (const auto& given : cases) {
        request->applyPopu = given.given;
        request->applyMaxPopu = given.asked;
        request->donateCount = given.donations;
        request->leagueId = given.league;
        // Set anew each time, so that every case starts from a request that still stands and the
        // button depends on the case's own numbers.
        request->valid = true;
        row->setData(request);
        EXPECT_FLOAT_EQ(row->getNormalBar()->getCur(), given.bar)
            << given.given << "/" << given.asked;
        EXPECT_EQ(row->getDonateButton()->isEnabled(), given.open) << given.donations;
    }
}

// The league's history comes again with every new link, and replaces each record of the list.
// The grid recycles its rows, and one that a finger rests on may wait in its pool meanwhile: when
// the finger lifts, the row still answers for the line that it showed.
TEST_F(ChatScreens, ARowKeepsItsLineWhileTheHistoryComesAgain) {
    ChatDailog* dialog = open();
    chat().addMessageByJson(line(950, 0, "{}", kLeague, "Who rides to the marsh?"));
    game.runFrames(2);
    // A row made by hand stands for one that waits in the grid's pool: the grid doesn't hand it
    // other lines, so it keeps the one that it got here.
    RefPtr<ChatMessageItem> row = ChatMessageItem::create(dialog);
    dialog->addChild(row);
    row->setData(chat().findChatDataById(950));

    PvPconnector::SharedManager()->destoryClient();
    game.runFrames(2);
    chat().connectNow();
    game.waitUntil([] { return !chat().findChatDataById(950); }, "the history anew");
    ASSERT_FALSE(chat().isLeagueChatDataValid(row->getData()));

    // The row's record is no longer one of the chat's, yet it must still be there to read. Both
    // the row's update and the opening of the menu go through it, and would break if the row
    // didn't share in its ownership.
    row->update(0.1f);
    row->showPopBtns(row->getMessage()->convertToWorldSpace({4, 4}));
    EXPECT_EQ(row->getData()->content, "Who rides to the marsh?");
    EXPECT_TRUE(game.find<PopItemBtns>());
}

// With a hundred lines kept, each new one pushes every row's line one row on, also under the
// sender's menu that a tap opened.
TEST_F(ChatScreens, TheSendersMenuIsForTheLineThatWasTapped) {
    open();
    // The hundred lines fill the list to its limit. Wren says the even ones and Mira the odd ones,
    // so a shift by one line changes the sender in every row.
    for (int seq = 2000; seq < 2100; ++seq) {
        Json::Value said = line(seq, 0, "{}", kLeague, "Who rides to the marsh?");
        said["from"] = seq % 2 ? kMira : kWren;
        chat().addMessageByJson(said);
    }
    game.runFrames(3);
    ChatMessageItem* tapped = nullptr;
    for (ChatMessageItem* row : game.findAll<ChatMessageItem>()) {
        if (row->getData() && row->getData()->senderId == kWren) tapped = row;
    }
    ASSERT_TRUE(tapped);
    // Keeps the row alive while the grid shuffles its rows, because the test asks it again after
    // the next line.
    const RefPtr<ChatMessageItem> keep = tapped;
    game.tap(tapped->getMessage());
    game.waitFor<PopItemBtns>();

    Json::Value said = line(2100, 0, "{}", kLeague, "Onwards!");
    said["from"] = kMira;
    chat().addMessageByJson(said);
    game.runFrames(3);
    ASSERT_EQ(tapped->getData()->senderId, kMira) << "the row shows the next line now";

    game.tapKey("hero_info");
    EXPECT_EQ(game.waitForRequest("ViewPlayerInfo").body["obj_id"], kWren);
}

TEST_F(ChatScreens, TheSendersMenuAlsoShowsHisFormationAndAsksHimToBeAFriend) {
    open();
    chat().addMessageByJson(line(960, 0, "{}", kLeague, "Who rides to the marsh?"));
    // Finds Wren's row afresh for each choice, as the menu goes away with the one made before and
    // the grid may have handed the line to another row.
    const auto openMenu = [&] {
        game.runFrames(3);
        for (ChatMessageItem* row : game.findAll<ChatMessageItem>()) {
            if (row->getData() && row->getData()->senderId == kWren) game.tap(row->getMessage());
        }
        game.waitFor<PopItemBtns>();
    };

    openMenu();
    game.tapKey("friend_search_addbtn");
    // The text field must be tapped first, so that the typing goes into it. The line break ends
    // the entry, and the dialog's own button then sends the request.
    game.tap(game.waitFor<LelMessageDialog>()->widget("text"));
    game.type("Ride with us?\n");
    game.tapKey("ok");
    EXPECT_EQ(game.waitForRequest("ApplyFriend").body["obj_id"], kWren);
    game.waitUntilGone<LelMessageDialog>();

    openMenu();
    game.tapKey("view_formation");
    // The formation begins with the same request as the player's page, so the request alone
    // doesn't tell the two apart. What does is the change to the fight scene, with a layout
    // controller that allows looking only.
    EXPECT_EQ(game.waitForRequest("ViewPlayerInfo").body["obj_id"], kWren);
    waitForScene(game, SceneType::Fight);
    const auto* look =
        dynamic_cast<SimuLayoutController*>(WarController::getCurrentWarController());
    ASSERT_TRUE(look);
    EXPECT_TRUE(look->isViewOnly());
}

// A drag over the lines scrolls them and opens no sender's menu, however slowly the finger goes:
// slowly, each of its steps is shorter than a drag's step.
TEST_F(ChatScreens, ADragOverTheLinesOpensNoMenuHoweverSlow) {
    ChatDailog* dialog = open();
    // Forty lines make the list longer than its window, so that there is something to scroll.
    for (int seq = 3100; seq < 3140; ++seq) {
        chat().addMessageByJson(line(seq, 0, "{}", kLeague, HString::format("Line %d", seq)));
    }
    game.wait(1);
    GridView& list = *dialog->getLeagueTab()->getList().getListView();
    const engine::Rect box = list.getWorldBoundingBox();
    // A quarter of the list's height to each side of the middle makes a drag of half its height.
    // In a list 400 high the finger goes 200, and the offset has to grow by more than 100, which
    // leaves room for the stretch before the scrolling sets in.
    const engine::Vec2 reach(0, box.size.height / 4);

    for (const float seconds : {0.3f, 2.0f}) {
        // Taken anew for each drag, since the second starts from where the first left the list.
        const float before = list.getContentOffset().y;
        game.drag(box.center() - reach, box.center() + reach, seconds);
        game.wait(1);
        EXPECT_GT(list.getContentOffset().y, before + reach.y) << "a drag of " << seconds << " s";
        EXPECT_FALSE(game.find<PopItemBtns>()) << "a drag of " << seconds << " s";
    }
}

// A new line leaves the list where the player scrolled it among the older lines: the line read
// stays in its place. At the newest lines, the list shows the new one.
TEST_F(ChatScreens, ANewLineLeavesTheListWhereThePlayerScrolledIt) {
    ChatDailog* dialog = open();
    int seq = 3000;
    const auto say = [&seq] {
        ++seq;
        chat().addMessageByJson(line(seq, 0, "{}", kLeague, HString::format("Line %d", seq)));
    };
    for (int count = 0; count < 30; ++count) say();
    game.wait(1);
    GridView& list = *dialog->getLeagueTab()->getList().getListView();
    // Answers with nothing when no node shows the text, so that "not in sight" and "at height 0"
    // stay apart.
    const auto heightOf = [this](const std::string& text) {
        engine::Node* shown = game.findText(text);
        return shown ? std::optional(shown->convertToWorldSpace({}).y) : std::nullopt;
    };
    ASSERT_TRUE(heightOf("Line 3030")) << "the newest line first";

    const engine::Rect box = list.getWorldBoundingBox();
    game.drag(box.center() - engine::Vec2(0, box.size.height / 3),
              box.center() + engine::Vec2(0, box.size.height / 3), 0.5f);
    // The list runs on after the finger lifts. Three seconds let it come to rest, so that the
    // height measured next changes only if the new line moves it.
    game.wait(3);
    // The smallest offset is the end with the newest lines, so a greater one means that the list
    // stands among older ones.
    ASSERT_GT(list.getContentOffset().y, list.minContainerOffset().y) << "among the older lines";
    ASSERT_FALSE(heightOf("Line 3030"));
    std::string read;
    // Takes the first line whose height lies within the window of the list. A row may exist a
    // little outside it, and such a line wouldn't be the one that the player reads.
    for (int older = 3001; older < 3030 && read.empty(); ++older) {
        const std::string text = HString::format("Line %d", older);
        if (heightOf(text) && box.contains({box.center().x, *heightOf(text)})) read = text;
    }
    ASSERT_FALSE(read.empty());
    const float readAt = *heightOf(read);

    // The new line makes the content longer. The list has to make up for it in its offset, or the
    // line read would move by a row; one unit is allowed for rounding.
    say();
    game.runFrames(3);
    ASSERT_TRUE(heightOf(read)) << "the line read is still in sight";
    EXPECT_NEAR(*heightOf(read), readAt, 1);
    EXPECT_FALSE(heightOf("Line 3031"));

    // Back at the newest lines, a new one comes into sight above them.
    list.setContentOffset(list.minContainerOffset());
    game.runFrames(2);
    // The list now rests at its smallest offset. Here it must not hold its place as before but
    // follow, so that 3032 comes into sight with 3031 still showing.
    say();
    game.runFrames(3);
    EXPECT_TRUE(heightOf("Line 3032"));
    EXPECT_TRUE(heightOf("Line 3031"));
}

// The height is worked out from the record alone, before a row exists, because the grid needs it
// to place its rows. A row that drew more than this height would lie over its neighbour.
TEST_F(ChatScreens, RowsTakeTheHeightOfTheirText) {
    connect();
    chat().addMessageByJson(line(901, 0, "{}", kLeague, "short"));
    // Four hundred letters without a space can't be broken between words, so this line also has to
    // wrap inside one.
    chat().addMessageByJson(line(902, 0, "{}", kLeague, std::string(400, 'w') + " long"));
    chat().addMessageByJson(line(903, 10, R"({"cmd": "changeLeader", "name": "Osric"})"));
    chat().addMessageByJson(line(904, 2, R"({"serial": 4, "apply_popu": 1, "apply_max_popu": 9})"));
    game.runFrames(2);

    const auto& list = chat().getLeagueList();
    const auto heightOf = [&](int seq) {
        for (const ChatRecordPtr& each : list) {
            if (each->msgId == seq) return ChatMessageItem::getItemSize(each.get()).height;
        }
        return -1.0f;
    };
    EXPECT_GT(heightOf(902), heightOf(901)) << "a long line wraps";
    EXPECT_EQ(heightOf(903), heightOf(901)) << "news of the league is a line like any other";
    EXPECT_GT(heightOf(904), heightOf(901)) << "a request has its bar and button below";
}

TEST_F(ChatScreens, LinesGoOutAndABlankOneDoesNot) {
    ChatDailog* dialog = open();
    ChatTabItem* league = dialog->getLeagueTab();
    ASSERT_TRUE(league);

    // Calls the button's handler directly with blanks only. The two tabs differ here: the league's
    // empties its box, while the world's, further down, leaves the blanks and doesn't start its
    // wait.
    league->getEditBox()->setText("   ");
    league->sendBtnCallback();
    EXPECT_EQ(league->getEditBox()->getText(), "") << "the league's box is emptied anyway";

    game.tap(league->getEditBox());
    game.type("hi\n");
    game.waitForText("hi");
    EXPECT_EQ(chat().getLeagueList().back()->content, "hi");

    game.tap(league->getEditBox());
    game.type("dunderhead\n");
    game.waitForKey("sensitive_key");
    // Ten frames in which a line that had slipped through would arrive, before the test says that
    // it didn't.
    game.runFrames(10);
    EXPECT_NE(chat().getLeagueList().back()->content, "dunderhead");

    dialog->getTabs()->setActivatedIndex(1);
    ChatTabWorldItem* world = dialog->getWorldTab();
    world->getEditBox()->setText(" \t ");
    world->sendBtnCallback();
    EXPECT_EQ(world->getEditBox()->getText(), " \t ") << "the world's box keeps a blank line";
    EXPECT_TRUE(world->canChat());

    world->getEditBox()->setText("hello, world");
    world->sendBtnCallback();
    game.waitForText("hello, world");
    EXPECT_FALSE(world->getSendButton()->isEnabled()) << "the next line waits";
    // The wait is noted before the Return key is tried. The key must respect it just as the button
    // does: the text stays in the box, nothing is sent, and the wait doesn't start over.
    const float wait = chat().getWorldChatCD();
    game.tap(world->getEditBox());
    game.type("me again\n");
    game.runFrames(10);
    EXPECT_EQ(chat().getWorldList().back()->content, "hello, world")
        << "nor does the keyboard send it";
    EXPECT_EQ(world->getEditBox()->getText(), "me again");
    EXPECT_LE(chat().getWorldChatCD(), wait) << "the wait did not start again";
    game.wait(chat().getWorldChatCD() + 1);
    EXPECT_TRUE(world->getSendButton()->isEnabled());
}

// A member put out of the league while its chat stands open: his next line reaches nobody, and he
// is told that he is in no league, where before it vanished without a word.
TEST_F(ChatScreens, ALineOfAMemberPutOutTellsHimThatHeIsInNoLeague) {
    // The second player has to be in the league before the window opens, since it is he who puts
    // the player out while it stands open.
    const auto elder = anElder(game);
    ChatDailog* dialog = open();
    ChatTabItem* league = dialog->getLeagueTab();
    ASSERT_TRUE(league);
    // A failed ASSERT inside a helper leaves only that helper. This wrapper stops the test as
    // well, so that it doesn't go on with a member who was never put out.
    ASSERT_NO_FATAL_FAILURE(putOut(*elder));

    game.tap(league->getEditBox());
    game.type("anybody there?\n");
    game.waitForKey("you_are_not_in_this_league");
    // Nobody told the game that its player was put out. It learns so from the answer to his line,
    // and then corrects its own league data and closes the button.
    EXPECT_FALSE(leagues().isInLeague());
    game.runFrames(2);
    EXPECT_FALSE(league->getSendButton()->isEnabled());
    EXPECT_NE(chat().getLeagueList().back()->content, "anybody there?");
}

TEST_F(ChatScreens, ThePlayersLinesShowTheFlagThatHeShowsNow) {
    // He joined the league before his first login told the server where he plays.
    ChatDailog* dialog = open();
    game.tap(dialog->getLeagueTab()->getEditBox());
    game.type("hi\n");
    game.waitForText("hi");

    const std::string flag = player().getPlayInfoData()->getPlayerCountry();
    // Without a flag to compare with, the checks below would prove nothing, so the test stops
    // here.
    ASSERT_FALSE(flag.empty());
    std::vector<std::string> lines;
    for (const ChatRecordPtr& record : chat().getLeagueList()) {
        // The notice of joining also carries the player as its sender, so it is among his lines.
        // It was written before his flag was known, and still has to show the flag of now.
        if (record->senderId != player().getPlayerId()) continue;
        lines.push_back(record->content);
        EXPECT_EQ(record->country, flag) << record->content;
    }
    // Names the player's lines in full and in order, so the loop can't pass by having found none.
    EXPECT_THAT(lines, testing::ElementsAre(tr("sys_msg_join_league"), "hi"));
}

TEST_F(ChatScreens, TheWorldsWaitIsBoughtOffAndAFailedPurchaseIsRefunded) {
    ChatDailog* dialog = open();
    dialog->getTabs()->setActivatedIndex(1);
    ChatTabWorldItem* world = dialog->getWorldTab();
    world->getEditBox()->setText("first");
    world->sendBtnCallback();
    game.runFrames(2);
    ASSERT_TRUE(world->isCooling());

    // A reply without the code of success keeps the wait and gives the diamonds back, which the
    // spending sums no longer count.
    const int zeus = player().getZeus();
    const int spent = player().getOwnData()->getConsumeAccumZenus();
    game.network().reply("WorldChat", json(R"({"ack_code": 0})"));
    game.tap(world->getSideButton());
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    const auto& refused = game.waitForRequest("WorldChat").body;
    EXPECT_EQ(refused["player_zeus"].asInt(), zeus - refused["cost_zeus"].asInt());
    game.waitForKey("world_chat_not_bought");
    EXPECT_EQ(player().getZeus(), zeus);
    EXPECT_EQ(player().getOwnData()->getConsumeAccumZenus(), spent);
    EXPECT_TRUE(world->isCooling());

    // The first request is forgotten, so that waitForRequest below can't be content with it. This
    // time no answer is staged, and the test server sells the end of the wait.
    game.network().forgetRequests();
    game.wait(2);
    ASSERT_TRUE(world->isCooling());
    game.tap(world->getSideButton());
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    game.waitForRequest("WorldChat");
    game.waitUntil([&] { return !world->isCooling(); }, "the end of the wait");
    EXPECT_EQ(chat().getWorldChatCD(), 0);
}

TEST_F(ChatScreens, TheWorldsWaitEndsWithTheServersAndWhatHasEndedIsNotSold) {
    ChatDailog* dialog = open();
    dialog->getTabs()->setActivatedIndex(1);
    ChatTabWorldItem* world = dialog->getWorldTab();
    const int zeus = player().getZeus();
    const int spent = player().getOwnData()->getConsumeAccumZenus();
    // Waits for the link first, because leaveFor breaks it. The line counts as said only once it
    // has come back into the world's list, which is when the wait has begun on both sides.
    const auto say = [&](const std::string& text) {
        game.waitUntil([] { return chat().isConnected(); }, "the chat's link");
        world->getEditBox()->setText(text);
        world->sendBtnCallback();
        game.waitUntil([&] { return chat().getWorldList().back()->content == text; }, text);
        EXPECT_TRUE(world->isCooling()) << text;
    };

    // The box that offers the end of the wait stands open while the game is away past the wait.
    say("first");
    game.tap(world->getSideButton());
    MessageBoxBase* box = game.waitFor<MessageBoxBase>();
    // One second longer than the whole wait, so it has surely run out when the game comes back.
    // The box still offers to end it, and OK must then neither take zeus nor send a request.
    game.leaveFor(ItemConfigs::sharedConfigs().worldChatCooldown + 1);
    EXPECT_FALSE(world->isCooling()) << "the wait ran on in the background";
    game.tap(box->getButtonOk());
    game.waitUntilGone<MessageBoxBase>();
    EXPECT_EQ(game.network().count("WorldChat"), 0) << "nothing was left to buy";
    EXPECT_EQ(player().getZeus(), zeus);
    say("second");

    // The game's wait runs, but the server's does not, as after a line that a dying link lost.
    patchAccount(R"({"world_chat_ready_at": 0})");
    // Here the game still believes in the wait and asks to buy its end, and the server answers 0,
    // as it has no wait to sell. The zeus taken for it comes back and the wait ends without the
    // message of a failed purchase. The code alone doesn't decide this: in the test before, a bare
    // 0 leaves the wait running.
    game.tap(world->getSideButton());
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    EXPECT_EQ(game.waitForRequest("WorldChat").reply["ack_code"], 0);
    game.runFrames(2);
    EXPECT_FALSE(world->isCooling()) << "the server's wait is over";
    EXPECT_FALSE(game.showsKey("world_chat_not_bought"));
    EXPECT_EQ(player().getZeus(), zeus) << "nothing was bought";
    EXPECT_EQ(player().getOwnData()->getConsumeAccumZenus(), spent);
    say("third");
    // The new login fetches the server's figures, which would show a purchase that only one side
    // had booked.
    logInAgain(game);
    EXPECT_EQ(player().getZeus(), zeus);
    EXPECT_EQ(player().getOwnData()->getConsumeAccumZenus(), spent);
}

// After a pause the chat's link is rebuilt, which takes some seconds. Meanwhile the world's wait
// shows what is left of it, or nothing once it has ended, and a line given then goes out once the
// link stands; the wait runs from then on, as the server's does from the line's arrival.
SCREEN_TEST(Chat, AfterAPauseTheWorldsWaitShowsWhatIsLeftAndALineGoesOutOnce) {
    logIn(game);
    engine::Director::get().replaceScene(engine::create<BareCamp>());
    game.runFrames(2);
    chat().connectNow();
    game.waitUntil([] { return chat().getWorldChatData(0) != nullptr; }, "the world's history", 0);
    auto* dialog = ChatDailog::create();
    openDialog(dialog);
    game.waitForKey("global_chat");
    dialog->getTabs()->setActivatedIndex(1);
    ChatTabWorldItem* world = dialog->getWorldTab();
    // Counts the line in the game's list and, below, in the one that the server keeps. Only both
    // together show that it went out once: a line sent twice might be hidden on one side.
    const auto lines = [](const std::string& text) {
        return std::ranges::count(chat().getWorldList(), text, &ChatDataBase::content);
    };
    const auto serversLines = [&game](const std::string& text) {
        return std::ranges::count(game.server().world("chat")["world"], Json::Value(text),
                                  [](const Json::Value& line) { return line["content"]; });
    };

    // The number on the sandclock, which shows a frame's count behind the wait.
    const auto shownWait = [&game, world]() -> std::string {
        // Gives the first visible label under the wait's button, and an empty text when the whole
        // button is hidden. That lets one function check both the number and its absence.
        for (MyLabel* label : game.findAll<MyLabel>(world->getSideButton())) {
            if (label->isVisibleInTree()) return label->getString();
        }
        return "";
    };
    const auto showsTheWaitLeft = [&] {
        // The label may be a frame older than the wait. Drawn at 8.01 seconds it says 8, and a
        // frame later the wait is 7.99, cut to 7; so the number left and the one above it both
        // count as right.
        const int left = static_cast<int>(chat().getWorldChatCD());
        return shownWait() == convertTime2String(left) ||
               shownWait() == convertTime2String(left + 1);
    };

    game.tap(world->getEditBox());
    game.type("before the pause\n");
    game.waitUntil([&] { return lines("before the pause") == 1; }, "the first line");
    game.wait(2);
    const float wait = ItemConfigs::sharedConfigs().worldChatCooldown;
    // Two seconds pass here and two more during the first pause. A wait of four or less would have
    // ended by then, and the check of what is left would have nothing to show.
    ASSERT_GT(wait, 4);
    ASSERT_TRUE(showsTheWaitLeft()) << shownWait();

    // Away for a moment, the wait goes on where it stood; away for longer, it has ended.
    game.leaveFor(2);
    ASSERT_FALSE(chat().isConnected()) << "the link is rebuilt after every pause";
    EXPECT_TRUE(showsTheWaitLeft()) << shownWait() << ", what is left, at once";
    // A minute away is longer than the wait, so it must come back as zero, with its button hidden
    // at once and not only when the link stands again.
    game.leaveFor(60);
    ASSERT_FALSE(chat().isConnected());
    EXPECT_EQ(chat().getWorldChatCD(), 0);
    EXPECT_FALSE(world->getSideButton()->isVisibleInTree()) << "no wait, and no old number";
    EXPECT_EQ(shownWait(), "");
    EXPECT_TRUE(world->getSendButton()->isEnabled());
    game.screenshot("social/chat_world_after_a_pause");

    game.tap(world->getEditBox());
    game.type("after the pause\n");
    game.runFrames(2);
    EXPECT_EQ(world->getEditBox()->getText(), "") << "the line is given";
    ASSERT_FALSE(chat().isConnected());
    // The wait stands at its full length and doesn't count down while the line lies ready. Exact
    // equality is meant here, since any second already counted would let the game open before the
    // server does.
    EXPECT_EQ(chat().getWorldChatCD(), wait) << "the wait begins once the line goes out";
    EXPECT_EQ(shownWait(), convertTime2String(static_cast<int>(wait)));
    game.screenshot("social/chat_world_line_waits_for_the_link");
    game.waitUntil([] { return chat().isConnected(); }, "the link");
    // One frame lets the waiting line go out. The wait may have lost at most half a second since,
    // although rebuilding the link took longer.
    game.runFrames(1);
    // Had it run from the Return key, it would end before the server's, which refuses a line
    // before its end.
    EXPECT_GT(chat().getWorldChatCD(), wait - 0.5f) << "the wait runs from the line's going out";
    game.waitUntil([&] { return lines("after the pause") == 1; }, "the line, once the link stands");
    EXPECT_EQ(serversLines("after the pause"), 1);
    // Waits past the whole cooldown, in case the line were sent again when the wait ends, and then
    // counts it on both sides once more.
    game.wait(wait + 1);
    EXPECT_EQ(lines("after the pause"), 1);
    EXPECT_EQ(serversLines("after the pause"), 1);
}

TEST_F(ChatScreens, ALineAsLongAsTheBoxTakesGoesOutWhole) {
    ChatDailog* dialog = open();
    // The box counts characters, whatever their bytes in UTF-8 or units in UTF-16.
    std::string typed;
    // Three characters of 1, 2 and 4 bytes, so 7 bytes a round. A hundred rounds make 300
    // characters, more than the box takes.
    for (int each = 0; each < 100; ++each) typed += "a\u00e4\U0001f6e1";
    const struct {
        ChatTabItem* tab;
        // A reference to the chat's own list, not a copy, so that back() gives the newest line at
        // the time of asking.
        const std::vector<ChatRecordPtr>& lines;
    } tabs[] = {{dialog->getLeagueTab(), chat().getLeagueList()},
                {dialog->getWorldTab(), chat().getWorldList()}};
    for (int index = 0; index < 2; ++index) {
        dialog->getTabs()->setActivatedIndex(index);
        game.runFrames(2);
        game.tap(tabs[index].tab->getEditBox());
        game.type(typed);
        const std::string line = tabs[index].tab->getEditBox()->getText();
        // Of 256 characters, 85 full rounds make 255, and one "a" more completes them: 85 * 7 + 1
        // = 596 bytes. A box that counted bytes would stop far earlier, perhaps in the middle of a
        // character.
        ASSERT_EQ(line.size(), (256 / 3) * 7 + 1u) << "256 characters";
        game.type("\n");
        game.waitUntil([&] { return tabs[index].lines.back()->content == line; }, "the line");
    }
}

TEST_F(ChatScreens, ATapOnAClassGivesOneSoldierOfIt) {
    const ClassType* given = nullptr;
    // Takes the first class of which the camp has a soldier to spare, so the test doesn't depend
    // on which classes the sample player owns.
    for (const auto& [type, count] : player().getArmyData()->getAvailableCampUnits()) {
        if (count > 0 && !given) given = type;
    }
    ASSERT_TRUE(given);
    Json::Value listed = json(R"({"ack_code": 46, "apply_list": [{"player_id": 3, "apply_serial": 4,
        "apply_max_popu": 20, "apply_popu": 0, "times": 0, "cd_time": 3000}]})");
    // The class offered has to be among the candidates that the league's answer names for the
    // request, or its icon would not be there to tap.
    listed["apply_list"][0]["candidate"].append(given->id());
    game.network().reply("ShowApplySoldierInfo", listed);

    ChatDailog* dialog = open();
    chat().addMessageByJson(
        line(990, 2, R"({"serial": 4, "apply_popu": 0, "apply_max_popu": 20})"));
    game.runFrames(3);
    ChatRequest* request = nullptr;
    for (const ChatRecordPtr& each : chat().getLeagueList()) {
        if (each->msgId == 990) request = dynamic_cast<ChatRequest*>(each.get());
    }
    ASSERT_TRUE(request);
    const auto row = [&](const ChatRequest* record) {
        for (ChatMessageItem* each : game.findAll<ChatMessageItem>()) {
            if (each->getData() == record) return each;
        }
        // Throwing ends the test with a reason, where a null row would be followed by the caller
        // at once.
        throw std::runtime_error("no row for the request");
    };
    dialog->donate(*row(request));

    DonatePopView* popup = dialog->getPopView();
    game.waitUntil([&] { return popup->getPopState() == DonatePopBase::PopState::Shown; },
                   "the donation pop-up");
    EXPECT_EQ(popup->getProgressLabel()->getString(), "0/5");
    EXPECT_EQ(dialog->getSelectedRequest(), request);
    const auto middleY = [](const engine::Node* node) {
        return node->convertToWorldSpace(node->getContentSize().center()).y;
    };
    EXPECT_NEAR(middleY(popup->widget("left_point")), middleY(row(request)->getDonateButton()), 12)
        << "the arrow points at the button, though a board of fewer rows is lower";

    const auto& icons = popup->getIcons();
    const auto donatable = std::ranges::find_if(icons, [&](const RefPtr<MyItemUI>& icon) {
        return icon->isVisible() && icon->getArmyData() == given;
    });
    ASSERT_NE(donatable, icons.end());
    const int before = player().getArmyData()->getAvailableCampUnits().at(given);
    EXPECT_TRUE(popup->canDonate(static_cast<int>(donatable - icons.begin())));
    // The loading layer lies over the screen while an answer is awaited and would catch the tap,
    // even though the pop-up already stands.
    game.waitUntil([] { return !loading_layer::sharedManager()->getIsShow(); },
                   "the end of the wait");
    game.tap(donatable->get());
    // The count goes up with the tap, before the server has answered. Settling the requests then
    // sends the donation, which names one soldier of the class.
    EXPECT_EQ(popup->getProgressLabel()->getString(), "1/5");
    settleRequests(game);
    const auto& sent = game.network().last("DonateSoldier").body;
    EXPECT_EQ(sent["num"].asInt(), 1);
    EXPECT_EQ(sent["soldier_id"].asInt(), given->id());
    EXPECT_EQ(player().getArmyData()->getAvailableCampUnits().at(given), before - 1);
}

// A member put out of the league while the pop-up of another's call for troops stands open: the
// soldier that he gives never leaves, a box tells him that he is in no league, and the pop-up goes;
// where before the game sent him off, the server kept him, and the two counted the army apart.
TEST_F(ChatScreens, ASoldierGivenByAMemberPutOutComesBack) {
    const auto elder = anElder(game);
    // The elder's call goes through the server and reaches the player by the real-time link,
    // unlike the lines that other tests put in by hand. The server can therefore judge the
    // donation for itself. The code 45 confirms that the call was taken.
    ASSERT_EQ(elder->send(
                  "ApplySoldier",
                  JsonUtil::object({{"cost_zeus", 0}, {"message", "Hold the gate!"}}))["ack_code"],
              45);
    ChatDailog* dialog = open();
    ChatRequest* request = nullptr;
    game.waitUntil(
        [&] {
            for (const ChatRecordPtr& each : chat().getLeagueList()) {
                auto* asked = dynamic_cast<ChatRequest*>(each.get());
                if (asked && asked->senderId == elder->playerId()) request = asked;
            }
            return request != nullptr;
        },
        "the elder's call");
    game.runFrames(3);
    ChatMessageItem* row = nullptr;
    for (ChatMessageItem* each : game.findAll<ChatMessageItem>()) {
        if (each->getData() == request) row = each;
    }
    ASSERT_TRUE(row);
    dialog->donate(*row);
    DonatePopView* popup = dialog->getPopView();
    game.waitUntil([&] { return popup->getPopState() == DonatePopBase::PopState::Shown; },
                   "the donation pop-up");
    game.waitUntil([] { return !loading_layer::sharedManager()->getIsShow(); },
                   "the end of the wait");
    const auto& icons = popup->getIcons();
    const auto donatable = std::ranges::find_if(icons, [&](const RefPtr<MyItemUI>& icon) {
        // The icons lie side by side in memory, so the distance from the first one gives the index
        // that canDonate wants.
        return icon->isVisible() && popup->canDonate(static_cast<int>(&icon - icons.data()));
    });
    ASSERT_NE(donatable, icons.end());
    const ClassType* given = (*donatable)->getArmyData();
    // The count is noted while the player is still a member. It has to be the same at the end,
    // both in the game, which gives the soldier back after the refusal, and after the new login,
    // which shows the server's count.
    const int before = player().getArmyData()->getAvailableCampUnits().at(given);
    ASSERT_NO_FATAL_FAILURE(putOut(*elder));

    game.tap(donatable->get());
    EXPECT_EQ(game.waitForRequest("DonateSoldier").reply["ack_code"], 38);
    game.waitForKey("you_are_not_in_this_league");
    game.waitUntil([&] { return popup->getPopState() == DonatePopBase::PopState::Finished; },
                   "the pop-up's end");
    EXPECT_FALSE(leagues().isInLeague());
    EXPECT_EQ(player().getArmyData()->getAvailableCampUnits().at(given), before);

    logInAgain(game);
    EXPECT_EQ(player().getArmyData()->getAvailableCampUnits().at(given), before);
}

// A new link's history brings a request again, as a new record, while the league is asked about
// it and while its pop-up is up: the answer, the pop-up and the request's lit bar stay with it.
TEST_F(ChatScreens, TheDonationPopUpGivesToItsRequestAfterTheHistoryComesAgain) {
    const ClassType* given = nullptr;
    for (const auto& [type, count] : player().getArmyData()->getAvailableCampUnits()) {
        if (count > 0 && !given) given = type;
    }
    ASSERT_TRUE(given);
    Json::Value listed = json(R"({"ack_code": 46, "apply_list": [{"player_id": 3, "apply_serial": 4,
        "apply_max_popu": 20, "apply_popu": 0, "times": 0, "cd_time": 3000}]})");
    listed["apply_list"][0]["candidate"].append(given->id());
    game.network().reply("ShowApplySoldierInfo", listed);
    Json::Value chats;
    // This request lies in the server's history, under the league's number, so every new link
    // brings it again. A line put into the chat by hand would be gone after the first relink.
    chats[std::to_string(leagues().getMyLeagueId())].append(
        line(990, 2, R"({"serial": 4, "apply_popu": 0, "apply_max_popu": 20})"));
    game.server().world("chat", chats);

    ChatDailog* dialog = open();
    game.runFrames(3);
    const auto rowOf = [&](const ChatDataBase* record) {
        for (ChatMessageItem* each : game.findAll<ChatMessageItem>()) {
            if (each->getData() == record) return each;
        }
        throw std::runtime_error("no row for the request");
    };
    // The network is held so that the answer about the request comes only after the new history.
    // The pop-up was asked for with the old record and has to open for the new one.
    game.network().setHeld(true);
    dialog->donate(*rowOf(chat().findChatDataById(990).get()));
    relink(990);
    game.network().setHeld(false);
    DonatePopView* popup = dialog->getPopView();
    game.waitUntil([&] { return popup->getPopState() == DonatePopBase::PopState::Shown; },
                   "the donation pop-up");
    game.waitUntil([] { return !loading_layer::sharedManager()->getIsShow(); },
                   "the end of the wait");

    // The second renewal comes while the pop-up stands. The window's chosen request must now be
    // the new record, and the lit bar must be on the row that shows it, or the donation would be
    // counted on a record that nobody sees.
    relink(990);
    auto* again = dynamic_cast<ChatRequest*>(chat().findChatDataById(990).get());
    ASSERT_TRUE(again);
    EXPECT_EQ(dialog->getSelectedRequest(), again);
    EXPECT_TRUE(rowOf(again)->getSelectedBar()->getParent()->isVisible());

    const auto& icons = popup->getIcons();
    const auto donatable = std::ranges::find_if(icons, [&](const RefPtr<MyItemUI>& icon) {
        return icon->isVisible() && icon->getArmyData() == given;
    });
    ASSERT_NE(donatable, icons.end());
    game.tap(donatable->get());
    EXPECT_EQ(popup->getProgressLabel()->getString(), "1/5");
    settleRequests(game);
    // The donation goes to the player who asked, 3, and the new record counts the soldier's
    // places.
    EXPECT_EQ(game.network().last("DonateSoldier").body["obj_id"].asInt(), 3);
    EXPECT_GT(again->applyPopu, 0);
}

TEST_F(ChatScreens, TheDonationPopUpIsAsHighAsItsRowsOfClasses) {
    DonatePopView& popup = *open()->getPopView();
    // Measures from the top of the highest visible icon to the top of the content. Hidden icons
    // are left over from larger sets and would falsify it.
    const auto gapAboveTheIcons = [&] {
        float top = 0;
        for (const RefPtr<MyItemUI>& icon : popup.getIcons()) {
            if (icon->isVisible()) top = std::max(top, icon->getBoundingBox().maxY());
        }
        return popup.widget("content")->getHeight() - top;
    };

    float lastHeight = 0;
    // Three more classes each time must make the pop-up higher, with less than 20 units left empty
    // above the icons. The same pop-up is filled again and again, so it also has to arrange anew
    // the icons it already has.
    for (const int classes : {3, 6, 9}) {
        DonateUnitPack units;
        for (int i = 0; i < classes; ++i) units.push_back({ClassType::Get(10 * (i + 1)), 1});
        popup.setData(units, nullptr);
        EXPECT_LT(gapAboveTheIcons(), 20) << classes << " classes";
        EXPECT_GT(popup.getContentSize().height, lastHeight) << classes << " classes";
        lastHeight = popup.getContentSize().height;
    }
    // The node and the root widget inside it must agree in size, since the pop-up is placed by the
    // one and drawn by the other.
    EXPECT_EQ(popup.getRootWidget()->getContentSize(), popup.getContentSize());
}

TEST_F(ChatScreens, AReplayThatIsNoLongerKeptIsToldOfAndTheSceneStays) {
    enterCamp();
    game.network().reply("GetPVPRecordInfo", json(R"({"ack_code": 0, "data": {"code": 1}})"));
    ReplayViewerHelper::getInstance()->viewReplay(5, 3);
    game.waitForKey("replay_not_exist");
    const auto& asked = game.network().last("GetPVPRecordInfo").body;
    EXPECT_EQ(asked["record_id"].asInt(), 5);
    EXPECT_EQ(asked["sender_id"].asInt(), 3);
    // Some frames in which a wrong change of scene would begin. Only then does it mean something
    // that the camp is still there.
    game.runFrames(5);
    EXPECT_EQ(SceneManager::sharedManager()->getCurrentSceneType(), SceneType::Camp);
}

SCREEN_TEST(Chat, TheDonationPopUpsAndTheShareBoxStandOverTheChat) {
    logIn(game);
    engine::Director::get().replaceScene(engine::create<BareCamp>());
    game.runFrames(2);
    Json::Value listed = json(R"({"ack_code": 46, "apply_list": [{"player_id": 3,
        "apply_serial": 4, "apply_max_popu": 20, "apply_popu": 0, "times": 0, "cd_time": 3000}]})");
    // Every class that the camp can spare becomes a candidate, so that the picture shows the
    // pop-up well filled.
    for (const auto& [type, count] : player().getArmyData()->getAvailableCampUnits()) {
        if (count > 0) listed["apply_list"][0]["candidate"].append(type->id());
    }
    game.network().reply("ShowApplySoldierInfo", listed);
    chat().connectNow();
    game.waitUntil([] { return chat().getLeagueChatData(0) != nullptr; }, "the chat's history", 0);
    chat().addMessageByJson(line(990, 2, R"({"serial": 4, "apply_popu": 0, "apply_max_popu": 20})",
                                 kLeague, "Archers, anyone?"));

    auto* dialog = ChatDailog::create();
    openDialog(dialog);
    game.waitForText("Archers, anyone?");
    game.wait(1);
    // Looked up anew at each use, as the grid may give the request another row in the meantime.
    const auto requestRow = [&] {
        for (ChatMessageItem* row : game.findAll<ChatMessageItem>()) {
            if (row->getData() && row->getData()->msgId == 990) return row;
        }
        throw std::runtime_error("no row for the request");
    };
    dialog->donate(*requestRow());
    game.waitUntil(
        [&] { return dialog->getPopView()->getPopState() == DonatePopBase::PopState::Shown; },
        "the donation pop-up");
    game.waitUntil([] { return !loading_layer::sharedManager()->getIsShow(); }, "the answer");
    game.wait(0.5f);
    game.screenshot("social/chat_donate");
    // The pop-up stands beside the button that it points at, inside the window.
    const engine::Rect button = requestRow()->getDonateButton()->getWorldBoundingBox();
    DonatePopView* popup = dialog->getPopView();
    for (const engine::Node* part : {static_cast<engine::Node*>(popup->widget("bg")),
                                     static_cast<engine::Node*>(popup->widget("left_point"))}) {
        const engine::Rect box = part->getWorldBoundingBox();
        // The arrow as well as the board must begin to the right of the button, so that they don't
        // cover it, and end within the scene.
        EXPECT_GE(box.minX(), button.maxX());
        EXPECT_LE(box.maxX(), game.scene()->getContentSize().width);
    }

    // The first pop-up has to fade out before the second opens, since both stand beside the same
    // row.
    dialog->getPopView()->toFadeOut();
    game.wait(1);
    dialog->showNoDonatePopView(requestRow(), tr("can_not_donate"));
    game.waitForKey("can_not_donate");
    game.wait(0.5f);
    game.screenshot("social/chat_no_donate");

    ShareReplayMessageBox::showConfirm(7);
    game.waitForKey("share_replay");
    game.wait(0.5f);
    game.screenshot("social/share_replay");
}

TEST(ChatBesideTheCamp, ADragBesideTheChatMovesTheCampAndOneOnItDoesNot) {
    GameDriver game;
    logIn(game);
    enterCamp(game);
    CampUI::current()->chatBtnCallback();
    auto* dialog = game.waitFor<ChatDailog>();
    game.wait(1);
    const float right =
        dialog->getRootWidget()->convertToWorldSpace({dialog->getRootWidget()->getWidth(), 0}).x;
    const float x = campGround().getPositionX();

    // Both drags go 240 units to the left, the first wholly over the chat and the second wholly
    // beside it. The right edge is measured, so the test doesn't depend on how wide the window is.
    game.press({right - 60, 300});
    game.moveTo({right - 300, 300});
    EXPECT_EQ(campGround().getPositionX(), x) << "over the chat the camp stays";
    game.release();
    // The ground may glide on after the finger lifts. It has to rest before the next drag starts
    // and its place is compared.
    waitForGround(game);

    game.press({right + 300, 300});
    game.moveTo({right + 60, 300});
    EXPECT_LT(campGround().getPositionX(), x) << "the camp follows the finger";
    game.release();
    waitForGround(game);
    // A tap beside the window closes it, while a press that turned into a drag must not.
    EXPECT_TRUE(game.find<ChatDailog>()) << "a drag is no tap outside";
}

TEST(ChatBesideTheMap, ADragBesideTheChatMovesTheMap) {
    GameDriver game;
    MapLayer& layer = enterMap(game);
    menu().menuChatCallback();
    auto* dialog = game.waitFor<ChatDailog>();
    game.wait(1);
    const float right =
        dialog->getRootWidget()->convertToWorldSpace({dialog->getRootWidget()->getWidth(), 0}).x;
    const engine::Vec2 before = layer.getMapGround()->getPosition();

    // Moves 240 to the left and 40 down, and compares the whole position, as the map can be moved
    // in both directions.
    game.press({right + 300, 300});
    game.moveTo({right + 60, 260});
    EXPECT_NE(layer.getMapGround()->getPosition(), before) << "the map follows the finger";
    game.release();
    game.wait(1);
    EXPECT_TRUE(game.find<ChatDailog>());
}

/// The share box of a raid's report that the player holds, record 7.
ShareReplayMessageBox* openShareBoxOfAReport(GameDriver& game) {
    // The server is given the report before the box opens, because it has to find record 7 when
    // the share arrives.
    game.server().patchAccount(
        player().getPlayerId(),
        JsonUtil::parse(R"({"mail": {"pvp_attack": [{"record_id": 7, "serial": 1, "sent_at": 0,
                                                      "star": 2}]}})")
            .value());
    ShareReplayMessageBox* box = ShareReplayMessageBox::showConfirm(7);
    game.waitForKey("share_replay");
    return box;
}

TEST_F(ChatScreens, AReplayIsSharedWithTheWorldOnlyWithoutALeague) {
    enterCamp();
    leagues().leaveMyLeague();
    ShareReplayMessageBox* box = openShareBoxOfAReport(game);
    EXPECT_FALSE(box->getLeagueButton()->isEnabled());
    game.tap(box->getWorldButton());
    // The next share waits from the tap on, not from the answer, so a second tap can't send the
    // same battle again.
    EXPECT_FALSE(player().canShareReplay()) << "the next share waits";
    game.waitForKey("shared_replay_to_world");
    const auto& shared = game.waitForRequest("SharePVPRecord").body;
    EXPECT_EQ(shared["record_id"].asInt(), 7);
    // The share type 2 is the world. The league's is 1, as the request for a like on a league's
    // line shows.
    EXPECT_EQ(shared["share_type"].asInt(), 2);
}

// A member put out of his league while the box stood open shares with nobody, and is told so.
TEST_F(ChatScreens, AReplaySharedWithTheLeagueByAMemberPutOutTellsHimThatHeIsInNoLeague) {
    enterCamp();
    const auto elder = anElder(game);
    ShareReplayMessageBox* box = openShareBoxOfAReport(game);
    ASSERT_TRUE(box->getLeagueButton()->isEnabled());
    // He is put out only after the box has opened with its league button enabled. So the refusal
    // has to come from the server, with the code 38, and the game learns from it that he is in no
    // league.
    ASSERT_NO_FATAL_FAILURE(putOut(*elder));

    game.tap(box->getLeagueButton());
    EXPECT_EQ(game.waitForRequest("SharePVPRecord").reply["ack_code"], 38);
    game.waitForKey("you_are_not_in_this_league");
    EXPECT_FALSE(leagues().isInLeague());
}

TEST_F(ChatScreens, AHealersShareIsDividedByItsClaimersAndByNoneWithoutTheirLimit) {
    ChatHealerData shared(
        line(920, 135, R"({"healer_point": 10, "shared_players": [[1, "Mira"], [2, "Tobin"]]})"));
    RefPtr<ShareHealerItem> row = ShareHealerItem::create();
    // The 10 points are divided by the limit of claimers, not by the two who have claimed: 10 / 5
    // gives 2 each. Without a limit the share is 0, and nothing may be divided by it.
    const std::pair<int, const char*> cases[] = {{5, "Mira took 2"}, {0, "Mira took 0"}};
    for (const auto& [claimers, text] : cases) {
        HealerManager::shareManager()->setFromJson(
            JsonUtil::object({{"count", 3}, {"share_get_count", claimers}}));
        // The row works out its text when it gets its data, so the same record is handed to it
        // again after the limit has changed.
        row->setData(&shared);
        EXPECT_THAT(row->getLabel()->getString(), testing::HasSubstr(text)) << claimers;
    }
}

TEST_F(ChatScreens, ACallForHelpRunsOnItsOwnTimesAndAComposedGemShowsDone) {
    enterCamp();
    constexpr const char* kGem = R"({"type": 2, "guid": "g1", "info": {"item_type": 301,
        "total_time": 600, "remain_time": 300, "start_timestamp": %d}})";
    const std::string params = HString::format(kGem, player().getLoginTime());

    // The player's own call, with nothing at the smithy to follow, keeps the times it came with.
    IdentifyManager::getInstance()->release();
    Json::Value ownLine = line(921, 4, params);
    ownLine["from"] = player().getPlayerId();
    ChatSpeedUpData own(ownLine);
    RefPtr<SpeedUpItem> ownRow = SpeedUpItem::create();
    ownRow->setData(&own);
    ownRow->update(1);
    EXPECT_FLOAT_EQ(own.remainTime, 300);
    EXPECT_FLOAT_EQ(own.totalTime, 600);
    EXPECT_TRUE(own.isValid());

    // Another player's gem is done once its time has run out.
    ChatSpeedUpData theirs(line(922, 4, params));
    auto* gem = dynamic_cast<ItemGem*>(theirs.item.get());
    ASSERT_TRUE(gem);
    RefPtr<SpeedUpItem> row = SpeedUpItem::create();
    row->setData(&theirs);
    // Of the 300 seconds 299 pass, so the gem is still being made; two more carry it past the end.
    // Only then do the record stop being valid and the gem change its state.
    row->update(299);
    EXPECT_EQ(gem->state, ItemGem::GemState::Composing);
    row->update(2);
    EXPECT_FALSE(theirs.isValid());
    EXPECT_EQ(gem->state, ItemGem::GemState::ComposeDone);
}

TEST_F(ChatScreens, ALikeAndAHelpGoOutOnceAndTwoHelpersHurryTheWorkByATenth) {
    enterCamp();
    // The server never gave the liked line. Nor does the league keep the call for help any longer,
    // which the server answers as help that counts nothing.
    game.network().reply("LikePVPRecord");

    // Wren's shared battle, liked once: the second tap only tells so.
    ChatShareWarReportData share(line(930, 133, R"({"record_id": 5, "liked_count": 0})"));
    // The row gets the record's address, so the record must live as long as the row does. Being
    // declared first, it is the last of the two to go.
    RefPtr<ShareWarReportItem> shared = ShareWarReportItem::create();
    game.show(shared.get());
    shared->setData(&share);
    game.tap(shared->getButton());
    // The like counts as soon as it is settled, and its request names the line by its own number,
    // 930, beside the record and its sender.
    settleRequests(game);
    const auto& liked = game.network().last("LikePVPRecord").body;
    EXPECT_EQ(liked["record_id"].asInt(), 5);
    EXPECT_EQ(liked["sender_id"].asInt(), 3);
    EXPECT_EQ(liked["share_type"].asInt(), 1);
    EXPECT_EQ(liked["msg_seq"].asInt(), 930);
    EXPECT_EQ(share.likedCount, 1);
    game.tap(shared->getButton());
    game.waitForKey("you_had_favorited");
    settleRequests(game);
    shared->setData(&share);  // As the list does, which hears of the change.
    EXPECT_THAT(shared->getLabel()->getString(), testing::HasSubstr(player().getUserName()));
    EXPECT_FALSE(shared->getButton()->isEnabled());
    // The second tap only brought the message, so no second request may have gone out, even after
    // all requests were settled.
    EXPECT_EQ(game.network().count("LikePVPRecord"), 1);

    // Wren's gem at the smithy, which two have helped: it runs 1.1 seconds a second, and 1.15
    // once the player has helped too.
    constexpr const char* kGem = R"({"type": 2, "guid": "g7", "info": {"item_type": 301,
        "total_time": 600, "remain_time": 500, "start_timestamp": %d},
        "helpers": [{"player_id": 101, "name": "Mira"}, {"player_id": 102, "name": "Tobin"}]})";
    ChatSpeedUpData call(line(931, 4, HString::format(kGem, player().getLoginTime())));
    RefPtr<SpeedUpItem> row = SpeedUpItem::create();
    game.show(row.get());
    row->setData(&call);
    row->update(10);
    // Each helper adds 5%: with two of them, 10 seconds count as 11, and 500 become 489.
    EXPECT_NEAR(call.remainTime, 500 - 11, 0.01);

    game.tap(row->getCell()->getSpeedUpButton());
    settleRequests(game);
    // The answer is 0, and still the player is listed among the helpers: the game counts his help
    // when he gives it. From then on 10 seconds count as 11.5.
    EXPECT_EQ(game.network().last("HelpMember").reply["ack_code"], 0);
    const auto& helped = game.network().last("HelpMember").body;
    EXPECT_EQ(helped["obj_id"].asInt(), 3);
    EXPECT_EQ(helped["guid"].asString(), "g7");
    EXPECT_TRUE(call.helpers.contains(player().getPlayerId()));
    const float before = call.remainTime;
    row->update(10);
    EXPECT_NEAR(call.remainTime, before - 11.5f, 0.01);
    game.tap(row->getCell()->getSpeedUpButton());
    game.waitForKey("you_had_speeded_up");
    settleRequests(game);
    EXPECT_EQ(game.network().count("HelpMember"), 1);
}

TEST_F(ChatScreens, ATapOnALeagueSkillsCallOpensOneSpeedUp) {
    open();
    // Whether the league may still boost is set before the line comes, so that its row is drawn
    // with an open button.
    leagues().getMyLeague().canBoostSkill = true;
    chat().addMessageByJson(line(995, 5, kSkillsCall));
    ChatLeagueSpellSpeedupItem* call = callInSight();
    ASSERT_TRUE(call);
    game.tap(call->getButton());
    // Ten frames leave time for a second dialog, in case one tap were heard twice.
    game.runFrames(10);
    EXPECT_EQ(game.findAll<LeagueSpellSpeedupDialog>().size(), 1u);

    // Once the league has had today's, the greyed button tells so.
    game.findAll<LeagueSpellSpeedupDialog>().front()->toFadeOut();
    game.waitUntilGone<LeagueSpellSpeedupDialog>();
    leagues().getMyLeague().canBoostSkill = false;
    // The row is given its data again, because it looks at the league's state only then. The
    // button is now grey but still takes the tap, as it has to give the reason.
    call->setData(findRecord<ChatLeagueSpellSpeedupData>(chat().getLeagueList()));
    game.tap(call->getButton());
    game.waitForKey("speedup_once_every_day");
    EXPECT_TRUE(game.findAll<LeagueSpellSpeedupDialog>().empty());
}

TEST_F(ChatScreens, BothListsShowTheirRowsInsideTheRimOfTheirBoard) {
    ChatDailog* dialog = open();
    // The board's outline and its rounded corners at the sides and the bottom stay clear of
    // whatever a row draws.
    constexpr float kRim = 4;
    for (ChatTabItem* tab : {static_cast<ChatTabItem*>(dialog->getLeagueTab()),
                             static_cast<ChatTabItem*>(dialog->getWorldTab())}) {
        const WidgetLayout* area = tab->widget("Messagelist");
        const engine::Rect board = area->getWorldBoundingBox();
        const engine::Rect rows = tab->getList().getListView()->getWorldBoundingBox();
        // The world's tab may stand smaller while it waits behind the league's.
        const float scale = board.size.width / area->getWidth();
        // The rim is given in the board's own units, while the boxes are measured on the screen,
        // so it has to shrink with the board: at a scale of 0.9 it is 3.6.
        EXPECT_GE(rows.minX(), board.minX() + kRim * scale);
        EXPECT_LE(rows.maxX(), board.maxX() - kRim * scale);
        EXPECT_GE(rows.minY(), board.minY() + kRim * scale);
        // Divided by the scale, the width can be compared with the width of a row in its layout.
        EXPECT_GE(rows.size.width / scale,
                  WidgetJsonStorage::shareLayoutStorage()->getWidgetSize("new_chat_message").width)
            << "a row is whole across";
    }
}

TEST_F(ChatScreens, ALeagueSkillsCallShowsItsPartsApartWithinItsRow) {
    open();
    chat().addMessageByJson(line(995, 5, kSkillsCall));
    ChatLeagueSpellSpeedupItem* call = callInSight();
    ASSERT_TRUE(call);

    // The count of helpers reads as a sentence; the skill's level stands on its star.
    ASSERT_TRUE(game.showsText("Helped by 0", call));
    ImageNumberPair* level = nullptr;
    for (ImageNumberPair* pair : game.findAll<ImageNumberPair>(call)) {
        // The skill's level is 2, so the pair showing "2" is the level's; the helpers' count is
        // still 0.
        if (pair->getNumber()->getString() == "2") level = pair;
    }
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->getIcon() && level->getIcon()->isVisible()) << "the level's star";

    const engine::Rect row = call->getWorldBoundingBox();
    const engine::Rect icon = call->getIcon()->getWorldBoundingBox();
    const std::pair<const char*, engine::Rect> parts[] = {
        {"icon", icon},
        {"helpers", game.findText("Helped by 0", call)->getWorldBoundingBox()},
        {"level", level->getWorldBoundingBox()},
        {"button", call->getButton()->getWorldBoundingBox()},
    };
    for (const auto& [name, box] : parts) {
        EXPECT_TRUE(box.minX() >= row.minX() && box.maxX() <= row.maxX() &&
                    box.minY() >= row.minY() && box.maxY() <= row.maxY())
            << name << " leaves the row";
        // Compares each part with every other one by name. A pair is looked at twice, from both
        // sides, which does no harm.
        for (const auto& [other, otherBox] : parts) {
            if (name != other) {
                EXPECT_TRUE(apart(box, otherBox)) << name << " on " << other;
            }
        }
    }
}

// The box of a league skill's call may stay up while the call leaves the chat under newer lines,
// or comes again as a new record with a new link's history, and while the grid hands the row that
// opened it another line. Its answer is for the call that the chat has then, or for none.
TEST_F(ChatScreens, ASpeedUpBoxHelpsTheCallThatTheChatHasWhenItIsAnswered) {
    open();
    leagues().getMyLeague().canBoostSkill = true;
    const auto askForHelp = [this] {
        ChatLeagueSpellSpeedupItem* call = callInSight();
        // A missing call ends the test here, as the lambda has to give back a dialog and can't use
        // ASSERT.
        if (!call) throw std::runtime_error("no call in sight");
        game.tap(call->getButton());
        return game.waitFor<LeagueSpellSpeedupDialog>();
    };
    const auto answer = [this](LeagueSpellSpeedupDialog* box) {
        ASSERT_TRUE(box->choosesZeus());
        game.tapKey("ok", box);
        game.waitUntilGone<LeagueSpellSpeedupDialog>();
        game.runFrames(3);
    };

    // Pushed out of the chat by 101 newer lines: nothing is paid, nothing is sent.
    chat().addMessageByJson(line(995, 5, kSkillsCall));
    LeagueSpellSpeedupDialog* box = askForHelp();
    // The chat keeps a hundred lines, so 101 newer ones leave no room for the call, although its
    // box stays open. OK must then find that the call is gone before any zeus is taken.
    for (int seq = 1000; seq <= 1100; ++seq) {
        chat().addMessageByJson(line(seq, 0, "{}", kLeague, "Onwards, to the marsh!"));
    }
    game.runFrames(3);
    ASSERT_FALSE(chat().findChatDataById(995));
    const int zeus = player().getZeus();
    answer(box);
    EXPECT_EQ(game.network().count("BoostLeagueSkill"), 0);
    EXPECT_EQ(player().getZeus(), zeus);
    EXPECT_TRUE(leagues().getMyLeague().canBoostSkill);

    // The server keeps the call among its league's lines, and each new link brings its newest 20.
    const auto keepLines = [this](int last) {
        Json::Value lines(Json::arrayValue);
        for (int seq = 31; seq <= last; ++seq) {
            lines.append(seq == 50 ? line(seq, 5, kSkillsCall)
                                   : line(seq, 0, "{}", kLeague, "Who rides to the marsh?"));
        }
        Json::Value chats;
        chats[std::to_string(leagues().getMyLeagueId())] = lines;
        game.server().world("chat", chats);
    };
    keepLines(50);
    relink(50);
    box = askForHelp();

    // Five lines later the call stands lower in the new history, and in another row.
    keepLines(55);
    // The box was opened from the record of the first history. It has to find the call again by
    // its number, so that the help is counted on the record fetched here, which the chat has now.
    relink(50);
    const auto call =
        std::dynamic_pointer_cast<ChatLeagueSpellSpeedupData>(chat().findChatDataById(50));
    ASSERT_TRUE(call);
    answer(box);
    EXPECT_EQ(game.waitForRequest("BoostLeagueSkill").reply["ack_code"], 0);
    EXPECT_EQ(call->helperCount, 1);
    EXPECT_FALSE(leagues().getMyLeague().canBoostSkill);
}

}  // namespace
}  // namespace vh::test

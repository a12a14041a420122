/*
 * Fills the league's chat and the players' ranking with invented data, then measures frames while
 * each list is dragged. The first call of chat_frame logs in, adds the lines, opens both dialogs
 * and keeps each list with its scroll offset in a static Sweep. The first half of the iterations
 * moves the chat, and the second shows the profile dialog and moves the ranking. Timing and limits
 * come from swipeAndMeasure, which calls back once a frame.
 */
#include <benchmark/benchmark.h>

#include "bench/swipe_meter.h"
#include "game/items/equipment/item_equip.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/social/chat/chat_dailog.h"
#include "game/social/chat/chat_message_list.h"
#include "game/social/chat/chat_tab_item.h"
#include "game/social/model/chat/chat_management.h"
#include "game/social/rankings/player_info_dialog.h"
#include "game/social/rankings/rank_lists.h"
#include "game/social/rankings/rank_tab_item.h"
#include "support/player_login.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/lists/grid_view.h"
#include "ui/widgets/my_toggle_tab.h"

namespace vh::test {
namespace {

constexpr int kFramesPerSweep = 60;
constexpr int kLeagueLines = 100;
constexpr int kRankRows = 200;

/// A line of the league's chat of the `index`th kind.
Json::Value leagueLine(int seq, int index) {
    const std::string weapon = R"({"type": 1, "guid": "g)" + std::to_string(seq) +
                               R"(", "info": {"item_type": )" + std::to_string(item_id::kWeapon) +
                               R"(, "look_id": 1, "color": 2, "level": 9, "total_time": 6000,
                                  "remain_time": 5000, "start_timestamp": )" +
                               std::to_string(player().getServerTime() - 100) + "}}";
    const std::pair<int, std::string> kinds[] = {
        {0, "{}"},
        {2, R"({"serial": 9, "apply_popu": 3, "apply_max_popu": 20})"},
        {4, weapon},
        {10, R"({"cmd": "changeLeader", "name": "Osric"})"},
        {133,
         R"({"record_id": 5, "liked_count": 1, "liked_players": [{"player_id": 1, "name": "Mira"}]})"},
        {110, R"({"level": 12})"},
        {5,
         R"({"skill_id": 1, "skill_level": 2, "info": {"total_time": 6000, "remain_time": 5000}})"},
        {136, R"({"opp_league": {"name": "Ashen Claws"}})"},
    };
    // The kinds repeat in order: of 100 lines, the first four of the eight kinds get 13 each and
    // the others 12.
    const auto& [type, params] = kinds[index % std::size(kinds)];
    return JsonUtil::object(
        {{"channelType", 3},
         {"seq", seq},
         {"msgType", type},
         {"dt", player().getServerTime() - 60},
         {"content", "Line " + std::to_string(seq) + ": hold the gate until the night is over."},
         {"from", 3},
         {"fromPlayer", JsonUtil::parse(R"({"hero_name": "Wren", "hero_id": 1})").value()},
         {"params", JsonUtil::parse(params).value()}});
}

Json::Value rankingReply() {
    Json::Value reply;
    reply["ack_code"] = 71;
    reply["stage"] = 2;
    reply["rank_refresh_remain"] = 3600;
    for (int place = 1; place <= kRankRows; ++place) {
        Json::Value& row = reply["ranking"].append(Json::objectValue);
        row["index"] = place;
        row["player_id"] = place == 120 ? player().getPlayerId() : 1000 + place;
        row["name"] = "Player " + std::to_string(place);
        row["hero_id"] = place % 3;
        row["level"] = 10 + place % 30;
        // Medals fall by ten a place, from 4990 to 3000, so they agree with the order of the rows.
        // The state runs from -3 to 3, and every second row has no league.
        row["medal"] = 5000 - 10 * place;
        row["state"] = place % 7 - 3;
        row["league_name"] = place % 2 ? "Lantern Watch" : "";
    }
    return reply;
}

// A list and its minimum offset, the end from which the sweep is scaled. A null list means that
// the setup has not run yet.
struct Sweep {
    GridView* list = nullptr;
    float top = 0;
};

/// The league's chat with lines of every kind, then the players' ranking, each list dragged
/// from one end to the other and back.
void chat_frame(benchmark::State& state) {
    GameDriver& game = GameDriver::forBenchmarks();
    static Sweep chatSweep, rankSweep;
    static PlayerInfoDialog* profile = nullptr;
    if (!chatSweep.list) {
        logIn(game);
        for (int i = 0; i < kLeagueLines; ++i) chat().addMessageByJson(leagueLine(5000 + i, i));
        game.runFrames(3);
        auto* chatDialog = openDialog<ChatDailog>();
        game.wait(1);
        chatSweep.list = chatDialog->getLeagueTab()->getList().getListView();
        chatSweep.top = chatSweep.list->minContainerOffset().y;

        LocalServer::Instance()->setLeagueShowState(1);
        // The reply is in place before the dialog opens and switches its tab, so whichever step
        // asks for the ranking finds it.
        game.network().reply("PvpRanking", rankingReply());
        profile = openDialog<PlayerInfoDialog>({.zOrder = 2000});
        // Hidden until the second half, so that the chat's frames do not pay for drawing it.
        profile->setVisible(false);
        profile->getTabs()->setActivatedIndex(1);
        game.wait(1);
        rankSweep.list = profile->getRankTab()->getRankList()->getListView();
        rankSweep.top = rankSweep.list->minContainerOffset().y;
    }

    // With 600 iterations the chat has frames 1 to 300 and the ranking the rest. The sweep is not
    // restarted between them: its share is 0 at frame 300, so the ranking begins at 1/60 of its
    // offset and reaches the full offset at frame 600.
    const int half = static_cast<int>(state.max_iterations / 2);
    swipeAndMeasure(state, game, [&](int frame) {
        // Frames count from 1: the ranking takes over after the first half.
        const bool ranking = frame > half;
        if (frame == half + 1) profile->setVisible(true);
        const Sweep& sweep = ranking ? rankSweep : chatSweep;
        sweep.list->setContentOffset({0, sweep.top * sweepAt(frame, kFramesPerSweep)});
    });
    // Reported without a limit, to show how long a list the figures belong to.
    state.counters["lines"] = static_cast<double>(chat().getLeagueList().size());
}

BENCHMARK(chat_frame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace vh::test

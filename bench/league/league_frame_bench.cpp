/*
 * Measures the scrolling of a full league member list. A made-up server reply supplies the
 * members, the dialog opens on it, and swipeAndMeasure then moves the list's offset frame by
 * frame. The dialog is kept between calls, so login and opening happen once.
 */
#include <benchmark/benchmark.h>

#include "bench/swipe_meter.h"
#include "game/league/manage/league_manage_dialog.h"
#include "game/league/manage/league_manage_tab_item.h"
#include "game/league/manage/league_member_item.h"
#include "game/league/model/league_manager.h"
#include "game/player/model/data_manager.h"
#include "support/player_login.h"
#include "ui/lists/grid_view.h"

namespace vh::test {
namespace {

constexpr int kFramesPerSweep = 60;
constexpr int kMembers = 50;

/// A league as full as a league can be without its skill.
Json::Value fullLeague() {
    Json::Value reply;
    reply["ack_code"] = 44;
    Json::Value& league = reply["league"];
    league["league_id"] = 1;
    league["name"] = "Lantern Watch";
    league["logo"] = 203;
    league["notice"] = "Give what you can, ask for what you need.";
    for (int member = 0; member < kMembers; ++member) {
        Json::Value& row = league["member"].append(Json::objectValue);
        // Row 0 carries the player's own id, which makes the player a member; the others get 101
        // to 149. This reads the player model, so the login has to come first.
        row["player_id"] = member == 0 ? player().getPlayerId() : 100 + member;
        row["name"] = "Member " + std::to_string(member + 1);
        // Member 1 alone gets title 2, members 0, 2 and 3 get 1, and the other 46 get 0.
        row["title"] = member == 1 ? 2 : member < 4 ? 1 : 0;
        row["hero_id"] = member % 3;
        row["level"] = 10 + member % 20;
        row["medal"] = 900 - 10 * member;
        row["soldier_out_total"] = 3 * member;
        row["soldier_in_total"] = 2 * member;
    }
    return reply;
}

/// The player's league of 50 members, its list scrolled from top to bottom and back.
void league_frame(benchmark::State& state) {
    GameDriver& game = GameDriver::forBenchmarks();
    static LeagueManageDialog* dialog = nullptr;
    if (!dialog) {
        logIn(game);
        // The reply is set before the dialog opens, so that it is there when the league is asked
        // for.
        game.network().reply("ShowLeagueInfo", fullLeague());
        dialog = openDialog<LeagueManageDialog>();
        game.wait(1);
    }
    GridView& list = *dialog->getMyLeagueTab()->getMemberList();
    const float top = list.minContainerOffset().y;

    swipeAndMeasure(state, game, [&](int frame) {
        list.setContentOffset({0, top * sweepAt(frame, kFramesPerSweep)});
    });
    // Reports how many members the model really holds, 50 if the reply was taken in whole, so that
    // a short list shows beside its timings.
    state.counters["rows"] = static_cast<double>(leagues().getMyLeague().members.size());
}

BENCHMARK(league_frame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace vh::test

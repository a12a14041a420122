#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "bench/budget.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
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
        row["player_id"] = member == 0 ? player().getPlayerId() : 100 + member;
        row["name"] = "Member " + std::to_string(member + 1);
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
        game.network().reply("ShowLeagueInfo", fullLeague());
        dialog = openDialog<LeagueManageDialog>();
        game.wait(1);
    }
    GridView& list = *dialog->getMyLeagueTab()->getMemberList();
    const float top = list.minContainerOffset().y;

    const std::clock_t start = std::clock();
    std::clock_t worst = 0;
    int drawCalls = 0;
    int frame = 0;
    for (auto _ : state) {
        const std::clock_t frameStart = std::clock();
        const float share =
            std::abs(++frame % (2 * kFramesPerSweep) - kFramesPerSweep) / float(kFramesPerSweep);
        list.setContentOffset({0, top * share});
        game.runFrames();
        drawCalls = std::max<int>(drawCalls, engine::Director::get().getRenderer().getDrawCalls());
        worst = std::max(worst, std::clock() - frameStart);
    }

    state.counters["game_ms"] =
        1000.0 * (std::clock() - start) / CLOCKS_PER_SEC / state.iterations();
    state.counters["draw_calls"] = drawCalls;
    state.counters["worst_ms"] = 1000.0 * worst / CLOCKS_PER_SEC;
    state.counters["rows"] = static_cast<double>(leagues().getMyLeague().members.size());
    requireAtMost(state, "game_ms", 2);
    requireAtMost(state, "draw_calls", 60);
}

BENCHMARK(league_frame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace vh::test

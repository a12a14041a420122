#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/budget.h"
#include "support/local_server.h"
#include "support/paths.h"
#include "support/second_player.h"
#include "util/hstring.h"
#include "util/json_util.h"

namespace vh::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kNameTaken = 12;
constexpr int kTries = 9;

/// A folder whose store holds that many accounts with heroes, written straight into it.
void fill(const std::string& data, int accounts) {
    const std::string command =
        HString::format("%s %s/bench/server/fill_store.py %s %s %d", pythonPath().c_str(),
                        sourceDir().c_str(), packageDir().c_str(), data.c_str(), accounts);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("no store: " + command);
}

/// The seconds that `step` takes, the middle of a few tries, or the least of them.
template <typename Step>
double timed(Step step, bool least = false) {
    std::vector<double> seconds;
    for (int i = 0; i < kTries; ++i) {
        const auto began = Clock::now();
        step(i);
        seconds.push_back(std::chrono::duration<double>(Clock::now() - began).count());
    }
    std::ranges::sort(seconds);
    return least ? seconds.front() : seconds[kTries / 2];
}

struct Figures {
    double login, createHero, ranking, search;
};

/// What a player of a store of that many accounts waits for: a veteran's login, which joins the
/// league of the store's first players, a new player's hero, the rankings and a friend search.
Figures measure(int accounts) {
    TempDir data;
    fill(data.path(), accounts);
    // As `./run` and `./run --account veteran` share a folder.
    LocalGameServer veterans({.account = "veteran", .data = data.path()});
    LocalGameServer newcomers({.account = "new", .data = data.path()});

    std::vector<std::unique_ptr<SecondPlayer>> players;
    Figures figures{};
    figures.login = timed([&](int i) {
        players.push_back(
            std::make_unique<SecondPlayer>(veterans, HString::format("veteran-%d", i)));
    });
    SecondPlayer& veteran = *players.front();

    // A new player's hero, whose reply is the whole account. The names of the store's own heroes
    // are taken, in any case.
    const auto create = [](SecondPlayer& player, const std::string& name) {
        return JsonUtil::getInt(
            player.trySend("CreateHero", JsonUtil::object({{"create_hero_id", 2}, {"name", name}})),
            "ack_code");
    };
    for (int i = 0; i < kTries; ++i) {
        players.push_back(std::make_unique<SecondPlayer>(newcomers, HString::format("new-%d", i)));
    }
    if (create(*players.back(), HString::format("wARDEN %d", 10001 + accounts / 2)) != kNameTaken) {
        throw std::runtime_error("a name of the store was given again");
    }
    figures.createHero = timed([&](int i) {
        if (create(*players[kTries + i], HString::format("Newcomer %d", i)) != 0) {
            throw std::runtime_error("no hero for a newcomer");
        }
    });

    figures.ranking = timed(
        [&](int) {
            if (veteran.send("PvpRanking")["ranking"].size() < static_cast<unsigned>(accounts)) {
                throw std::runtime_error("the rankings lack players");
            }
        },
        true);
    figures.search = timed(
        [&](int) {
            veteran.send("SearchFriend", JsonUtil::object({{"keyword", "warden 1"}}));
        },
        true);
    return figures;
}

/// A store of 500 accounts and one of 2,000. The rankings and the friend search grow no faster than
/// the accounts, and a login or a new hero stays quick.
void many_accounts(benchmark::State& state) {
    for (auto _ : state) {
        const Figures few = measure(500);
        const Figures many = measure(2000);
        state.counters["login_500_s"] = few.login;
        state.counters["login_2000_s"] = many.login;
        state.counters["create_hero_500_s"] = few.createHero;
        state.counters["create_hero_2000_s"] = many.createHero;
        state.counters["ranking_500_s"] = few.ranking;
        state.counters["ranking_2000_s"] = many.ranking;
        state.counters["search_500_s"] = few.search;
        state.counters["search_2000_s"] = many.search;
        state.counters["ranking_growth"] = many.ranking / few.ranking;
        state.counters["search_growth"] = many.search / few.search;
    }
    requireAtMost(state, "ranking_growth", 4);
    requireAtMost(state, "search_growth", 4);
    requireAtMost(state, "login_2000_s", 0.3);
    requireAtMost(state, "create_hero_2000_s", 0.3);
}
BENCHMARK(many_accounts)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vh::test

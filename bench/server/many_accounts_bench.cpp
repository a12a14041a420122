#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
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
constexpr int kDeleted = 24;
constexpr int kTries = 9;

/// A folder whose store holds that many accounts with heroes, written straight into it.
bool fill(const std::string& data, int accounts) {
    const std::string command =
        HString::format("%s %s/bench/server/fill_store.py %s %s %d", pythonPath().c_str(),
                        sourceDir().c_str(), packageDir().c_str(), data.c_str(), accounts);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("no store: " + command);
    for (const auto& left : std::filesystem::directory_iterator(data)) {
        if (left.path().filename() != "accounts.db") {
            throw std::runtime_error("the filling left " + left.path().string());
        }
    }
    return true;
}

/// The seconds that `step` takes, the middle of a few tries.
template <typename Step>
double timed(Step step) {
    std::vector<double> seconds;
    for (int i = 0; i < kTries; ++i) {
        const auto began = Clock::now();
        step(i);
        seconds.push_back(std::chrono::duration<double>(Clock::now() - began).count());
    }
    std::ranges::sort(seconds);
    return seconds[kTries / 2];
}

/// A store of that many accounts, with the two servers that share it as `./run` and
/// `./run --account veteran` do, and a veteran to ask.
struct Store {
    explicit Store(int accounts) : accounts(accounts) {}

    int accounts;
    TempDir data;
    bool filled = fill(data.path(), accounts);  // Before the servers open it.
    LocalGameServer veterans{{.account = "veteran", .data = data.path()}};
    LocalGameServer newcomers{{.account = "new", .data = data.path()}};
    std::vector<std::unique_ptr<SecondPlayer>> players;

    /// A veteran's login, which joins the league of the store's first players while it has room.
    double login() {
        return timed([&](int i) {
            players.push_back(
                std::make_unique<SecondPlayer>(veterans, HString::format("veteran-%d", i)));
        });
    }

    /// A new player's hero, whose reply is the whole account. The names of the store's own heroes
    /// are taken, in any case of letters.
    double createHero() {
        std::vector<std::unique_ptr<SecondPlayer>> newcomer;
        for (int i = 0; i <= kTries; ++i) {
            newcomer.push_back(
                std::make_unique<SecondPlayer>(newcomers, HString::format("new-%d", i)));
        }
        if (create(*newcomer.back(), HString::format("wARDEN %d", 10001 + accounts / 2)) !=
            kNameTaken) {
            throw std::runtime_error("a name of the store was given again");
        }
        return timed([&](int i) {
            if (create(*newcomer[i], HString::format("Newcomer %d", i)) != 0) {
                throw std::runtime_error("no hero for a newcomer");
            }
        });
    }

    /// A veteran's "AccountDelete", which takes him out of whatever the others keep of him, under
    /// the store's write lock. Each try's veteran logs in first, untimed.
    double deleteAccount() {
        std::vector<std::unique_ptr<SecondPlayer>> leaving;
        for (int i = 0; i < kTries; ++i) {
            leaving.push_back(
                std::make_unique<SecondPlayer>(veterans, HString::format("leaving-%d", i)));
        }
        return timed([&](int i) {
            const Json::Value reply = leaving[i]->trySend(
                "AccountDelete", JsonUtil::object({{"commit_time", "2026-01-07 10:00:00"}}));
            if (JsonUtil::getInt(reply, "ack_code") != kDeleted) {
                throw std::runtime_error("no account deleted: " + JsonUtil::toFastString(reply));
            }
        });
    }

    void rankings() {
        if (players.front()->send("PvpRanking")["ranking"].size() <
            static_cast<unsigned>(accounts)) {
            throw std::runtime_error("the rankings lack players");
        }
    }

    void search() {
        players.front()->send("SearchFriend", JsonUtil::object({{"keyword", "warden 1"}}));
    }

    static int create(SecondPlayer& player, const std::string& name) {
        return JsonUtil::getInt(
            player.trySend("CreateHero", JsonUtil::object({{"create_hero_id", 2}, {"name", name}})),
            "ack_code");
    }
};

/// The least time of `step` on each store, taken in turns, so that a busy moment of the machine
/// weighs on both alike.
std::pair<double, double> inTurns(Store& few, Store& many, void (Store::*step)()) {
    double least[2] = {1e9, 1e9};
    for (int i = 0; i < kTries; ++i) {
        for (Store* store : {&few, &many}) {
            const auto began = Clock::now();
            (store->*step)();
            double& figure = least[store == &many];
            figure = std::min(figure, std::chrono::duration<double>(Clock::now() - began).count());
        }
    }
    return {least[0], least[1]};
}

/// A store of 500 accounts and one of 2,000. The rankings, the friend search and leaving grow no
/// faster than the accounts, and a login or a new hero stays quick.
void many_accounts(benchmark::State& state) {
    for (auto _ : state) {
        Store few(500), many(2000);
        for (Store* store : {&few, &many}) {
            const std::string size = std::to_string(store->accounts);
            state.counters["login_" + size + "_s"] = store->login();
            state.counters["create_hero_" + size + "_s"] = store->createHero();
            state.counters["delete_" + size + "_s"] = store->deleteAccount();
        }
        const auto [ranking500, ranking2000] = inTurns(few, many, &Store::rankings);
        const auto [search500, search2000] = inTurns(few, many, &Store::search);
        state.counters["ranking_500_s"] = ranking500;
        state.counters["ranking_2000_s"] = ranking2000;
        state.counters["search_500_s"] = search500;
        state.counters["search_2000_s"] = search2000;
        state.counters["ranking_growth"] = ranking2000 / ranking500;
        state.counters["search_growth"] = search2000 / search500;
        state.counters["delete_growth"] =
            state.counters["delete_2000_s"] / state.counters["delete_500_s"];
    }
    requireAtMost(state, "ranking_growth", 4);
    requireAtMost(state, "search_growth", 4);
    requireAtMost(state, "delete_growth", 4);
    requireAtMost(state, "delete_2000_s", 0.3);
    requireAtMost(state, "login_2000_s", 0.3);
    requireAtMost(state, "create_hero_2000_s", 0.3);
}
BENCHMARK(many_accounts)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vh::test

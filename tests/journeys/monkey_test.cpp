#include <gtest/gtest.h>

#include <iostream>
#include <optional>

#include "app/developer/test_scene.h"
#include "app/native_entries.h"
#include "game/camp/camp_stage.h"
#include "game/fight/map_fights.h"
#include "game/map/model/map_helper.h"
#include "journeys/random_player.h"
#include "support/local_server.h"
#include "support/new_player.h"
#include "support/second_player.h"

// The monkey of random_player.h, let loose in the camp, on the map and in a fight, with a neighbour
// who talks, asks and raids meanwhile, as a new player from the first launch and from the choice of
// a hero, as the veteran whose league is at war from the launch, and on the developer's screen.
//
// To play a seed again, or longer: VH_MONKEY_SEED=7 VH_MONKEY_EVENTS=20000 journeys_tests
// --gtest_filter='*Monkey*Camp'

namespace vh::test {
namespace {

enum class Start { Camp, Map, Fight, NewPlayer, HeroCreation, AtWar, Developer };

std::string nameOf(Start start) {
    switch (start) {
        case Start::Camp: return "Camp";
        case Start::Map: return "Map";
        case Start::Fight: return "Fight";
        case Start::NewPlayer: return "NewPlayer";
        case Start::HeroCreation: return "HeroCreation";
        case Start::AtWar: return "AtWar";
        case Start::Developer: return "Developer";
    }
    return "?";
}

void PrintTo(Start start, std::ostream* out) {
    *out << nameOf(start);
}

void startIn(GameDriver& game, Start start) {
    switch (start) {
        case Start::Camp:
            logIn(game);
            enterCamp(game);
            break;
        case Start::Map:
            visitMap(game, 10);
            awaitMap(game);
            break;
        case Start::Fight:
            visitMap(game, 10);
            MapHelper::switch2FightAt(entity(MapItemType::creep).getID(), {});
            awaitPreparation(game);
            break;
        case Start::NewPlayer: launchAsNewPlayer(game); break;
        case Start::HeroCreation:
            launchAsNewPlayer(game);
            skipTutorial(game);
            break;
        case Start::AtWar:
            // Through the login screens, into his camp, whose war button leads to the war's map.
            game.startServer("at_war");
            game.launch();
            waitForScene(game, SceneType::Camp);
            break;
        case Start::Developer:
            // Its test servers lead to the local one, and its offline battle needs none.
            game.startServer("veteran");
            native::startOnDeveloperScreen();
            game.launch();
            game.waitFor<TestLayer>();
            break;
    }
}

bool isNewPlayer(Start start) {
    return start == Start::NewPlayer || start == Start::HeroCreation;
}

class Monkey : public testing::TestWithParam<Start> {};

TEST_P(Monkey, LeavesTheGamePlayable) {
    const Start start = GetParam();
    const unsigned seed = fromEnvironment("VH_MONKEY_SEED", 1 + static_cast<int>(start));
    const int events = fromEnvironment("VH_MONKEY_EVENTS", 150);
    std::cerr << "Monkey: seed " << seed << ", " << events << " events from the " << nameOf(start)
              << std::endl;
    SCOPED_TRACE("VH_MONKEY_SEED=" + std::to_string(seed));

    GameDriver game;
    startIn(game, start);
    std::optional<SecondPlayer> neighbour;
    // Nobody is signed in on the developer's screen, whom the neighbour could meet.
    if (!isNewPlayer(start) && start != Start::Developer) {
        neighbour.emplace(game.server(), "second-veteran");
        neighbour->connect();
    }
    playMonkey(game, seed, events, isNewPlayer(start), neighbour ? &*neighbour : nullptr,
               start == Start::Developer);
}

INSTANTIATE_TEST_SUITE_P(Journey, Monkey,
                         testing::Values(Start::Camp, Start::Map, Start::Fight, Start::NewPlayer,
                                         Start::HeroCreation, Start::AtWar, Start::Developer),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace vh::test

#include <gmock/gmock.h>

#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <typeinfo>

#include "core/scene/scene_manager.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"
#include "game/camp/camp_stage.h"
#include "game/fight/map_fights.h"
#include "game/map/model/map_helper.h"
#include "support/local_server.h"
#include "ui/dialogs/modal_layer.h"

// Random taps, drags, back keys and trips to the background, from the camp, the map and a fight.
// A crash, a leak, a logged error, an unknown request or a screen that nothing leaves fails it.
//
// To play a seed again, or longer: VH_MONKEY_SEED=7 VH_MONKEY_EVENTS=20000 journeys_tests
// --gtest_filter='*Monkey*Camp'

namespace vh::test {
namespace {

using engine::Vec2;

/// How many events one screen other than the bare camp or map may outlast. Some thirty of them are
/// back keys.
constexpr int kDeadEndEvents = 240;

/// How many events the monkey may spend away from the bare camp or map. Screens that lead only to
/// each other, such as a fight that no way leaves but its own dialogs, are a dead end as well.
constexpr int kStrayEvents = 3 * kDeadEndEvents;

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

enum class Start { Camp, Map, Fight };

std::string nameOf(Start start) {
    switch (start) {
        case Start::Camp: return "Camp";
        case Start::Map: return "Map";
        case Start::Fight: return "Fight";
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
    }
}

/// What the player looks at: the scene and the topmost dialog.
std::string screenOf(const GameDriver& game) {
    std::string screen =
        std::to_string(static_cast<int>(SceneManager::sharedManager()->getCurrentSceneType()));
    if (const ModalLayer* dialog = game.find<ModalLayer>()) screen += typeid(*dialog).name();
    return screen;
}

bool isHome(const std::string& screen) {
    return screen == std::to_string(static_cast<int>(SceneType::Camp)) ||
           screen == std::to_string(static_cast<int>(SceneType::Map));
}

class RandomPlayer {
public:
    RandomPlayer(GameDriver& game, unsigned seed) : game_(game), random_(seed) {}

    /// One event, and a line in the record of the last ones.
    void play() {
        const engine::Size window = engine::Director::get().getVisibleSize();
        const auto point = [&] {
            return Vec2(between(0, window.width - 1), between(0, window.height - 1));
        };
        const int kind = std::uniform_int_distribution(0, 99)(random_);
        std::ostringstream line;
        if (kind < 55) {
            const Vec2 at = point();
            line << "tap " << at.x << "," << at.y;
            game_.tap(at);
        } else if (kind < 72) {
            const Vec2 from = point();
            const Vec2 to = point();
            const float seconds = between(0.05f, 0.6f);
            line << "drag " << from.x << "," << from.y << " to " << to.x << "," << to.y;
            game_.drag(from, to, seconds);
        } else if (kind < 85) {
            line << "back";
            game_.backKey();
        } else if (kind < 88) {
            // Now and then long enough for the game to log in again.
            const float seconds = kind == 87 ? between(300, 900) : between(1, 60);
            line << "background " << seconds << " s";
            game_.leaveFor(seconds);
        } else {
            const float seconds = between(0.1f, 3);
            line << "wait " << seconds << " s";
            game_.wait(seconds);
        }
        remember(line.str());
        watchForDeadEnds();
    }

    /// The scenes and dialogs that the monkey has seen.
    const std::set<std::string>& screens() const { return screens_; }

    std::string record() const {
        std::string lines;
        for (const std::string& line : last_) lines += "  " + line + "\n";
        return lines;
    }

private:
    float between(float low, float high) {
        return std::uniform_real_distribution(low, high)(random_);
    }

    void remember(std::string line) {
        last_.push_back(std::to_string(++events_) + ": " + std::move(line) + " -> " +
                        screenOf(game_));
        if (last_.size() > 24) last_.pop_front();
    }

    void watchForDeadEnds() {
        const std::string screen = screenOf(game_);
        screens_.insert(screen);
        if (isHome(screen)) home_ = events_;
        if (screen != screen_ || isHome(screen)) {
            screen_ = screen;
            since_ = events_;
        } else if (events_ - since_ > kDeadEndEvents) {
            throw std::runtime_error("No input has left the screen " + screen + " in " +
                                     std::to_string(events_ - since_) + " events.");
        }
        if (events_ - home_ > kStrayEvents) {
            throw std::runtime_error("No way back to the camp or the map in " +
                                     std::to_string(events_ - home_) + " events.");
        }
        if (engine::TouchDispatcher::get().isDispatchEvents()) touchable_ = events_;
        if (events_ - touchable_ > kDeadEndEvents) {
            throw std::runtime_error("Touches have been shut off for " +
                                     std::to_string(events_ - touchable_) + " events.");
        }
    }

    GameDriver& game_;
    std::mt19937 random_;
    std::deque<std::string> last_;
    std::set<std::string> screens_;
    int events_ = 0;
    std::string screen_;
    int since_ = 0;
    int home_ = 0;
    int touchable_ = 0;
};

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
    RandomPlayer monkey(game, seed);
    for (int event = 0; event < events; ++event) {
        try {
            monkey.play();
        } catch (const std::exception& error) {
            FAIL() << "seed " << seed << ": " << error.what() << "\nThe last events:\n"
                   << monkey.record();
        }
        // An unknown request or a crashed handler, at the event that caused it.
        for (const std::string& defect : game.server().takeDefects()) {
            ADD_FAILURE() << "local server: " << defect;
        }
        if (testing::Test::HasFailure()) {
            FAIL() << "seed " << seed << ", the last events:\n" << monkey.record();
        }
    }
    std::cerr << "Monkey: " << monkey.screens().size() << " screens seen:";
    for (const std::string& screen : monkey.screens()) std::cerr << " " << screen;
    std::cerr << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Journey, Monkey, testing::Values(Start::Camp, Start::Map, Start::Fight),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace vh::test

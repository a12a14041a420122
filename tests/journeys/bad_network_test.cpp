#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "game/fight/map_fights.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_units_data.h"
#include "support/local_server.h"
#include "ui/dialogs/my_message_box.h"

// The report of a won fight meets a bad network. Whatever happens to it, the player ends with the
// retry box or the login scene, and going on, the fight's gains arrive once, on both sides, and are
// there at the next login.

namespace vh::test {
namespace {

using Fault = LocalGameServer::Fault;

enum class Trouble { Late, Lost, BadGateway, Refused, Garbage, Unanswered, Restart, Both };

struct Case {
    const char* name;
    Trouble trouble;
    /// Whether the server ends up with the report. A refused or spoilt one sends the player back
    /// to the login, and a gateway's error says that the server is closed and quits the game.
    bool arrives = true;
};

/// The report is held on its way; this spoils it, or its reply, and lets it go.
void spoil(GameDriver& game, Trouble trouble) {
    switch (trouble) {
        case Trouble::Late: game.wait(30); break;
        case Trouble::Lost: game.network().failNext(); break;
        case Trouble::BadGateway: game.network().failNext(502); break;
        case Trouble::Refused: game.server().spoilNextReply(Fault::Negative); break;
        case Trouble::Garbage: game.server().spoilNextReply(Fault::Garbage); break;
        case Trouble::Unanswered: game.server().spoilNextReply(Fault::Dropped); break;
        case Trouble::Restart: game.server().restart(); break;
        case Trouble::Both:
            // The server applies the report, goes down without a word, and comes back.
            game.server().spoilNextReply(Fault::Dropped);
            game.network().setHeld(false);
            game.runFrames(2);
            game.server().restart();
            break;
    }
    game.network().setHeld(false);
}

bool isInLogin() {
    const SceneType scene = SceneManager::sharedManager()->getCurrentSceneType();
    return scene == SceneType::Login || scene == SceneType::LoginLoad;
}

/// Says yes to every box that offers to try again and closes the others, until the result shows,
/// the camp after a login, or the game quits.
void goOn(GameDriver& game, std::vector<std::string>& seen) {
    for (int step = 0; step < 240; ++step) {
        if (game.java().count("exit") > 0) {
            seen.push_back("quit");
            return;
        }
        const SceneType scene = SceneManager::sharedManager()->getCurrentSceneType();
        auto* result = game.find<WarResultDialog>();
        if (auto* box = game.find<MessageBoxBase>();
            box && box->getState() == MyWidgetLayer::State::Normal) {
            const std::vector<std::string> texts = game.texts(box);
            seen.push_back(texts.size() > 1 ? texts[1] : "a box");
            engine::Node* ok = box->getButtonOk();
            engine::Node* close = box->getCloseBtn();
            if (ok && ok->isVisibleInTree()) {
                game.tap(ok);
            } else if (close && close->isVisibleInTree()) {
                game.tap(close);
            } else {
                game.backKey();
            }
        } else if (isInLogin() && (seen.empty() || seen.back() != "login")) {
            seen.push_back("login");
        } else if (scene == SceneType::Camp && !seen.empty() && seen.back() == "login") {
            return;
        } else if (result && result->getState() == MyWidgetLayer::State::Normal) {
            return;
        }
        game.wait(0.5f);
    }
    throw std::runtime_error("the fight's report never got through: " +
                             testing::PrintToString(seen));
}

void PrintTo(const Case& given, std::ostream* out) {
    *out << given.name;
}

class BadNetwork : public testing::TestWithParam<Case> {};

TEST_P(BadNetwork, TheGainsOfAFightArriveOnce) {
    GameDriver game;
    visitMap(game, 10);
    const int playerId = player().getPlayerId();
    const int coins = game.server().account(playerId)["player_info"]["money"].asInt();

    const int creep = entity(MapItemType::creep).getID();
    MapHelper::switch2FightAt(creep, {});
    FightController& fight = awaitPreparation(game);
    startBattle(game, fight);
    game.network().setHeld(true);
    breakWall(game, fight.getEnemyArmy());
    // One request is in flight at a time: the ones before the report go through.
    const auto reportIsHeld = [&game] {
        if (game.network().count("MapBattleResult") > 0) return true;
        game.network().setHeld(false);
        game.network().answerPending();
        game.network().setHeld(true);
        return false;
    };
    game.waitUntil(reportIsHeld, "the report", 60);

    std::vector<std::string> seen;
    const Trouble trouble = GetParam().trouble;
    spoil(game, trouble);
    goOn(game, seen);
    settleRequests(game);

    SCOPED_TRACE("the player saw " + testing::PrintToString(seen));
    // A late reply, and a server that restarts before the report reaches it, need no word.
    if (trouble != Trouble::Late && trouble != Trouble::Restart) {
        EXPECT_FALSE(seen.empty()) << "the trouble passed unnoticed";
    }
    const bool arrived = GetParam().arrives;
    const int gain =
        arrived ? game.network().last("MapBattleResult").reply["bonus_money"].asInt() : 0;
    EXPECT_TRUE(!arrived || gain > 0);
    EXPECT_EQ(game.server().account(playerId)["player_info"]["money"], coins + gain);
    if (seen.empty() || seen.back() != "quit") {
        EXPECT_EQ(player().getCoin(), coins + gain);
    }

    logInAgain(game);
    EXPECT_EQ(player().getCoin(), coins + gain);
    EXPECT_EQ(MapData::instance().getUnitsData()->isDefeated(creep), arrived);
}

INSTANTIATE_TEST_SUITE_P(Journey, BadNetwork,
                         testing::Values(Case{"Late", Trouble::Late}, Case{"Lost", Trouble::Lost},
                                         Case{"BadGateway", Trouble::BadGateway, false},
                                         Case{"Refused", Trouble::Refused, false},
                                         Case{"Garbage", Trouble::Garbage, false},
                                         Case{"Unanswered", Trouble::Unanswered},
                                         Case{"Restart", Trouble::Restart},
                                         Case{"UnansweredThenRestart", Trouble::Both}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vh::test

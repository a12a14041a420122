#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "core/scene/scene_manager.h"
#include "game/camp/camp_stage.h"
#include "support/game_driver.h"
#include "support/local_server.h"
#include "support/player_login.h"
#include "ui/dialogs/message_box_base.h"

// What a bad network does to one request of the game, and how a player gets past it.

namespace vh::test {

enum class Trouble { None, Late, Lost, BadGateway, Refused, Garbage, Unanswered, Restart, Both };

/// A trouble, and how the player meets it.
struct TroubleCase {
    const char* name;
    Trouble trouble;
    /// The player says no to trying again, and logs in anew.
    bool givesUp = false;
    /// The answer takes so long that the wait overlay gives up first, and the game logs in anew.
    bool outwaitsTheOverlay = false;
};

inline void PrintTo(const TroubleCase& given, std::ostream* out) {
    *out << given.name;
}

inline std::string caseName(const testing::TestParamInfo<TroubleCase>& info) {
    return info.param.name;
}

/// Every trouble, and giving up after the two that offer to try again.
inline const auto kEveryTrouble = testing::Values(
    TroubleCase{"Late", Trouble::Late}, TroubleCase{"Lost", Trouble::Lost},
    TroubleCase{"BadGateway", Trouble::BadGateway}, TroubleCase{"Refused", Trouble::Refused},
    TroubleCase{"Garbage", Trouble::Garbage}, TroubleCase{"Unanswered", Trouble::Unanswered},
    TroubleCase{"Restart", Trouble::Restart}, TroubleCase{"UnansweredThenRestart", Trouble::Both},
    TroubleCase{"LostAndGivenUp", Trouble::Lost, true},
    TroubleCase{"UnansweredAndGivenUp", Trouble::Unanswered, true});

/// Whether the server keeps a request that met this trouble. A refused or spoilt one sends the
/// player back to the login, and a gateway's error says that the server is closed and quits.
inline bool arrives(Trouble trouble) {
    return trouble != Trouble::BadGateway && trouble != Trouble::Refused &&
           trouble != Trouble::Garbage;
}

/// Whether the server kept a request that met this trouble. A lost one reaches it though the player
/// gave up or the game logged in anew: it goes ahead of the next login.
inline bool isKept(const TroubleCase& given) {
    return arrives(given.trouble);
}

/// A late reply, and a server that restarts before the request reaches it, need no word; the
/// player hears of any other trouble. A request that the server kept gets through when the player
/// tries again, with no new login.
inline void expectNoticed(Trouble trouble, const std::vector<std::string>& seen,
                          bool givingUp = false) {
    if (trouble != Trouble::None && trouble != Trouble::Late && trouble != Trouble::Restart) {
        EXPECT_FALSE(seen.empty()) << "the trouble passed unnoticed";
    }
    if (arrives(trouble) && !givingUp) {
        EXPECT_THAT(seen, testing::Not(testing::Contains("login"))) << "trying again failed";
    }
}

inline void expectNoticed(const TroubleCase& given, const std::vector<std::string>& seen) {
    expectNoticed(given.trouble, seen, given.givesUp || given.outwaitsTheOverlay);
}

/// Lets the requests before the first of that name after the `earlier` ones through, and holds
/// that one. The network must be held since before the request could leave.
inline void holdAt(GameDriver& game, const std::string& name, int earlier = 0, float seconds = 60) {
    game.waitUntil(
        [&] {
            if (game.network().count(name) > earlier) return true;
            game.network().setHeld(false);
            game.network().answerPending();
            game.network().setHeld(true);
            return false;
        },
        name, seconds);
}

inline bool isInLogin() {
    const SceneType scene = SceneManager::sharedManager()->getCurrentSceneType();
    return scene == SceneType::Login || scene == SceneType::LoginLoad;
}

/// The request is held on its way for longer than the wait overlay waits for its answer: the game
/// gives up, and logs in anew, before the request goes on.
inline void outwaitTheOverlay(GameDriver& game) {
    game.waitUntil([] { return isInLogin(); }, "the overlay to give up", 60);
}

/// The request is held on its way; this spoils it, or its reply, and lets it go.
inline void spoil(GameDriver& game, Trouble trouble) {
    using Fault = LocalGameServer::Fault;
    switch (trouble) {
        case Trouble::None: break;
        case Trouble::Late: game.wait(30); break;
        case Trouble::Lost: game.network().failNext(); break;
        case Trouble::BadGateway: game.network().failNext(502); break;
        case Trouble::Refused: game.server().spoilNextReply(Fault::Negative); break;
        case Trouble::Garbage: game.server().spoilNextReply(Fault::Garbage); break;
        case Trouble::Unanswered: game.server().spoilNextReply(Fault::Dropped); break;
        case Trouble::Restart: game.server().restart(); break;
        case Trouble::Both:
            // The server applies the request, goes down without a word, and comes back.
            game.server().spoilNextReply(Fault::Dropped);
            game.network().setHeld(false);
            game.runFrames(2);
            game.server().restart();
            break;
    }
    game.network().setHeld(false);
}

inline bool isInCamp() {
    return SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Camp;
}

/// Says yes to every box that offers to try again, or no with `givingUp`, and closes the others,
/// until `isDone` holds twice in a row, the camp shows after a login, or the game quits. `seen`
/// gets the boxes' texts, "login" and "quit".
inline void goOn(GameDriver& game, std::vector<std::string>& seen,
                 const std::function<bool()>& isDone, bool givingUp = false) {
    bool doneBefore = false;
    for (int step = 0; step < 240; ++step) {
        if (game.java().count("exit") > 0) {
            seen.push_back("quit");
            return;
        }
        const SceneType scene = SceneManager::sharedManager()->getCurrentSceneType();
        auto* box = game.find<MessageBoxBase>();
        if (box && box->getState() == MyWidgetLayer::State::Normal) {
            const std::vector<std::string> texts = game.texts(box);
            seen.push_back(texts.size() > 1 ? texts[1] : "a box");
            engine::Node* ok = box->getButtonOk();
            engine::Node* close = box->getCloseBtn();
            if (ok && ok->isVisibleInTree() && !givingUp) {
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
        } else if (!box && isDone()) {
            if (std::exchange(doneBefore, true)) return;
        } else {
            doneBefore = false;
        }
        game.wait(0.5f);
    }
    throw std::runtime_error("the request never got through: " + testing::PrintToString(seen));
}

/// The request is on its way, and the network has been held since before it could leave: it meets
/// the trouble, and the player goes on until `isDone` holds, as `goOn` does. Returns what the
/// player saw, once every request has been answered.
inline std::vector<std::string> meet(GameDriver& game, const std::string& name, Trouble trouble,
                                     const std::function<bool()>& isDone, bool givingUp = false,
                                     int earlier = 0) {
    holdAt(game, name, earlier);
    std::vector<std::string> seen;
    spoil(game, trouble);
    goOn(game, seen, isDone, givingUp);
    settleRequests(game);
    return seen;
}

/// The camp of a player who has logged in, once the requests that it sends at first are answered.
inline void settleInCamp(GameDriver& game) {
    enterCamp(game);
    game.wait(2);
    settleRequests(game);
}

/// Whether the player went on playing, rather than the game quitting.
inline bool playsOn(const std::vector<std::string>& seen) {
    return seen.empty() || seen.back() != "quit";
}

}  // namespace vh::test

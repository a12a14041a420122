#pragma once

#include <functional>
#include <string>

#include "support/game_driver.h"
#include "util/json_util.h"

namespace vh::test {

struct LoginOptions {
    /// "veteran", or "new": a player who has just created a hero.
    std::string account = "veteran";
    /// The race of a new player's hero: 0 undead, 1 orc, 2 elf.
    int heroId = 1;

    /// Whether a new player has the tutorial's lessons still to come. Most tests want the screens
    /// without them, as a veteran sees them.
    bool withLessons = false;

    /// JSON text, merged into the server's account first: `R"({"player_info": {"zeus": 3}})"`.
    std::string patch = {};

    /// Changes the login reply on its way to the model, unknown to the server.
    std::function<void(Json::Value& reply)> editReply = {};
};

/// Starts the real server and the game, loads the configuration and fills the player model, without
/// the login screens. It leaves an empty scene and no requests on record, and returns the reply.
Json::Value logIn(GameDriver& game, const LoginOptions& options = {});

/// Sends what waits in the commit queue, logs out, and logs in again: the model is then what the
/// server has stored. Another `device` has an account of its own; by default it is the game's.
Json::Value logInAgain(GameDriver& game, const std::string& device = {});

/// Sends what waits in the commit queue, and runs until every request has been answered.
void settleRequests(GameDriver& game);

/// Finishes the first `count` of today's tasks as the server counts them. The game learns it when
/// it next asks for them.
void finishDailyTasks(GameDriver& game, int count);

}  // namespace vh::test

#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "util/json_util.h"

namespace vh {
class PomeloClient;
}

namespace vh::test {

class LocalGameServer;

/// Another player of the same local server, on a device of his own: he logs in over HTTP with plain
/// bodies, passes the gate to the chat's connector with his token, and then talks and listens as
/// the game would. Calls block until they are answered, and throw when they are not.
class SecondPlayer {
public:
    SecondPlayer(LocalGameServer& server, const std::string& device);
    SecondPlayer(const SecondPlayer&) = delete;
    ~SecondPlayer();

    int playerId() const { return playerId_; }
    /// The login's reply.
    const Json::Value& login() const { return login_; }
    /// Whether his account has a hero yet: on a server of new players, a device has none.
    bool hasHero() const;

    /// A request of the game server with the player's token; its reply. A refusal throws.
    Json::Value send(const std::string& name, const Json::Value& members = Json::objectValue);
    /// The same, but a refusal is a reply like any other.
    Json::Value trySend(const std::string& name, const Json::Value& members = Json::objectValue);
    /// The same with the members as the text of a JSON object, which may hold what the game's own
    /// JSON cannot, such as a number of 400 digits.
    Json::Value trySendText(const std::string& name, const std::string& members);
    /// A round of PvP against that player's camp, as though a search had found it: "PVPResult"
    /// with the members of the result ("result", "star", "steal_money", "record"); its reply.
    Json::Value raid(int defenderId, const Json::Value& result);
    /// The same with the result as the text of a JSON object; a refusal is a reply like any other.
    Json::Value tryRaidText(int defenderId, const std::string& result);

    /// Through the gate to the connector.
    void connect();
    /// The same through another server of the same folder, as a second window of the game would.
    void connect(LocalGameServer& through);
    /// A request on the real-time link; its "data".
    Json::Value request(const std::string& route, const Json::Value& body);
    /// The same with the body as JSON text, which may hold what the game's own JSON cannot, over a
    /// connection of its own that enters with his token; the whole answer, whose "err" tells a
    /// refusal, or null if the server hung up or kicked him.
    Json::Value tryRequestText(const std::string& route, const std::string& body);
    /// A line of text in his league's chat.
    void say(const std::string& text);

    /// The bodies of the events of that route pushed to him so far.
    std::vector<Json::Value> pushed(const std::string& event) const;
    /// Whether a line of the league's or the world's chat with that text has reached him.
    bool heard(const std::string& text) const;

private:
    /// Where that server's gate says that the connector is: "host" and "port".
    Json::Value connectorAddress(LocalGameServer& through) const;
    void listen(const std::string& event);
    /// Leaves him in a run of PvP against that player, as a search would.
    void matchWith(int defenderId);

    LocalGameServer& server_;
    int httpPort_;
    int gatePort_;
    std::string device_;
    std::string token_;
    int playerId_ = 0;
    int leagueId_ = 0;
    Json::Value login_;
    std::unique_ptr<PomeloClient> client_;
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, Json::Value>> pushed_;
};

}  // namespace vh::test

#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/paths.h"
#include "util/json_util.h"

namespace vh::test {

struct ServerOptions {
    std::string account = "new";  ///< Or "veteran".

    /// A game's writable directory. The settings left there point the game at this server.
    std::string clientDirectory;

    /// Where the accounts are kept, from one server to the next. By default a new folder that goes
    /// with the server.
    std::string data;

    /// A further folder of feature modules.
    std::string extraFeatures;

    /// The server's log goes to a file that `log` reads, not to the test's standard error.
    bool keepLog = false;
};

/// The real local server on free ports, with no accounts yet, for as long as this object lives.
/// A request that it does not know, or a handler that crashes, fails the test.
class LocalGameServer {
public:
    /// A late or dropped request is applied all the same; the others are not.
    enum class Fault { Late, Dropped, BadGateway, Negative, Garbage, Null };

    explicit LocalGameServer(const ServerOptions& options = {});
    LocalGameServer(const LocalGameServer&) = delete;
    ~LocalGameServer();

    int httpPort() const { return httpPort_; }
    int gatePort() const { return gatePort_; }
    /// Where its accounts are kept, for another server to share as its `data`.
    const std::string& dataDirectory() const { return data_.path(); }
    /// The server's process, for what it takes of the machine.
    pid_t processId() const { return process_; }

    /// Each call spoils one reply, in order. A late one waits for `releaseLateReply`.
    void spoilNextReply(Fault fault);
    void releaseLateReply();

    /// Makes the server keep what arrives from now on, on both links, for the two calls below. It
    /// keeps nothing otherwise, and only the latest requests, by their size.
    void keepRequests();
    /// What arrived since the last call, each with "uuid", "encrypted", "kept" (the seconds that
    /// its header says failed transfers held it back, 0 without one) and "body".
    Json::Value takeRequests();
    /// What players who entered the chat's connector asked of it since the last call, each with
    /// "player_id", "route" and "body".
    Json::Value takeRealtimeRequests();

    /// What the real-time link refused since the last call, each with "player_id", "route", "code"
    /// (null where the answer's refusal had none), "reason" and "body": an answer with "err", or an
    /// entry that kicked the client.
    Json::Value takeRealtimeRefusals();

    /// The unknown requests and crashes so far, which then no longer fail the test.
    std::vector<std::string> takeDefects();

    /// All that the server has logged so far, if it was asked to `keepLog`.
    std::string log() const;

    Json::Value account(int playerId);
    /// Merges members into the stored account.
    void patchAccount(int playerId, const Json::Value& patch);
    /// A document that all players share ("leagues", "chat"), merged with the patch first.
    Json::Value world(const std::string& name, const Json::Value& patch = Json::objectValue);

    /// Stops the clock at that time since the epoch. What `advanceClock` adds comes on top.
    void setClock(int seconds);
    void advanceClock(int seconds);

    void push(int playerId, const std::string& event, const Json::Value& body);
    void dropRealtimeConnections();

    /// The answer to the next request on the real-time link, at the gate or at the connector, does
    /// not come, or comes as bytes of no protocol.
    enum class RealtimeFault { Dropped, Garbage };
    void spoilNextRealtimeAnswer(RealtimeFault fault);

    /// Stops the server and starts it again on the same HTTP and gate ports, with what it had
    /// stored. The connector's port may change, the gate's too if it `gateMoves`, and the faults
    /// not yet used are forgotten. It goes on keeping requests if it did.
    void restart(bool gateMoves = false);

private:
    void start(std::vector<std::string> commandLine);
    void readPorts();
    void stop();
    Json::Value command(const std::string& name, JsonUtil::Members arguments = {});
    Json::Value readLine();

    TempDir data_;
    std::string logFile_;
    std::vector<std::string> commandLine_;
    pid_t process_ = 0;
    int channel_ = -1;  ///< The server's standard input and output.
    int httpPort_ = 0;
    int gatePort_ = 0;
    bool keepsRequests_ = false;
};

}  // namespace vh::test

#pragma once

#include <json/value.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/http_client.h"

namespace vh::test {

class LocalGameServer;

/// One request to the game server, deciphered.
struct SentRequest {
    std::string name;  ///< Its "req_code".
    Json::Value body;
    /// The game's own mark of the request, which a retry sends again.
    std::string uuid;
    Json::Value reply;  ///< Null until it is answered, and when it failed.
};

/// While it lives, the real server's refusals of that request are welcome: those with that code, or
/// every negative one. If none came, the test fails. For a test that sends bad input on purpose.
/// A route of the real-time link ("chat.chatHandler.send") names what the game asks there.
class ExpectedRefusal {
public:
    explicit ExpectedRefusal(std::string request, std::optional<int> code = std::nullopt);
    ExpectedRefusal(const ExpectedRefusal&) = delete;
    ~ExpectedRefusal();

    int count() const { return count_; }

private:
    friend class TestNetwork;

    std::string request_;
    std::optional<int> code_;
    int count_ = 0;
};

/// Stands between the game and the network while it lives. It records each request to the game
/// server and answers it from a script or, failing that, from the real local server. A request that
/// neither knows fails the test. Nothing else leaves the machine.
///
/// The game takes a negative "ack_code" for a lost connection and logs in again, so a refusal from
/// the real server fails the test at once, with the request and the server's reason, unless an
/// `ExpectedRefusal` covers it. So does a refusal on the server's real-time link, an answer whose
/// "err" has a negative code or none, or an entry that it kicked, which the game meets without this
/// object between: the server keeps a record of them, read before each frame. Scripted replies
/// and faults ordered from the server are the test's own and pass.
class TestNetwork {
public:
    using Answer = std::function<Json::Value(const Json::Value& body)>;

    TestNetwork();
    TestNetwork(const TestNetwork&) = delete;
    ~TestNetwork();

    // Answers

    /// Answers every request of that name from now on. A missing "ack_code" becomes 0.
    void reply(const std::string& name, Json::Value reply = {});
    void replyWith(const std::string& name, Answer answer);
    /// Undoes `reply` and `replyWith`.
    void forgetReply(const std::string& name) { script_.erase(name); }
    /// Answers every request that the script does not name, ahead of the server; null stops it.
    void replyToOthers(Answer answer) { others_ = std::move(answer); }

    /// The next request fails with that HTTP status; 0 is no connection.
    void failNext(int status = 0) { failures_.push_back(status); }
    /// Undoes the `failNext` that no request has met yet.
    void stopFailing() { failures_.clear(); }

    /// While held, requests are recorded but stay in flight.
    void setHeld(bool held) { held_ = held; }

    /// Sends what the script does not answer to that server, whose clock then follows the device's.
    void forwardTo(LocalGameServer* server) { server_ = server; }

    /// Answers the requests in flight, and checks what the real-time link refused meanwhile. The
    /// driver does this before each frame.
    void answerPending();
    /// Fails the test on what the real server's real-time link refused since the last call, unless
    /// an `ExpectedRefusal` covers it.
    void checkRealtimeRefusals();

    // The record

    const std::vector<SentRequest>& requests() const { return requests_; }
    std::vector<SentRequest> requests(const std::string& name) const;
    std::vector<std::string> names() const;
    int count(const std::string& name) const { return static_cast<int>(requests(name).size()); }

    /// The latest of that name. Throws when there is none.
    SentRequest last(const std::string& name) const;
    /// Forgets the requests and the downloads on record.
    void forgetRequests();

    // Downloads

    /// A GET whose address contains `urlPart` gets these bytes; any other gets a 404.
    void serveDownload(const std::string& urlPart, std::string bytes);
    const std::vector<std::string>& downloads() const { return downloads_; }

private:
    struct Pending {
        engine::HttpRequestId id;
        engine::HttpRequest request;
        SentRequest sent;
        std::optional<size_t> recordIndex;
    };

    void take(engine::HttpRequestId id, const engine::HttpRequest& request);
    engine::HttpResponse download(const std::string& url);
    std::optional<engine::HttpResponse> answer(const Pending& pending);
    engine::HttpResponse askServer(engine::HttpRequest request);
    static void checkServerAnswer(const SentRequest& sent, const Json::Value& reply);
    /// Counts the refusal for an `ExpectedRefusal` that welcomes it, if one does.
    static bool isWelcome(const std::string& name, std::optional<int> code);

    std::map<std::string, Answer> script_;
    Answer others_;
    std::vector<int> failures_;
    bool held_ = false;
    LocalGameServer* server_ = nullptr;
    engine::HttpClient serverLink_;

    std::vector<Pending> pending_;
    std::vector<SentRequest> requests_;

    std::map<std::string, std::string> servedDownloads_;
    std::vector<std::string> downloads_;
};

}  // namespace vh::test

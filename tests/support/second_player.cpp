/*
 * Plays a client of the local server over two channels: one-shot HTTP posts for the game's
 * requests, and pomelo connections for the real-time link. The constructor logs in first, and the
 * token and ids from that reply go into what follows. The raid methods patch the account into a
 * run before they post its result. Pushed events come in through listeners and are stored under a
 * mutex that their readers take too. Requests on the lasting link wait on a future, while the
 * hand-made link reads its packages on the calling thread.
 */
#include "support/second_player.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <stdexcept>

#include "platform/realtime/jansson_value.h"
#include "platform/realtime/pomelo_client.h"
#include "platform/realtime/pomelo_protocol.h"
#include "support/local_server.h"
#include "support/tcp_peer.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kRequestPath = "/VarnhollowServer_PHP/Connection/userRequest.php";
// Bounds the wait for an answer on the PomeloClient link; the plain sockets have timeouts of their
// own.
constexpr auto kPatience = std::chrono::seconds(30);

/// One exchange over a connection of its own, which the server closes after its reply.
std::string post(int port, const std::string& uuid, const std::string& body) {
    const int link = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The limit holds for each receive, not for the whole reply: 30 silent seconds end the read
    // loop below, and what came until then is taken as the reply.
    const timeval patience{.tv_sec = 30};
    setsockopt(link, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, kHost, &address.sin_addr);
    if (connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(link);
        throw std::runtime_error("the second player cannot reach the server");
    }

    // The body is joined on outside the format, so its bytes follow the headers unchanged and
    // their number matches Content-Length. "Connection: close" matters too, since the read loop
    // knows the end of the reply only by the closing of the connection.
    const std::string request =
        HString::format(
            "POST %s HTTP/1.1\r\nHost: %s\r\ntimestamp: 0\r\nclient-ver: 1.0.0\r\nuuid: %s\r\n"
            "encrypted: 0\r\nContent-Length: %d\r\nConnection: close\r\n\r\n",
            kRequestPath, kHost, uuid, static_cast<int>(body.size())) +
        body;
    // Without MSG_NOSIGNAL, writing to a connection that the server has already closed would raise
    // SIGPIPE and end the test process.
    send(link, request.data(), request.size(), MSG_NOSIGNAL);

    std::string reply;
    char chunk[4096];
    for (ssize_t got; (got = recv(link, chunk, sizeof chunk, 0)) > 0;) reply.append(chunk, got);
    close(link);

    // The blank line ends the headers, so with the separator at 120 the body starts at 124. The
    // status line is not looked at: an HTTP error with a body is returned like any other reply.
    const size_t start = reply.find("\r\n\r\n");
    if (start == std::string::npos) throw std::runtime_error("the server's reply has no body");
    return reply.substr(start + 4);
}

Json::Value parsed(const std::string& text, const std::string& what) {
    std::optional<Json::Value> value = JsonUtil::parse(text);
    if (!value) throw std::runtime_error(what + " is no JSON: " + text);
    return *value;
}

/// Waits for a reply that arrives on the network thread.
Json::Value await(std::future<std::optional<std::string>>& answer, const std::string& what) {
    // get() alone would block without limit, so the bounded wait comes first. An answer that is
    // there but empty means that the client reported a failure.
    if (answer.wait_for(kPatience) != std::future_status::ready) {
        throw std::runtime_error(what + " had no answer");
    }
    const std::optional<std::string> text = answer.get();
    if (!text) throw std::runtime_error(what + " failed");
    return parsed(*text, what);
}

Json::Value ask(PomeloClient& client, const std::string& route, const std::string& body) {
    // The callback shares the promise, so a reply that comes after the wait has timed out and
    // thrown still finds it alive.
    auto reply = std::make_shared<std::promise<std::optional<std::string>>>();
    auto answer = reply->get_future();
    const JanssonValue sent = parseJansson(body);
    client.request(route, sent.get(), [reply](const json_t* got) {
        reply->set_value(got ? std::optional(janssonText(got)) : std::nullopt);
    });
    return await(answer, route);
}

Json::Value ask(PomeloClient& client, const std::string& route, const Json::Value& body) {
    return ask(client, route, JsonUtil::toFastString(body));
}

/// The next package that is not a heartbeat; nothing once the server hangs up or kicks.
std::optional<pomelo::Package> nextPackage(TcpClient& link, pomelo::PackageReader& reader) {
    for (;;) {
        // Buffered packages are handed out before the socket is read again, because one read may
        // bring several packages or only a part of one.
        while (std::optional<pomelo::Package> package = reader.next()) {
            if (package->type == pomelo::PackageType::Kick) return std::nullopt;
            if (package->type != pomelo::PackageType::Heartbeat) return package;
        }
        const std::string bytes = link.readSome();
        // An empty read also stands for an error or a timeout of the link, so a silent server ends
        // the wait as well.
        if (bytes.empty() || reader.broken()) return std::nullopt;
        reader.feed(bytes);
    }
}

/// The text of the answer to a request sent by hand, whatever the body holds.
std::optional<std::string> exchange(TcpClient& link, pomelo::PackageReader& reader, uint32_t id,
                                    const std::string& route, const std::string& body) {
    using pomelo::MessageKind;
    const std::optional<std::string> message =
        pomelo::encodeMessage({MessageKind::Request, id, route, body}, {});
    if (!message) throw std::runtime_error("a body too long for the real-time link");
    link.write(pomelo::encodePackage(pomelo::PackageType::Data, *message));

    // Pushes, answers to other ids and messages that cannot be decoded are skipped, so events that
    // arrive in between do not pass for the answer.
    while (const std::optional<pomelo::Package> package = nextPackage(link, reader)) {
        const std::optional<pomelo::Message> answer = pomelo::decodeMessage(package->body, {});
        if (answer && answer->kind == MessageKind::Response && answer->id == id) {
            return answer->json;
        }
    }
    return std::nullopt;
}

}  // namespace

SecondPlayer::SecondPlayer(LocalGameServer& server, const std::string& device)
    : server_(server), httpPort_(server.httpPort()), gatePort_(server.gatePort()), device_(device) {
    // token_ is still empty here, so trySendText leaves the credentials out of this one request.
    login_ = send("AccountLogin", JsonUtil::object({{"device_id", device}}));
    token_ = JsonUtil::getString(login_, "session_id");
    playerId_ = JsonUtil::getInt(login_, "player_id");
    leagueId_ = JsonUtil::getInt(JsonUtil::member(login_, "league"), "league_id");
    if (token_.empty()) throw std::runtime_error("the second player was not let in");
}

SecondPlayer::~SecondPlayer() {
    // This has to happen in the body, while every member still lives. mutex_ and pushed_ are
    // declared after client_ and so are destroyed before it, yet the listeners use both.
    if (client_) client_->destroy();
}

bool SecondPlayer::hasHero() const {
    // The default of -1 makes a missing hero_id count as no hero, while an id of 0 is a hero.
    return JsonUtil::getInt(JsonUtil::member(login_, "hero"), "hero_id", -1) >= 0;
}

Json::Value SecondPlayer::send(const std::string& name, const Json::Value& members) {
    Json::Value reply = trySend(name, members);
    // Only a negative code is a refusal; 0 and positive codes are returned to the caller.
    if (JsonUtil::getInt(reply, "ack_code") < 0) {
        throw std::runtime_error(name + " was refused: " + JsonUtil::toFastString(reply));
    }
    return reply;
}

Json::Value SecondPlayer::trySend(const std::string& name, const Json::Value& members) {
    // A null value would be written as "null", which has no braces and which trySendText rejects,
    // so it becomes an empty object.
    return trySendText(name, members.isNull() ? "{}" : JsonUtil::toFastString(members));
}

Json::Value SecondPlayer::trySendText(const std::string& name, const std::string& members) {
    // All players share the counter, so two requests of this process get different uuids even from
    // players on the same device name: "d-1", then "d-2".
    static std::atomic<int> serial = 0;
    Json::Value head = JsonUtil::object({{"req_code", name}});
    if (!token_.empty()) {
        head["auth_info"] = token_;
        head["player_id"] = playerId_;
    }

    // The members that every request has come last, so that they count whatever the text holds.
    std::string body = JsonUtil::toFastString(head);
    // The outermost braces bound the members, so nested objects stay whole and text around the
    // object is dropped.
    const size_t open = members.find('{'), close = members.rfind('}');
    if (open == std::string::npos || close == std::string::npos || close < open) {
        throw std::runtime_error("the members of " + name + " are no object: " + members);
    }
    const std::string inner = members.substr(open + 1, close - open - 1);
    // The members go in right after the opening brace: {"a":1} with a head of {"req_code":"X"}
    // gives {"a":1,"req_code":"X"}. Blank members are left out, because the added comma would then
    // follow the brace and break the JSON.
    if (inner.find_first_not_of(" \t\n") != std::string::npos) body.insert(1, inner + ",");

    const std::string uuid = HString::format("%s-%d", device_, ++serial);
    return parsed(post(httpPort_, uuid, body), name);
}

Json::Value SecondPlayer::raid(int defenderId, const Json::Value& result) {
    // The run has to be in the account before its result is posted, and both must name the same
    // defender.
    matchWith(defenderId);
    Json::Value round = result;
    // Set after the copy, so it replaces an enemy_id that the caller's result may hold.
    round["enemy_id"] = defenderId;
    return send("PVPResult", round);
}

Json::Value SecondPlayer::tryRaidText(int defenderId, const std::string& result) {
    matchWith(defenderId);
    // The text after the first brace is kept as it stands and never parsed here: {"star": 3}
    // against player 7 becomes {"enemy_id": 7, "star": 3}.
    return trySendText("PVPResult", HString::format(R"({"enemy_id": %d, %s)", defenderId,
                                                    result.substr(result.find('{') + 1)));
}

void SecondPlayer::matchWith(int defenderId) {
    Json::Value matched;
    matched["pvp"] = parsed(R"({"state": 1, "round": 0, "revenge": 0, "bonus_ratio": 0,
        "existing_money": 0, "existing_zeus": 0, "existing_soul": 0,
        "result": {"win_money": 280, "win_medal": 6, "lose_medal": 3}})",
                            "a run");
    // The fixed part is parsed from text, and the defender is filled in for each call.
    matched["pvp"]["enemy_id"] = defenderId;
    server_.patchAccount(playerId_, matched);
}

void SecondPlayer::connect() {
    connect(server_);
}

Json::Value SecondPlayer::connectorAddress(LocalGameServer& through) const {
    // This connection serves one question only and is closed before the address is used.
    PomeloClient gate;
    gate.connect(kHost, through.gatePort());
    const Json::Value where = ask(gate, "gate.gateHandler.getConnector", Json::objectValue)["data"];
    gate.destroy();
    return where;
}

void SecondPlayer::connect(LocalGameServer& through) {
    const Json::Value where = connectorAddress(through);
    client_ = std::make_unique<PomeloClient>();
    // The listeners are in place before the connection opens, so an event pushed right after the
    // entry is not missed. The token is sent last, and the method returns once the connector has
    // answered it.
    for (const char* event : {"chat.msg", "chat.alterHistory", "push.msg"}) listen(event);
    client_->connect(JsonUtil::getString(where, "host"), JsonUtil::getInt(where, "port"));
    ask(*client_, "connector.entryHandler.connect", JsonUtil::object({{"token", token_}}));
}

void SecondPlayer::listen(const std::string& event) {
    client_->addListener(event, [this, event](const json_t* message) {
        // Parsing happens before the lock is taken, which keeps the lock short. A body that is no
        // JSON is stored as null, so the event still counts in pushed().
        std::optional<Json::Value> body = JsonUtil::parse(janssonText(message));
        const std::lock_guard lock(mutex_);
        pushed_.emplace_back(event, body.value_or(Json::Value()));
    });
}

Json::Value SecondPlayer::request(const std::string& route, const Json::Value& body) {
    if (!client_) throw std::runtime_error("the second player is not connected");
    return ask(*client_, route, body)["data"];
}

Json::Value SecondPlayer::tryRequestText(const std::string& route, const std::string& body) {
    using pomelo::PackageType;
    TcpClient link(JsonUtil::getInt(connectorAddress(server_), "port"));
    pomelo::PackageReader reader;
    // The order is fixed by the protocol: handshake, the server's reply, the acknowledgement, and
    // only then data. PomeloClient does this by itself, but here it is done by hand so that the
    // body can be sent as raw text.
    link.write(pomelo::encodePackage(PackageType::Handshake, "{}"));
    if (!nextPackage(link, reader)) throw std::runtime_error("the connector took no handshake");
    link.write(pomelo::encodePackage(PackageType::HandshakeAck));
    const std::string entry = JsonUtil::toFastString(JsonUtil::object({{"token", token_}}));
    if (!exchange(link, reader, 1, "connector.entryHandler.connect", entry)) {
        throw std::runtime_error("the second player did not enter the connector");
    }

    // The entry used id 1, so id 2 tells this answer from that one.
    const std::optional<std::string> answer = exchange(link, reader, 2, route, body);
    return answer ? parsed(*answer, route) : Json::Value();
}

void SecondPlayer::say(const std::string& text) {
    // leagueId_ is read once, at login, so the line goes to the league that he was in then.
    request("chat.chatHandler.send",
            JsonUtil::object(
                {{"channelType", 3}, {"channelId", leagueId_}, {"msgType", 0}, {"content", text}}));
}

std::vector<Json::Value> SecondPlayer::pushed(const std::string& event) const {
    std::vector<Json::Value> bodies;
    // The bodies are copied under the lock, so the caller can go through them while further events
    // arrive.
    const std::lock_guard lock(mutex_);
    for (const auto& [name, body] : pushed_) {
        if (name == event) bodies.push_back(body);
    }
    return bodies;
}

bool SecondPlayer::heard(const std::string& text) const {
    // This looks at what has come so far and does not wait; a test that expects a line has to ask
    // repeatedly.
    for (const Json::Value& message : pushed("chat.msg")) {
        if (JsonUtil::getString(message, "content") == text) return true;
    }
    return false;
}

}  // namespace vh::test

/*
 * Intercepts the game's HTTP requests and answers them in place of the network. Downloads are
 * answered at once, while other requests are decoded, recorded and queued until answerPending goes
 * through them. The answer comes from the first source that applies: an ordered failure, a reply
 * scripted by name, the fallback for all others, or the local server. Refusals by the server, over
 * HTTP or the real-time link, are compared with a file-wide list of expected ones, and the rest
 * fail the test.
 */
#include "support/test_network.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "core/net/secrets.h"
#include "core/net/wire_format.h"
#include "support/local_server.h"
#include "util/hstring.h"
#include "util/json_util.h"
#include "util/log.h"
#include "util/time_util.h"

namespace vh::test {

using namespace engine;

namespace {

constexpr int kOk = 200;
constexpr int kNotFound = 404;

/// The reason that the local server gives for a refusal that a test ordered with
/// `LocalGameServer::spoilNextReply`.
constexpr std::string_view kRefusedOnOrder = "refused on order";

// Holds plain pointers: each object adds itself when it is made and has to take itself out before
// it goes.
std::vector<ExpectedRefusal*> expectedRefusals;
/// Whose server an `ExpectedRefusal` asks about the real-time link as it ends.
TestNetwork* activeNetwork = nullptr;

/// Requests and replies describe their bodies with the same header fields.
Json::Value decode(const std::string& headers, const std::string& body) {
    return JsonUtil::GetJsonFromString(decodeBody(getHead(headers), body).value_or(""));
}

// Joins the lines into one text, the form in which getHead reads the headers of replies as well.
std::string headerText(const HttpRequest& request) {
    std::string text;
    for (const std::string& line : request.headers) text += line + "\r\n";
    return text;
}

HttpResponse plainReply(const HttpRequest& request, Json::Value reply) {
    // A scripted reply counts as a success unless it brings a code of its own.
    if (!JsonUtil::has(reply, "ack_code")) reply["ack_code"] = 0;

    // The reply carries the uuid of its request, and "encrypted: 0" declares the body as plain
    // text.
    const std::string headers =
        HString::format("timestamp: %d\r\nencrypted: 0\r\nuuid: %s\r\n", getCurrentTimeInSec(),
                        getHead(headerText(request)).uuid);
    return {.succeeded = true,
            .status = kOk,
            .headers = headers,
            .body = JsonUtil::toFastString(reply)};
}

}  // namespace

ExpectedRefusal::ExpectedRefusal(std::string request, std::optional<int> code)
    : request_(std::move(request)), code_(code) {
    expectedRefusals.push_back(this);
}

ExpectedRefusal::~ExpectedRefusal() {
    // The game may have met the refusal on the real-time link since the last frame began.
    if (activeNetwork) activeNetwork->checkRealtimeRefusals();
    // Taken off the list only after the check above, so that a late refusal still counts for this
    // object before its count is judged.
    std::erase(expectedRefusals, this);
    if (count_ == 0) {
        ADD_FAILURE() << "The server refused no " << request_
                      << (code_ ? " with " + std::to_string(*code_) : std::string());
    }
}

TestNetwork::TestNetwork() {
    // A game that waits for its replies, as one that leaves the screen does, gets them as it
    // would over the network meanwhile.
    HttpClient::instance().setInterceptor(
        [this](HttpRequestId id, const HttpRequest& request) {
            take(id, request);
            return true;
        },
        [this] { answerPending(); });
    activeNetwork = this;
}

// The driver's server outlives its network.
TestNetwork::~TestNetwork() {
    checkRealtimeRefusals();
    // An ExpectedRefusal that outlives the network finds null here and skips its own check.
    activeNetwork = nullptr;
    HttpClient::instance().setInterceptor(nullptr);
}

void TestNetwork::reply(const std::string& name, Json::Value reply) {
    replyWith(name, [reply = std::move(reply)](const Json::Value&) { return reply; });
}

void TestNetwork::replyWith(const std::string& name, Answer answer) {
    script_[name] = std::move(answer);
}

void TestNetwork::answerPending() {
    checkRealtimeRefusals();
    // Refusals are checked even while replies are held back, since the real-time link does not
    // pass through this queue.
    if (held_) return;

    // The queue is emptied before the loop, because completing a request can lead the game to send
    // more. Those land in the fresh queue and wait for the next call.
    for (const Pending& pending : std::exchange(pending_, {})) {
        const auto response = answer(pending);
        // Nothing could answer this request. It has been logged, and it leaves the queue without
        // being completed.
        if (!response) continue;

        if (response->succeeded && pending.recordIndex) {
            requests_[*pending.recordIndex].reply = decode(response->headers, response->body);
        }
        HttpClient::instance().complete(pending.id, *response);
    }
}

std::vector<SentRequest> TestNetwork::requests(const std::string& name) const {
    std::vector<SentRequest> matching = requests_;
    std::erase_if(matching, [&](const SentRequest& request) { return request.name != name; });
    return matching;
}

std::vector<std::string> TestNetwork::names() const {
    std::vector<std::string> names;
    for (const SentRequest& request : requests_) names.push_back(request.name);
    return names;
}

SentRequest TestNetwork::last(const std::string& name) const {
    const auto matching = requests(name);
    if (matching.empty()) {
        throw std::runtime_error("No request " + name + " among " +
                                 JsonUtil::toFastString(JsonUtil::toJson(names())));
    }
    return matching.back();
}

void TestNetwork::forgetRequests() {
    requests_.clear();
    downloads_.clear();
    // These requests are still to be answered, but their indices point into the list just emptied.
    // Left in place, they would make a reply land past its end or in the record of a newer
    // request.
    for (Pending& pending : pending_) pending.recordIndex.reset();
}

void TestNetwork::serveDownload(const std::string& urlPart, std::string bytes) {
    servedDownloads_[urlPart] = std::move(bytes);
}

void TestNetwork::take(HttpRequestId id, const HttpRequest& request) {
    if (request.method == HttpMethod::Get) {
        // Downloads do not enter the queue, so holding replies back does not delay them, and they
        // are listed apart from the other requests.
        return HttpClient::instance().complete(id, download(request.url));
    }

    const std::string headers = headerText(request);
    const Json::Value body = decode(headers, request.body);
    const SentRequest sent{JsonUtil::getString(body, "req_code"), body, getHead(headers).uuid};
    // The size is taken before the record is added on the next line, so it is the index of that
    // record: with 3 requests recorded, the new one is number 3.
    pending_.push_back({id, request, sent, requests_.size()});
    requests_.push_back(sent);
}

HttpResponse TestNetwork::download(const std::string& url) {
    downloads_.push_back(url);
    // A key matches anywhere in the URL, and the first entry that matches wins.
    for (const auto& [urlPart, bytes] : servedDownloads_) {
        if (url.find(urlPart) != url.npos) return {.succeeded = true, .status = kOk, .body = bytes};
    }
    return {.status = kNotFound};
}

std::optional<HttpResponse> TestNetwork::answer(const Pending& pending) {
    // An ordered failure is used up by one request, whatever its name. With 500 and 503 in the
    // list, the next two requests get these in turn, and the third is answered as usual.
    if (!failures_.empty()) {
        const int status = failures_.front();
        failures_.erase(failures_.begin());
        return HttpResponse{.status = status};
    }

    if (const auto scripted = script_.find(pending.sent.name); scripted != script_.end()) {
        return plainReply(pending.request, scripted->second(pending.sent.body));
    }
    if (others_) return plainReply(pending.request, others_(pending.sent.body));
    if (server_) {
        HttpResponse response = askServer(pending.request);
        if (response.succeeded) {
            checkServerAnswer(pending.sent, decode(response.headers, response.body));
        }
        return response;
    }

    logError("unknown request %s: give it a reply, or use the local server",
             pending.sent.name.c_str());
    return std::nullopt;
}

// Virtual time stands still meanwhile, so a reply always takes one frame however busy the machine.
HttpResponse TestNetwork::askServer(HttpRequest request) {
    const size_t path = request.url.find('/', request.url.find("//") + 2);
    request.url.replace(0, path, "http://127.0.0.1:" + std::to_string(server_->httpPort()));
    // The server gets the game's time before each request, so both agree on it however far virtual
    // time is from the machine's.
    server_->setClock(getCurrentTimeInSec());

    HttpResponse response;
    // The callback writes to a local variable by reference, which holds because the transfer is
    // awaited and its response dispatched before this function returns.
    serverLink_.send(std::move(request), HttpClient::ResponseCallback::unbound(
                                             [&](const HttpResponse& got) { response = got; }));
    serverLink_.waitForTransfers();
    serverLink_.dispatchResponses();
    return response;
}

void TestNetwork::checkRealtimeRefusals() {
    if (!server_) return;

    const Json::Value refusals = server_->takeRealtimeRefusals();
    for (const Json::Value& refusal : JsonUtil::elements(refusals)) {
        const std::string route = JsonUtil::getString(refusal, "route");
        const Json::Value& code = refusal["code"];
        // As over HTTP, a code of 0 or more is an answer that the game reads, such as 38, "in no
        // league", to a member who has been put out.
        if (code.isInt() && code.asInt() >= 0) continue;
        // A code that is missing or no integer becomes nullopt, which matches only an expectation
        // without a code.
        if (isWelcome(route, code.isInt() ? std::optional(code.asInt()) : std::nullopt)) continue;

        ADD_FAILURE() << "The server's real-time link refused " << route << " of player "
                      << JsonUtil::getInt(refusal, "player_id") << " with "
                      << (code.isNull() ? std::string("no code") : JsonUtil::toFastString(code))
                      << ": \"" << JsonUtil::getString(refusal, "reason") << "\"\n"
                      << JsonUtil::getString(refusal, "body");
    }
}

bool TestNetwork::isWelcome(const std::string& name, std::optional<int> code) {
    // The first match in order of creation takes the refusal, and the others do not count it. An
    // expectation of -3 passes over a -5, while one without a code takes either.
    for (ExpectedRefusal* expected : expectedRefusals) {
        if (expected->request_ != name || (expected->code_ && expected->code_ != code)) continue;
        ++expected->count_;
        return true;
    }
    return false;
}

void TestNetwork::checkServerAnswer(const SentRequest& sent, const Json::Value& reply) {
    if (!reply.isObject()) return;
    const int code = JsonUtil::getInt(reply, "ack_code");
    const std::string reason = JsonUtil::getString(reply, "error");
    // isWelcome comes last because it counts a match: an accepted request or a refusal made on
    // order must not satisfy an expectation.
    if (code >= 0 || reason == kRefusedOnOrder || isWelcome(sent.name, code)) return;

    ADD_FAILURE() << "The server refused the game's " << sent.name << " with " << code << ": \""
                  << reason << "\"\n"
                  << JsonUtil::toStyledString(withoutSecrets(sent.body));
}

}  // namespace vh::test

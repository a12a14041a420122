#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/login_state.h"
#include "core/net/http_config.h"
#include "core/net/reply.h"
#include "engine/services/http_message.h"

namespace vh {

/// One request, ready to send. `Request` is the short way to make one.
struct HttpQuest {
    std::string tag;
    std::string body;
    ReplyCallback callback;
    LoginOfRequest login = LoginState::instance().getLogin();

    void init(std::string questTag, const Json::Value& json, ReplyCallback onReply = {});
};

/// What the request layer needs of the floors above it.
struct HttpHooks {
    /// Once this is false the player has logged out, and only the login's replies still matter.
    /// While unset, being logged in counts.
    std::function<bool()> hasHero;

    /// Asks whether to try again, once for each failed transfer. This box and the next stand over
    /// everything on the screen, the wait overlay and the boxes already open included, which would
    /// otherwise take their touches and the back key. The question stands until it is answered:
    /// a box that goes with its scene is put up again on the next, while `isAskingToRetry`.
    std::function<void(const std::string& title, const std::string& text,
                       Callback<void(bool retry)> onAnswer)>
        showRetryBox;

    std::function<void(const std::string& title, const std::string& text,
                       Callback<void()> onClosed)>
        showMessageBox;

    /// Queues the reports that a feature gathers by itself, outside the commit queue, so that the
    /// server has them before a request or report whose totals may count what they tell.
    std::function<void()> sendHeldReports;
};

/// The queue of all requests to the game server, one in flight at a time. Callers see only good
/// replies: a failed transfer offers a retry, and a refusal ends the login.
class HttpManager : public Trackable {
public:
    static constexpr const char* c2s_login_msg_tag1 = "c2s_GetUnixTimestamp";
    static constexpr const char* c2s_login_msg_tag2 = "c2s_loginServer";
    static constexpr const char* c2s_login_msg_tag3 = "c2s_createHero";
    static constexpr const char* c2s_login_msg_tag4 = "UpdateCountry";

    static HttpManager* sharedHttpManager();

    HttpHooks& hooks() { return hooks_; }

    /// Queues a request and returns its uuid, a fresh one if none is given. With `flush` the commit
    /// queue goes first, so that the server knows of every change the request may depend on. A
    /// request whose login has ended is dropped; one queued before its login ended still goes, but
    /// its reply reaches nobody.
    std::string onHttpRequest(HttpQuest quest, std::string uuid = {}, bool encrypted = true,
                              bool flush = true);

    bool isWaitMSG() const { return inFlight_ != 0; }

    /// From a failed transfer until the player answers the retry box: nothing goes meanwhile.
    bool isAskingToRetry() const { return asking_; }

    /// `HttpHooks::sendHeldReports`, for a body that carries the player's totals ("player_money"),
    /// itself or in one of its operations. `Request` and the commit queue ask before they queue.
    void sendHeldReportsBefore(const Json::Value& body);

    /// For an application that leaves the screen or ends, and draws no frame to send the rest:
    /// sends the commit queue, delivers the replies of the requests on their way and sends those
    /// queued behind them, for at most `seconds`. A failed transfer ends the wait, and while the
    /// retry box stands nothing goes.
    void finishRequests(float seconds);

    /// As a login ends: what it queued goes out ahead of the next login, to the address that it
    /// was meant for. A request whose retry box stood goes again at once; one that the player gave
    /// up on goes with the next request queued, the next login's first.
    void keepForNextLogin();

    /// Forgets every request, the one in flight too. A login that ends keeps them instead.
    void clearData();

    /// Ends the login and leaves `text` for the login scene to show. Just after the application
    /// became active the text is dropped, unless `keep` is set. What the login queued stays queued,
    /// for `keepForNextLogin`, but for a request that the server refused, which had its answer.
    void showErrorMsg(const std::string& text, bool keep = false);

    /// The reply with this uuid is delivered once, however often it is asked for. Registering the
    /// uuid again, for a new request, opens it for one more delivery.
    void setSecondMsgUUID(const std::string& uuid) { delivered_[uuid] = false; }

    /// Switches the delivery of a tag's replies. A screen that closes need not: its callbacks die
    /// with it.
    static void setReceiveTagetValid(const std::string& tag, bool valid);

    static std::string createUUID();

    /// The number of requests queued since `initOrder`.
    int getOrder() const { return order_; }
    void initOrder() { order_ = 0; }

private:
    struct HttpQuestPack {
        HttpQuest quest;
        std::string uuid;
        bool encrypted = true;
        /// The server clock when it was queued, and when it last went.
        double queuedAt = 0;
        double sentAt = 0;
        /// What its reply tells of the way.
        Delivery delivery;
        /// Fixed when its login ends; until then the configuration's address of the moment.
        std::optional<ServerAddr> server;
    };

    HttpManager();

    static engine::HttpRequest makeRequest(const HttpQuestPack& pack);

    void send();
    /// Whether the login that the request was built for still stands.
    static bool belongsToLogin(const HttpQuest& quest);
    void onHttpResponse(const engine::HttpResponse& response);
    bool isWanted(const HttpQuest& quest) const;
    void handleResponse(const HttpQuestPack& pack, const engine::HttpResponse& response);
    void deliver(const HttpQuest& quest, const std::string& uuid, const Reply& reply);

    void handleFailure(int status);
    void showServiceStop();
    void offerRetry();
    void messageRetryBoxCallback(bool retry);

    static inline std::map<std::string, bool> s_tagetValid;

    HttpHooks hooks_;
    std::deque<HttpQuestPack> queue_;  ///< The front is in flight, or waits for a retry.
    engine::HttpRequestId inFlight_ = 0;
    std::map<std::string, bool> delivered_;
    int order_ = 0;
    /// From a failed transfer until its request goes again: the server clock when that transfer
    /// went. Nothing queued reaches the server meanwhile: while the retry box stands, until the
    /// player's answer; once he gave up, until the next request is queued. Also from the sending
    /// of a request still on its way as the game left, until the game draws again.
    std::optional<double> keptSince_;
    /// The retry box stands, or is to be put up again, and waits for the player's answer.
    bool asking_ = false;
    /// From an ended login until the login scene that a transition puts off is built: nothing
    /// more is sent, and no answer is delivered.
    bool loginEnding_ = false;
    /// From a service stop until the next login: nothing more is sent.
    bool serviceStopped_ = false;
};

}  // namespace vh

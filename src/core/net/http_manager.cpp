#include "core/net/http_manager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "assets/strings/localized_string.h"
#include "core/app_config.h"
#include "core/login_state.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "core/net/http_config.h"
#include "core/net/secrets.h"
#include "core/net/wire_format.h"
#include "core/net_params.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/services/http_client.h"
#include "platform/java/android_helper.h"
#include "platform/java/java_bridge.h"
#include "util/log.h"

namespace vh {

using namespace engine;

namespace {

constexpr const char* kUrlPattern = "http://%s:%d/VarnhollowServer_PHP/Connection/userRequest.php";
constexpr int kBadGateway = 502;

}  // namespace

void HttpQuest::init(std::string questTag, const Json::Value& json, ReplyCallback onReply) {
    *this = {std::move(questTag), JsonUtil::toStyledString(json), std::move(onReply), login};
}

HttpManager* HttpManager::sharedHttpManager() {
    static HttpManager manager;
    return &manager;
}

HttpManager::HttpManager() {
    HttpClient::instance().setTimeoutForConnect(static_cast<float>(appConfig().heartBeatGap));
}

std::string HttpManager::onHttpRequest(HttpQuest quest, std::string uuid, bool encrypted,
                                       bool flush) {
    if (!belongsToLogin(quest)) {
        logInfo("%s is not sent: its login has ended", quest.tag.c_str());
        return uuid;
    }
    if (serviceStopped_) {
        logInfo("%s is not sent: the server is closed", quest.tag.c_str());
        return uuid;
    }
    if (flush) AsynchManager::Instance()->flush();
    if (uuid.empty()) uuid = createUUID();

    queue_.push_back({std::move(quest), uuid, encrypted, LoginState::instance().getServerTime()});
    ++order_;
    send();
    return uuid;
}

void HttpManager::sendHeldReportsBefore(const Json::Value& body) {
    const auto carriesTotals = [](const Json::Value& members) {
        return members.isObject() && members.isMember(NetParams::kPlayerMoney);
    };
    const Json::Value& operations = JsonUtil::elements(body, NetParams::kOperations);
    if (hooks_.sendHeldReports &&
        (carriesTotals(body) || std::any_of(operations.begin(), operations.end(), carriesTotals))) {
        hooks_.sendHeldReports();
    }
}

void HttpManager::finishRequests(float seconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<float>(seconds);

    // The camp's batch too; a hold on it stands, and it goes once the hold is lifted. What the
    // player gave up retrying goes now, if nothing goes before it.
    AsynchManager::Instance()->flush();
    send();
    HttpClient& client = HttpClient::instance();
    while (isWaitMSG()) {
        const float left = std::chrono::duration<float>(deadline - Clock::now()).count();
        // A request that no transfer carries will not be answered, however long one waits. What
        // waits behind the one on its way then goes only once the game draws again, and is held
        // back from that one's sending, as behind a transfer that failed.
        if (left <= 0 || !client.waitForResponse(left)) {
            if (!keptSince_ && queue_.size() > 1) keptSince_ = queue_.front().sentAt;
            return;
        }

        // Each reply sends the next request, and may report more.
        client.dispatchResponses();
        AsynchManager::Instance()->flush();
    }
}

void HttpManager::keepForNextLogin() {
    // The server takes the ended login's token until the next login is answered, and the next
    // login's requests queue behind these; but it may answer at another address.
    const ServerAddr& server = HttpConfig::sharedHttpConfig()->getServerAddr();
    for (HttpQuestPack& pack : queue_) {
        if (!pack.server) pack.server = server;
    }
    delivered_.clear();
    serviceStopped_ = false;
    // The new login is the game's doing, not an answer of the player's: a retry box that stood
    // has its answer, and its request goes again ahead of the login, as does what waited for the
    // login to end.
    const bool waited = std::exchange(loginEnding_, false);
    if (std::exchange(asking_, false) || waited) send();
}

void HttpManager::clearData() {
    // The one on its way may still reach the server.
    for (size_t waiting = isWaitMSG() ? 1 : 0; waiting < queue_.size(); ++waiting) {
        logInfo("%s is not sent: the queue is cleared", queue_[waiting].quest.tag.c_str());
    }
    queue_.clear();
    inFlight_ = 0;
    keptSince_.reset();
    asking_ = false;
    loginEnding_ = false;
    // A forgotten request is never answered, so none of its replies can come twice. Kept, the
    // marks would grow by every fight's result for as long as the game runs.
    delivered_.clear();
}

void HttpManager::showErrorMsg(const std::string& text, bool keep) {
    LoginState& login = LoginState::instance();
    if (keep || !login.isBecomeActive()) {
        blackboard().putValue(MyProtocal::kMsgErr, text.empty() ? "unknown err!" : text);
    }
    login.clearBecomeActive();

    // What the player did still reaches the server, ahead of the next login; only the replies of
    // this login reach nobody now. A request that the server refused has had its answer.
    SceneManager& scenes = *SceneManager::sharedManager();
    scenes.runScene(SceneType::Login, TransitionType::Direct);
    // A transition that runs puts the login scene off until it ends, and the login stands until
    // then: what it queued waits for it to end, and no answer reaches its screens meanwhile.
    loginEnding_ = scenes.hasPendingSwitch();
}

void HttpManager::setReceiveTagetValid(const std::string& tag, bool valid) {
    s_tagetValid[tag] = valid;
}

std::string HttpManager::createUUID() {
    return tryCallJava<std::string>(kJavaHelperClass, "createUUID")
        .value_or("12345678-1234-1234-1212-121212121212");
}

HttpRequest HttpManager::makeRequest(const HttpQuestPack& pack) {
    const ServerAddr& server =
        pack.server.value_or(HttpConfig::sharedHttpConfig()->getServerAddr());
    const WireHead head{getServerTimeInSec(), pack.encrypted, pack.uuid};

    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = HString::format(kUrlPattern, server.host, server.port);
    request.headers = {
        HString::format("timestamp:%d", *head.timestamp),
        HString::format("client-ver:%s", appConfig().version),
        HString::format("uuid:%s", head.uuid),
        "Connection:keep-alive",
        head.encrypted ? "encrypted:1" : "encrypted:0",
    };
    // How long failed transfers held it back, for whatever the server judges by the moment that
    // the player acted: the end of a sale, of an event or of a day. Whole seconds, rounded up, so
    // that a report of a sale's last second is never told as made after it; the server believes
    // no more than its own record allows.
    const double kept =
        std::min<double>(std::ceil(pack.delivery.keptSeconds), std::numeric_limits<int>::max());
    if (kept >= 1) request.headers.push_back(HString::format("kept:%d", static_cast<int>(kept)));
    request.body = encodeBody(head, pack.quest.body);
    request.tag = pack.quest.tag;
    return request;
}

void HttpManager::send() {
    // One failed request has one retry box, and nothing goes behind the player's back.
    if (isWaitMSG() || queue_.empty() || asking_ || loginEnding_) return;

    // A failed transfer kept back what was queued, each from the later of its queuing and the
    // failed attempt, until now.
    const LoginState& login = LoginState::instance();
    if (const std::optional<double> since = std::exchange(keptSince_, std::nullopt)) {
        for (HttpQuestPack& pack : queue_) {
            const double kept = login.getServerTime() - std::max(*since, pack.queuedAt);
            pack.delivery.keptSeconds += static_cast<float>(std::max(kept, 0.0));
        }
    }
    queue_.front().sentAt = login.getServerTime();
    queue_.front().delivery.catchUpsAtSending = login.getServerTimeCatchUps();
    inFlight_ = HttpClient::instance().send(makeRequest(queue_.front()),
                                            {this, &HttpManager::onHttpResponse});
}

bool HttpManager::belongsToLogin(const HttpQuest& quest) {
    return !quest.login || LoginState::instance().stands(*quest.login);
}

void HttpManager::onHttpResponse(const HttpResponse& response) {
    // Tags and uuids repeat; only the id tells a leftover of the last login from the awaited reply.
    if (response.requestId != inFlight_) return;

    const HttpQuestPack pack = queue_.front();
    // What an ended login queued is still the player's doing, and is tried again like the rest.
    if (!response.succeeded) return handleFailure(response.status);
    if (isWanted(pack.quest)) {
        handleResponse(pack, response);

        // The handler may have ended the login, and even begun the next.
        if (response.requestId != inFlight_) return;
    }

    inFlight_ = 0;
    queue_.pop_front();
    send();
}

bool HttpManager::isWanted(const HttpQuest& quest) const {
    // The screens that waited for it have gone with their login, or go with it.
    if (!belongsToLogin(quest) || loginEnding_) return false;
    const bool playing = hooks_.hasHero ? hooks_.hasHero() : LoginState::instance().isLoggedIn();
    const auto loginTags = {c2s_login_msg_tag1, c2s_login_msg_tag2, c2s_login_msg_tag3,
                            c2s_login_msg_tag4};
    return playing || std::ranges::count(loginTags, quest.tag) > 0;
}

void HttpManager::handleResponse(const HttpQuestPack& pack, const HttpResponse& response) {
    const HttpQuest& quest = pack.quest;
    const WireHead head = getHead(response.headers);
    // The reply to what the game sent as it went to the background is stamped as it went, and is
    // read once the clock has counted the pause: it would set the clock back by the whole pause.
    LoginState& login = LoginState::instance();
    if (head.timestamp && pack.delivery.catchUpsAtSending == login.getServerTimeCatchUps()) {
        login.setServerTime(*head.timestamp);
    }

    const std::optional<std::string> text = decodeBody(head, response.body);
    if (!text) return showErrorMsg("response 0!");

    const std::optional<Json::Value> json = JsonUtil::parse(*text);
    if (!json || !(json->isObject() || json->isNull())) return showErrorMsg(*text);

    const Reply reply(*json, pack.delivery);
    logInfo("%s ack_code = %d", quest.tag.c_str(), reply.code());
    if (reply.code() < 0) {
        const std::string logged = JsonUtil::toStyledString(withoutSecrets(*json));
        logInfo("%s Error = %s", quest.tag.c_str(), logged.c_str());
        return showErrorMsg(JsonUtil::toStyledString(*json));
    }

    try {
        deliver(quest, head.uuid, reply);
    } catch (const Json::Exception& error) {
        logError("%s: unreadable reply: %s", quest.tag.c_str(), error.what());
        showErrorMsg(JsonUtil::toStyledString(withoutSecrets(*json)));
    }
}

void HttpManager::deliver(const HttpQuest& quest, const std::string& uuid, const Reply& reply) {
    const auto once = delivered_.find(uuid);
    if (once != delivered_.end() && std::exchange(once->second, true)) return;

    const auto valid = s_tagetValid.find(quest.tag);
    if (valid == s_tagetValid.end() || valid->second) quest.callback(reply);
}

void HttpManager::handleFailure(int status) {
    logInfo("if (!response->isSucceed()) = %d", status);
    inFlight_ = 0;
    keptSince_ = queue_.front().sentAt;

    if (status == kBadGateway) {
        // The application ends: what it would save on its way out meets a closed server, and
        // would tell it of a state whose steps were dropped here.
        serviceStopped_ = true;
        queue_.clear();
        showServiceStop();
    } else {
        offerRetry();
    }
}

void HttpManager::showServiceStop() {
    if (!hooks_.showMessageBox) return AndroidHelper::exit();
    hooks_.showMessageBox(tr("serverstop_title"), tr("serverstop_conten"), &AndroidHelper::exit);
}

void HttpManager::offerRetry() {
    asking_ = true;
    if (!hooks_.showRetryBox) return messageRetryBoxCallback(false);

    hooks_.showRetryBox(tr("network_title"), tr("network_retry"),
                        {this, &HttpManager::messageRetryBoxCallback});
}

void HttpManager::messageRetryBoxCallback(bool retry) {
    // A box that stood as the login ended has had its answer.
    if (!std::exchange(asking_, false)) return;
    if (retry) return send();

    // The player chose to give up, and needs no error message about it. What was queued waits for
    // the next request, the next login's first.
    LoginState::instance().setBecomeActive();
    showErrorMsg("");
}

}  // namespace vh

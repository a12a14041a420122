/*
 * Builds the JSON body of a server request and hands it on by one of two ways: send() queues it in
 * HttpManager, while the commit methods give it to AsynchManager's queue. The login is noted at
 * construction and travels along, so that a request can be told from those of a later login.
 */
#include "core/net/request.h"

#include "core/login_state.h"
#include "core/net/asynch_manager.h"
#include "core/net/http_manager.h"
#include "util/time_util.h"

namespace vh {

Request::Request(const std::string& name, JsonUtil::Members members)
    : body_(JsonUtil::object(members)), login_(LoginState::instance().getLogin()) {
    set(NetParams::kReqCode, name);
    set(NetParams::kAuthInfo, LoginState::instance().getSessionID());
    // A player id among the given members wins over the one of the current login.
    if (!body_.isMember(NetParams::kPlayerId)) {
        set(NetParams::kPlayerId, LoginState::instance().getPlayerId());
    }
}

Request Request::anonymous(const std::string& name) {
    Request request(name);
    // Replaces the body that the constructor filled, so that no session or player id remains.
    // Without a login, belongsToLogin() accepts the request at any time.
    request.body_ = JsonUtil::object({{NetParams::kReqCode, name}});
    request.login_.reset();
    return request;
}

Request& Request::stamp() {
    return set(NetParams::kCommitTime, getCurrentTime());
}

Request& Request::addOperation(Json::Value operation) {
    body_[NetParams::kOperations].append(std::move(operation));
    return *this;
}

Request& Request::addOperation(JsonUtil::Members operation) {
    return addOperation(JsonUtil::object(operation));
}

Request& Request::addOperations(const std::vector<Json::Value>& operations) {
    // An empty list still leaves an empty array in the body, which addOperation() alone would not
    // create.
    if (!body_.isMember(NetParams::kOperations)) set(NetParams::kOperations, JsonUtil::array());
    for (const Json::Value& operation : operations) addOperation(operation);
    return *this;
}

Request& Request::tag(std::string tag) {
    tag_ = std::move(tag);
    return *this;
}

Request& Request::plain() {
    encrypted_ = false;
    return *this;
}

std::string Request::send(ReplyCallback onReply) const {
    // Has to come before onHttpRequest(), which flushes the commit queue and then queues this
    // request behind it.
    HttpManager::sharedHttpManager()->sendHeldReportsBefore(body_);
    HttpQuest quest{tagOrName(), JsonUtil::toStyledString(body_), std::move(onReply), login_};
    return HttpManager::sharedHttpManager()->onHttpRequest(std::move(quest), "", encrypted_, true);
}

void Request::commit() const {
    AsynchManager::Instance()->pushAsynchMsg(body_, tag_.empty() ? AsynchManager::kTag : tag_,
                                             login_);
}

void Request::commitInBatch(ReplyCallback onAnswered) const {
    AsynchManager::Instance()->pushAsynchMsg(body_, tag_.empty() ? AsynchManager::kTag : tag_,
                                             login_, std::move(onAnswered));
}

void Request::commit(ReplyCallback onReply, bool evenIfHeld) const {
    AsynchManager::Instance()->pushSynchMsg(std::move(onReply), body_, tagOrName(), evenIfHeld,
                                            login_);
}

// HttpManager decides by tag whether a reply is delivered, so an untagged request that wants its
// own reply goes under its request name, not under the shared kTag.
std::string Request::tagOrName() const {
    return tag_.empty() ? JsonUtil::getString(body_, NetParams::kReqCode) : tag_;
}

}  // namespace vh

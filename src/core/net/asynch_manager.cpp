/*
 * Queues commits and hands them to HttpManager in the order they were pushed, merging a message
 * into the last one queued where both fit one request. In the camp, asynchronous messages wait
 * until update() has counted up the delay; in other scenes flush() makes the queue overdue at
 * once. A reply goes to the pack's callback, then to its listeners. While held_ is set, update()
 * and flush() send nothing, but a direct send() still does.
 */
#include "core/net/asynch_manager.h"

#include <algorithm>

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/http_manager.h"
#include "core/net_ops.h"
#include "core/net_params.h"
#include "core/scene/scene_manager.h"
#include "util/log.h"
#include "util/time_util.h"

namespace vh {
namespace {

// Must stay above kQueueDelaySeconds, or flush() would leave the queue waiting.
constexpr float kOverdue = 1000;

using namespace NetParams;

bool isOp(const Json::Value& operation, RecruitOp op) {
    return JsonUtil::getInt(operation, kOp, -1) == static_cast<int>(op);
}

/// The two recruit operations that a player repeats tap after tap.
bool repeats(const Json::Value& earlier, const Json::Value& later) {
    const auto same = [&](const char* key) {
        return JsonUtil::getInt(earlier, key) == JsonUtil::getInt(later, key);
    };
    return (isOp(earlier, RecruitOp::Recruit) || isOp(earlier, RecruitOp::Cancel)) && same(kOp) &&
           same(kSoldierId) && same(kQueueId);
}

// Amounts add up, totals take the later value: two recruits of 1 unit for 50 become 2 units for
// 100, with the player's money from the second.
void fold(Json::Value& earlier, const Json::Value& later) {
    const bool recruits = isOp(later, RecruitOp::Recruit);
    for (const char* amount : {kNum, recruits ? kCostMoney : kAddMoney}) {
        earlier[amount] = JsonUtil::getInt(earlier, amount) + JsonUtil::getInt(later, amount);
    }
    for (const char* total : {kPlayerMoney, kPlayerZeus, kHeroPopuMax}) {
        earlier[total] = JsonUtil::member(later, total);
    }
}

}  // namespace

AsynchManager* AsynchManager::Instance() {
    static AsynchManager manager;
    return &manager;
}

void AsynchManager::pushAsynchMsg(const Json::Value& message, const std::string& tag,
                                  LoginOfRequest login, ReplyCallback onAnswered) {
    HttpManager::sharedHttpManager()->sendHeldReportsBefore(message);
    if (!mergeIntoLast(message, login)) {
        pending_.push_back({message, {this, &AsynchManager::onRequestCompleted}, tag, login});
    }
    // After a merge, back() is the pack that took the message in. This must come before flush(),
    // which may empty the queue.
    if (onAnswered) pending_.back().listeners.push_back(std::move(onAnswered));
    if (SceneManager::sharedManager()->getCurrentSceneType() != SceneType::Camp) flush();
}

// Tries the last pack alone, so no message overtakes another. A merge takes over just the
// operations; the pack keeps its own tag and callback.
bool AsynchManager::mergeIntoLast(const Json::Value& message, LoginOfRequest login) {
    if (pending_.empty() || pending_.back().login != login) return false;

    Json::Value& last = pending_.back().message;
    const Json::Value& name = JsonUtil::member(last, NetParams::kReqCode);
    if (name.isNull() || name != JsonUtil::member(message, NetParams::kReqCode)) return false;
    if (JsonUtil::count(last, NetParams::kOperations) == 0) return false;

    Json::Value& operations = last[NetParams::kOperations];
    Json::Value& latest = operations[operations.size() - 1];
    const Json::Value& added = JsonUtil::elements(message, NetParams::kOperations);
    // All or nothing: if one added operation does not repeat `latest`, all are appended, in their
    // order.
    const bool folds = name == NetParams::kCommitRecruitOps &&
                       std::all_of(added.begin(), added.end(), [&](const Json::Value& operation) {
                           return repeats(latest, operation);
                       });

    for (const Json::Value& operation : added) {
        if (folds) {
            fold(latest, operation);
        } else {
            operations.append(operation);
        }
    }
    return true;
}

// Starts a pack of its own. With `now` the whole queue goes, earlier packs first, even during a
// hold.
void AsynchManager::pushSynchMsg(ReplyCallback onReply, const Json::Value& message,
                                 const std::string& tag, bool now, LoginOfRequest login) {
    HttpManager::sharedHttpManager()->sendHeldReportsBefore(message);
    pending_.push_back({message, std::move(onReply), tag, login});
    if (now) {
        send();
    } else {
        flush();
    }
}

// Later pushes do not restart the delay, and it runs on during a hold.
void AsynchManager::update(float dt) {
    if (!pending_.empty()) timer_ += dt;
    if (!held_ && timer_ > kQueueDelaySeconds) send();
}

// During a hold the timer stays overdue, so the first update() after it sends.
void AsynchManager::flush() {
    timer_ = kOverdue;
    update(0);
}

void AsynchManager::send() {
    timer_ = 0;
    // The queue is emptied first, so a message pushed during this loop joins a new queue instead
    // of changing the one being walked.
    for (AsynchMsgPack& pack : std::exchange(pending_, {})) {
        pack.message[NetParams::kCommitTime] = getCurrentTime();

        // A copy, because the wrapper below moves the pack's callback away.
        ReplyCallback onReply = pack.callback;
        if (!pack.listeners.empty()) {
            onReply = {this, [callback = std::move(pack.callback),
                              listeners = std::move(pack.listeners)](const Reply& reply) {
                           callback(reply);
                           for (const ReplyCallback& listener : listeners) listener(reply);
                       }};
        }
        HttpQuest quest;
        quest.init(pack.tag, pack.message, std::move(onReply));
        quest.login = pack.login;
        setReceiveTagetValid(pack.tag, true);
        HttpManager::sharedHttpManager()->onHttpRequest(std::move(quest), "", true, false);
    }
}

// The callbacks and listeners of the dropped packs are not called.
void AsynchManager::release() {
    for (const AsynchMsgPack& pack : pending_) {
        logInfo("%s is not sent: the commit queue is released", pack.tag.c_str());
    }
    pending_.clear();
    timer_ = 0;
}

void AsynchManager::setReceiveTagetValid(const std::string& tag, bool valid) {
    HttpManager::setReceiveTagetValid(tag, valid);
}

void AsynchManager::onRequestCompleted(const Reply& reply) {
    // Posted for failed replies too, ahead of the error message.
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    if (reply.json().isNull() || reply.code() < 0) {
        HttpManager::sharedHttpManager()->showErrorMsg(JsonUtil::toStyledString(reply));
    }
}

}  // namespace vh

#pragma once

#include <string>
#include <vector>

#include "core/login_state.h"
#include "core/net/reply.h"

namespace vh {

/// The commit queue: reports of changes that the player model has already made. In the camp they
/// gather for ten seconds, so that tapping around costs few requests; elsewhere they leave at once.
class AsynchManager : public Trackable {
public:
    static constexpr const char* kTag = "AsynchManager";

    /// The longest that the game holds a report, and the lateness that the server allows one (its
    /// `QUEUE_DELAY`): a countdown that the report starts runs on the server this much behind the
    /// game's. A game that leaves the screen sends what it holds at once.
    static constexpr float kQueueDelaySeconds = 10;

    static AsynchManager* Instance();

    /// Queues a report. If the one before it is of the same request and login, that takes its
    /// operations, and its tag and other members are dropped. A message belongs to the login that
    /// stands as it is queued, unless it names another (`HttpQuest::login`). `onAnswered` hears the
    /// answer to the request that carries it, merged or not.
    void pushAsynchMsg(const Json::Value& message, const std::string& tag = kTag,
                       LoginOfRequest login = LoginState::instance().getLogin(),
                       ReplyCallback onAnswered = {});

    /// Queues a message that wants its reply, and flushes; with `now`, even a held queue is sent.
    void pushSynchMsg(ReplyCallback onReply, const Json::Value& message, const std::string& tag,
                      bool now, LoginOfRequest login = LoginState::instance().getLogin());

    /// The player model calls this every frame.
    void update(float dt);

    /// Sends everything now, or on the first frame after a hold.
    void flush();
    void send();

    void setwait(bool hold) { held_ = hold; }
    void reset() { held_ = false; }

    /// Drops what has not been sent.
    void release();

    void setReceiveTagetValid(const std::string& tag, bool valid);

private:
    struct AsynchMsgPack {
        Json::Value message;
        ReplyCallback callback;
        std::string tag;
        LoginOfRequest login;
        /// Those of the reports that it carries that want to hear its answer.
        std::vector<ReplyCallback> listeners;
    };

    bool mergeIntoLast(const Json::Value& message, LoginOfRequest login);
    void onRequestCompleted(const Reply& reply);

    float timer_ = 0;
    std::vector<AsynchMsgPack> pending_;
    bool held_ = false;
};

}  // namespace vh

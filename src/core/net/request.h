#pragma once

#include <string>

#include "core/login_state.h"
#include "core/net/reply.h"

namespace vh {

/// Builds a request for the game server and sends it on its way. The body starts with "req_code",
/// "auth_info" and "player_id", and the tag is the request's name unless another is given. It
/// belongs to the login that stands as it is built, and is dropped if that login ends first.
///
///     Request("BuySpell").set("spell_id", id).send({this, &SpellShop::s2c_buySpell});
///     Request(NetParams::kCommitBagOps).addOperation({{"op", BagOp::Sell}, {"pos", 3}}).commit();
class Request {
public:
    explicit Request(const std::string& name, JsonUtil::Members members = {});

    /// For the requests of the login itself: the body has only "req_code", and any login may
    /// send it.
    static Request anonymous(const std::string& name);

    /// Takes numbers, enumerations, texts, JSON values and ranges of those.
    template <class T>
    Request& set(const std::string& key, const T& value) {
        JsonBuilderRef(body_).set(key, value);
        return *this;
    }

    /// Lets a function add members that a higher floor knows, such as `addTotals`.
    Request& with(void (*add)(Json::Value& body)) {
        add(body_);
        return *this;
    }
    /// The same for a lambda: `.with([&](Json::Value& body) { addTotals(body, after); })`.
    template <class Add>
    Request& with(Add&& add) {
        add(body_);
        return *this;
    }

    /// Adds "commit_time". The commit queue does this by itself.
    Request& stamp();

    // These append to "operations".
    Request& addOperation(Json::Value operation);
    Request& addOperation(JsonUtil::Members operation);
    Request& addOperations(const std::vector<Json::Value>& operations);

    Request& tag(std::string tag);

    /// Sends the body unenciphered.
    Request& plain();

    const Json::Value& body() const { return body_; }

    /// Sends now, behind whatever waits in the commit queue, and returns the uuid.
    std::string send(ReplyCallback onReply = {}) const;

    /// Reports a change that is already applied, through the commit queue, where it may merge with
    /// the report before it (`AsynchManager::pushAsynchMsg`).
    void commit() const;
    /// The same, and `onAnswered` hears the answer to the request that carries the report.
    void commitInBatch(ReplyCallback onAnswered) const;

    /// Goes through the commit queue too, but for its own reply and without delay; `evenIfHeld`
    /// overrides a hold on the queue (`AsynchManager::pushSynchMsg`).
    void commit(ReplyCallback onReply, bool evenIfHeld = true) const;

private:
    std::string tagOrName() const;

    Json::Value body_;
    std::string tag_;
    bool encrypted_ = true;
    LoginOfRequest login_;
};

}  // namespace vh

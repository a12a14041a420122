#pragma once

#include <cstdint>

#include "core/net_params.h"
#include "util/callback.h"
#include "util/json_util.h"

namespace vh {

/// How the request that a reply answers went on its way: for a countdown that the server starts as
/// the request reaches it.
struct Delivery {
    /// The server clock's catch-ups (`LoginState`) when the request last went: a time away counted
    /// after it came after the server had the request.
    uint32_t catchUpsAtSending = 0;
    /// The seconds of the server clock, a time away included, that a failed transfer held the
    /// request back, from the attempt that failed to the one that reached the server; or that a
    /// request on its way as the game left held it, from that one's sending to its own.
    float keptSeconds = 0;
};

/// What the game server answered. Its code is never negative: the request layer deals with those.
/// It borrows the document, so a handler that wants to keep it copies `json()`.
class Reply {
public:
    Reply(const Json::Value& json, Delivery delivery = {}) : json_(json), delivery_(delivery) {}

    /// "ack_code", as a number or as the request's own enumeration.
    template <class Code = int>
    Code code() const {
        return get<Code>(NetParams::kAckCode);
    }

    /// The number, text or vector at a path of member names and indices; zero or empty if absent.
    template <class T, class... Path>
    T get(const Path&... path) const {
        return JsonUtil::as<T>(JsonUtil::at(json_, path...));
    }

    bool has(std::string_view key) const { return JsonUtil::has(json_, key); }
    const Json::Value& operator[](std::string_view key) const {
        return JsonUtil::member(json_, key);
    }

    const Json::Value& json() const { return json_; }
    operator const Json::Value&() const { return json_; }

    const Delivery& delivery() const { return delivery_; }

private:
    const Json::Value& json_;
    Delivery delivery_;
};

/// The function may take a `const Reply&`, a `const Json::Value&` or nothing.
using ReplyCallback = Callback<void(const Reply&)>;

}  // namespace vh

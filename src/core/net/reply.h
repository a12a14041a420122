#pragma once

#include "core/net_params.h"
#include "util/callback.h"
#include "util/json_util.h"

namespace vh {

/// What the game server answered. Its code is never negative: the request layer deals with those.
/// It borrows the document, so a handler that wants to keep it copies `json()`.
class Reply {
public:
    Reply(const Json::Value& json) : json_(json) {}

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

private:
    const Json::Value& json_;
};

/// The function may take a `const Reply&`, a `const Json::Value&` or nothing.
using ReplyCallback = Callback<void(const Reply&)>;

}  // namespace vh

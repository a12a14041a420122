#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The binary link: numbered requests with scrambled JSON bodies over TCP. It is idle in this game,
// whose traffic all goes through `HttpManager`.

namespace vh {

enum class NetCommand : uint16_t {
    Auth = 102,
    Login = 201,
    Heartbeat = 301,
    QueryData = 303,
    PickCoin = 309,
    FirstPush = 60000,
    LastPush = 65000,
};

/// The client's own results. Any other is the server's.
enum class NetResult : int32_t {
    Ok = 0,
    CannotConnect = -101,
    Refused = -103,
    TimedOut = -104,
    ConnectionLost = -105,
    BadAuthReply = -203,
};

/// A 20-byte big-endian header and its body.
struct NetFrame {
    static constexpr size_t kHeaderSize = 20;
    static constexpr size_t kMaxBodySize = 32768;

    NetCommand command{};
    uint32_t sequence = 0;
    int32_t userOrResult = 0;  ///< The user id in a request, the result in a reply.
    std::string body;

    std::string encode() const;
};

enum class FrameStatus { Incomplete, Complete, Broken };

/// Takes the first frame off `buffer` if it is all there.
FrameStatus net_complete_func(std::string& buffer, NetFrame& frame);

/// Scrambles a body, or unscrambles it.
std::string fast_crypt(std::string body, uint32_t shortKey);

}  // namespace vh

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The wire format of the real-time link. A stream is cut into packages; a data package holds one
/// message.
namespace vh::pomelo {

enum class PackageType : uint8_t { Handshake = 1, HandshakeAck, Heartbeat, Data, Kick };

struct Package {
    PackageType type;
    std::string body;
};

/// The length of a body has three bytes.
constexpr size_t kMaxBodySize = 0xFFFFFF;

std::string encodePackage(PackageType type, std::string_view body = {});

/// Puts packages together again, however TCP split or joined them.
class PackageReader {
public:
    void feed(std::string_view bytes) { buffer_ += bytes; }

    /// The next whole package, if there is one.
    std::optional<Package> next();

    /// The stream is not this protocol, and nothing more will come of it.
    bool broken() const { return broken_; }

private:
    std::string buffer_;
    bool broken_ = false;
};

enum class MessageKind : uint8_t { Request, Notify, Response, Push };

struct Message {
    MessageKind kind = MessageKind::Request;
    uint32_t id = 0;    ///< Requests and responses only.
    std::string route;  ///< All but responses.
    std::string json;

    bool operator==(const Message&) const = default;
};

/// Two-byte codes for routes, handed out by the server in the handshake.
using RouteCodes = std::map<std::string, uint16_t>;

/// Nothing if the route or the message is too long for the format.
std::optional<std::string> encodeMessage(const Message& message, const RouteCodes& codes);

/// Nothing if the bytes are not a message.
std::optional<Message> decodeMessage(std::string_view bytes, const RouteCodes& codes);

}  // namespace vh::pomelo

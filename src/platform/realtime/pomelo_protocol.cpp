/*
 * Turns messages into bytes and back. A sender calls `encodeMessage` and wraps the result with
 * `encodePackage`; a receiver feeds raw bytes to `PackageReader`, takes packages from `next` and
 * gives the body of a data package to `decodeMessage`. Both directions need the same route codes,
 * or a coded route cannot be read back.
 */
#include "platform/realtime/pomelo_protocol.h"

#include <algorithm>

#include "util/bytes.h"

namespace vh::pomelo {
namespace {

constexpr size_t kHeaderSize = 4;
constexpr size_t kMaxRouteSize = 0xFF;
constexpr uint8_t kCodedRoute = 1;
constexpr uint8_t kMoreGroups = 0x80;

bool hasId(MessageKind kind) {
    return kind == MessageKind::Request || kind == MessageKind::Response;
}

bool hasRoute(MessageKind kind) {
    return kind != MessageKind::Response;
}

// Seven bits per byte, lowest first, with the top bit set on all but the last: 300 becomes 0xAC
// 0x02.
void putVarint(std::string& out, uint32_t value) {
    for (; value >= kMoreGroups; value >>= 7) out += static_cast<char>(value | kMoreGroups);
    out += static_cast<char>(value);
}

// Each `take` removes what it read from the front of `bytes`.

std::optional<uint32_t> takeBigEndian(std::string_view& bytes, size_t width) {
    if (bytes.size() < width) return {};

    const uint32_t value = readBigEndian(bytes.substr(0, width));
    bytes.remove_prefix(width);
    return value;
}

std::optional<uint32_t> takeVarint(std::string_view& bytes) {
    uint32_t value = 0;
    // Five groups are enough for 32 bits; a number that still goes on after them gives nothing.
    for (int shift = 0; shift < 32; shift += 7) {
        const auto group = takeBigEndian(bytes, 1);
        if (!group) break;

        value |= (*group & ~kMoreGroups) << shift;
        if (!(*group & kMoreGroups)) return value;
    }
    return {};
}

std::optional<std::string> takeRouteText(std::string_view& bytes) {
    const auto size = takeBigEndian(bytes, 1);
    if (!size || bytes.size() < *size) return {};

    std::string route(bytes.substr(0, *size));
    bytes.remove_prefix(*size);
    return route;
}

std::optional<std::string> takeRouteCode(std::string_view& bytes, const RouteCodes& codes) {
    const auto code = takeBigEndian(bytes, 2);
    // An empty `code` equals no entry, so too few bytes also end in nothing.
    const auto entry = std::ranges::find_if(codes, [&](auto& each) { return each.second == code; });
    if (entry == codes.end()) return {};
    return entry->first;
}

}  // namespace

std::string encodePackage(PackageType type, std::string_view body) {
    std::string bytes(1, static_cast<char>(type));
    // Three bytes hold the length, so the body must not exceed `kMaxBodySize`; `encodeMessage`
    // checks that for messages.
    appendBigEndian(bytes, body.size(), 3);
    return bytes.append(body);
}

std::optional<Package> PackageReader::next() {
    if (broken_ || buffer_.size() < kHeaderSize) return {};

    std::string_view rest = buffer_;
    const auto type = static_cast<PackageType>(*takeBigEndian(rest, 1));
    const uint32_t size = *takeBigEndian(rest, 3);

    // Judged before the body is complete, so that a wrong type is not waited on for up to 16 MB.
    // Once set, no further package is returned.
    broken_ = type < PackageType::Handshake || type > PackageType::Kick;
    if (broken_ || rest.size() < size) return {};

    // `rest` looks into `buffer_`, so the body is copied before the erase.
    Package package{type, std::string(rest.substr(0, size))};
    buffer_.erase(0, kHeaderSize + size);
    return package;
}

std::optional<std::string> encodeMessage(const Message& message, const RouteCodes& codes) {
    const auto code = hasRoute(message.kind) ? codes.find(message.route) : codes.end();
    const bool coded = code != codes.end();

    std::string bytes;
    // The kind sits above the lowest bit, which marks a coded route: a push (3) gives 6 with its
    // route as text and 7 with a code.
    bytes += static_cast<char>(static_cast<uint8_t>(message.kind) << 1 | (coded ? kCodedRoute : 0));
    if (hasId(message.kind)) putVarint(bytes, message.id);

    if (coded) {
        appendBigEndian(bytes, code->second, 2);
    } else if (hasRoute(message.kind)) {
        if (message.route.size() > kMaxRouteSize) return {};
        appendBigEndian(bytes, message.route.size(), 1);
        bytes += message.route;
    }

    bytes += message.json;
    if (bytes.size() > kMaxBodySize) return {};
    return bytes;
}

std::optional<Message> decodeMessage(std::string_view bytes, const RouteCodes& codes) {
    const auto flag = takeBigEndian(bytes, 1);
    if (!flag) return {};

    Message message{.kind = static_cast<MessageKind>(*flag >> 1)};
    if (message.kind > MessageKind::Push) return {};

    if (hasId(message.kind)) {
        const auto id = takeVarint(bytes);
        if (!id) return {};
        message.id = *id;
    }
    if (hasRoute(message.kind)) {
        const auto route = *flag & kCodedRoute ? takeRouteCode(bytes, codes) : takeRouteText(bytes);
        if (!route) return {};
        message.route = *route;
    }

    message.json = bytes;
    return message;
}

}  // namespace vh::pomelo

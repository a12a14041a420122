/*
 * Packs frames for the link and takes them apart again from the received bytes. The header runs:
 * check word at 0, command at 4, sequence at 6, user or result at 10, reserved at 14, body size at
 * 18. encode() and net_complete_func() must agree on these offsets.
 */
#include "core/binary_link/net_frame.h"

#include "util/bytes.h"

namespace vh {
namespace {

constexpr uint32_t kCheckConstant = 0x5648'4E4C;

uint32_t checkWord(const NetFrame& frame) {
    return frame.sequence ^ static_cast<uint32_t>(frame.userOrResult) ^ kCheckConstant;
}

}  // namespace

std::string NetFrame::encode() const {
    std::string bytes;
    appendBigEndian(bytes, checkWord(*this), 4);
    appendBigEndian(bytes, static_cast<uint16_t>(command), 2);
    appendBigEndian(bytes, sequence, 4);
    appendBigEndian(bytes, userOrResult, 4);
    appendBigEndian(bytes, 0, 4);  // Two reserved fields.
    appendBigEndian(bytes, body.size(), 2);
    return bytes + body;
}

// May be called again as bytes arrive: until the frame is whole `buffer` stays as it is, though
// the header fields of `frame` are already overwritten. Broken leaves the buffer alone too.
FrameStatus net_complete_func(std::string& buffer, NetFrame& frame) {
    if (buffer.size() < NetFrame::kHeaderSize) return FrameStatus::Incomplete;

    const auto field = [&](size_t offset, size_t width) {
        return readBigEndian(std::string_view(buffer).substr(offset, width));
    };
    frame.command = static_cast<NetCommand>(field(4, 2));
    frame.sequence = field(6, 4);
    frame.userOrResult = static_cast<int32_t>(field(10, 4));
    const size_t bodySize = field(18, 2);

    if (bodySize > NetFrame::kMaxBodySize || frame.command == NetCommand{} ||
        field(0, 4) != checkWord(frame)) {
        return FrameStatus::Broken;
    }
    if (buffer.size() < NetFrame::kHeaderSize + bodySize) return FrameStatus::Incomplete;

    frame.body = buffer.substr(NetFrame::kHeaderSize, bodySize);
    buffer.erase(0, NetFrame::kHeaderSize + bodySize);
    return FrameStatus::Complete;
}

// XOR with the key's bytes, lowest first, so a second pass restores the body. With 0x11223344,
// bytes 0 and 4 meet 0x44 and byte 1 meets 0x33.
std::string fast_crypt(std::string body, uint32_t shortKey) {
    for (size_t i = 0; i < body.size(); ++i) body[i] ^= static_cast<char>(shortKey >> (i % 4 * 8));
    return body;
}

}  // namespace vh

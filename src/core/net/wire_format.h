#pragma once

#include <optional>
#include <string>
#include <string_view>

// How bodies travel between the game and its server: JSON text, plain or else compressed with gzip
// and enciphered under a key that the timestamp and uuid of the same message give.

namespace vh {

/// The header fields that tell how to read a body.
struct WireHead {
    std::optional<int> timestamp;
    bool encrypted = false;
    std::string uuid;
};

/// Reads them from header lines that end in CR LF. Without a timestamp, none of them counts.
WireHead getHead(std::string_view headers);

/// The digest whose first eight digits are the key, and whose next eight are the IV.
std::string getCryptMD5(int timestamp, std::string_view uuid);

std::string encodeBody(const WireHead& head, const std::string& text);

/// Nothing when the body does not decipher or decompress.
std::optional<std::string> decodeBody(const WireHead& head, const std::string& body);

}  // namespace vh

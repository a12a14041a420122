#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vh {

/// Compresses into one gzip member, with the fixed header that the game server expects.
std::string CA2GZIPT(std::string_view bytes);

/// Decompresses all members. Bytes that do not start as gzip come back unchanged; damaged or
/// truncated data gives nothing.
std::optional<std::string> CGZIP2AT(std::string_view bytes);

}  // namespace vh

#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Each byte that is not part of a valid sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine

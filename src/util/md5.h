#pragma once

#include <nettle/md5.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vh {

using Md5Digest = std::array<uint8_t, MD5_DIGEST_SIZE>;
using Md5Context = md5_ctx;

Md5Digest md5_buf(std::string_view bytes);

// As 32 lower-case hexadecimal digits.
std::string md5_str(std::string_view bytes);
std::string md5_get_str(const Md5Digest& digest);
std::optional<std::string> md5_file(const std::string& path);

/// The digest's four little-endian words in decimal.
std::string MD5Output(const Md5Digest& digest);

// For data that comes in pieces.
void MD5Init(Md5Context& context);
void MD5Update(Md5Context& context, std::string_view bytes);
void MD5Final(Md5Digest& digest, Md5Context& context);

}  // namespace vh

#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

// The game keeps binary data in strings; the C libraries want it unsigned.

namespace vh {

static_assert(std::endian::native == std::endian::little, "every supported device is");

inline const uint8_t* bytesOf(std::string_view bytes) {
    return reinterpret_cast<const uint8_t*>(bytes.data());
}

inline uint8_t* writableBytesOf(std::string& bytes) {
    return reinterpret_cast<uint8_t*>(bytes.data());
}

/// Appends the low `width` bytes of `value`, the most significant first.
inline void appendBigEndian(std::string& bytes, uint64_t value, int width) {
    while (width-- > 0) bytes += static_cast<char>(value >> (8 * width));
}

/// Up to four bytes as a number, the most significant first.
inline uint32_t readBigEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (const char byte : bytes) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

/// Network byte order to the device's, in place.
template <class Word>
requires(sizeof(Word) == 4) void n2h(Word& value) {
    value = static_cast<Word>(__builtin_bswap32(static_cast<uint32_t>(value)));
}

template <class Word>
void h2n(Word& value) {
    n2h(value);
}

}  // namespace vh

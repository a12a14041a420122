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

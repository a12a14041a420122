#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace vh::KtLib {

/// The layout of a hex dump.
struct HexDumpStyle {
    bool lowercase = true;
    size_t perLine = 16;
    bool showLineNumber = true;
    bool midGap = true;
    bool showText = true;
};

/// Bytes as hexadecimal, binary or Base64 text, and back. The readers are forgiving: a character
/// that is not a digit counts as 0.
class BufLib {
public:
    static std::string strHex(std::string_view bytes, bool lowercase = true);
    static std::string strBinary(std::string_view bytes);
    static std::string strBase64(std::string_view bytes);

    static void printHex(std::ostream& stream, std::string_view bytes, HexDumpStyle style = {});

    /// Decodes up to `capacity` bytes and returns how many. With a null `out` it only counts.
    static size_t readBase64(void* out, size_t capacity, std::string_view text);

    // These return the number of bytes, or 0, having written nothing, when they would not fit.
    static size_t readBinary(void* out, size_t capacity, std::string_view text);
    static size_t readHex(void* out, size_t capacity, std::string_view text);

    static std::string hex2bin(std::string_view text);
};

}  // namespace vh::KtLib

#include "util/buf_lib.h"

#include <nettle/base64.h>

#include <algorithm>
#include <bitset>
#include <charconv>
#include <ostream>

#include "util/bytes.h"
#include "util/hstring.h"

namespace vh::KtLib {
namespace {

/// Packs digits into bytes, as if zeros in front made their number whole.
std::string packDigits(std::string digits, int bitsPerDigit) {
    const size_t perByte = 8 / bitsPerDigit;
    digits.insert(0, (perByte - digits.size() % perByte) % perByte, '0');

    std::string bytes(digits.size() / perByte, '\0');
    for (size_t i = 0; i < digits.size(); ++i) {
        int value = 0;
        std::from_chars(&digits[i], &digits[i] + 1, value, 1 << bitsPerDigit);

        char& byte = bytes[i / perByte];
        byte = static_cast<char>(byte << bitsPerDigit | value);
    }
    return bytes;
}

size_t copyIfItFits(void* out, size_t capacity, const std::string& bytes) {
    if (bytes.size() > capacity) return 0;
    return bytes.copy(static_cast<char*>(out), capacity);
}

// Not the library's decoder, which gives up at the first stray character.
std::string decodeBase64(std::string_view text) {
    constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr size_t kGroupSize = 4;

    std::string bytes;
    size_t start = 0;
    while ((start = text.find_first_not_of("\r\n", start)) != text.npos) {
        std::string group(text.substr(start, kGroupSize));
        group.resize(kGroupSize, '=');
        start += kGroupSize;

        size_t bits = 0;
        for (const char digit : group) {
            const size_t value = kAlphabet.find(digit);
            bits = bits << 6 | (value == kAlphabet.npos ? 0 : value);
        }

        bytes += static_cast<char>(bits >> 16);
        if (group[2] != '=') bytes += static_cast<char>(bits >> 8);
        if (group[3] != '=') bytes += static_cast<char>(bits);
    }
    return bytes;
}

std::string hexColumn(std::string_view line, size_t offset, const HexDumpStyle& style) {
    const size_t half = style.midGap ? style.perLine / 2 : 0;

    std::string text;
    for (size_t i = 0; i < line.size(); ++i) {
        text += BufLib::strHex(line.substr(i, 1), style.lowercase) + ' ';
        if (half > 0 && (offset + i + 1) % half == 0) text += ' ';
    }

    if (style.showText) {
        text.append(3 * (style.perLine - line.size()) + (line.size() < half ? 1 : 0), ' ');
    }
    return text;
}

std::string textColumn(std::string_view line) {
    std::string text = "\t|\t";
    for (const char byte : line) text += {byte >= ' ' && byte <= '~' ? byte : '.', ' '};
    return text;
}

}  // namespace

std::string BufLib::strHex(std::string_view bytes, bool lowercase) {
    const std::string_view digits = lowercase ? "0123456789abcdef" : "0123456789ABCDEF";

    std::string text;
    for (const uint8_t byte : bytes) text += {digits[byte >> 4], digits[byte & 15]};
    return text;
}

std::string BufLib::strBinary(std::string_view bytes) {
    std::string text;
    for (const uint8_t byte : bytes) text += std::bitset<8>(byte).to_string();
    return text;
}

std::string BufLib::strBase64(std::string_view bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), bytesOf(bytes));
    return text;
}

void BufLib::printHex(std::ostream& stream, std::string_view bytes, HexDumpStyle style) {
    if (style.perLine == 0) return;

    for (size_t offset = 0; offset < bytes.size(); offset += style.perLine) {
        const std::string_view line = bytes.substr(offset, style.perLine);
        if (style.showLineNumber) {
            stream << HString::format(style.lowercase ? "%08x " : "%08X ", offset / style.perLine);
        }
        stream << hexColumn(line, offset, style);
        if (style.showText) stream << textColumn(line);
        stream << '\n';
    }
}

size_t BufLib::readBase64(void* out, size_t capacity, std::string_view text) {
    const std::string bytes = decodeBase64(text);
    return out ? bytes.copy(static_cast<char*>(out), capacity) : std::min(bytes.size(), capacity);
}

size_t BufLib::readBinary(void* out, size_t capacity, std::string_view text) {
    return copyIfItFits(out, capacity, packDigits(HString(text).trim(), 1));
}

size_t BufLib::readHex(void* out, size_t capacity, std::string_view text) {
    return copyIfItFits(out, capacity, hex2bin(text));
}

std::string BufLib::hex2bin(std::string_view text) {
    const HString digits = HString(text).trim();
    return packDigits(digits.substr(digits.starts_with("0x") ? 2 : 0), 4);
}

}  // namespace vh::KtLib

/*
 * Decodes by taking one character at a time off the front of a view, at least one byte each time,
 * so the loop ends on any input.
 */
#include "engine/text/utf8.h"

#include <bit>
#include <cstdint>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // 0xE2 is 1110 0010: three leading ones, so two bytes follow, and 0x3F >> 2 keeps the lead's
    // low four bits.
    const size_t following = std::countl_one(lead) - 1;
    if (following < 1 || following > 3 || following > text.size()) return kReplacement;

    char32_t character = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }
    text.remove_prefix(following);
    return character;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

}  // namespace engine

#include "util/names.h"

#include <cstdint>

#include "util/hstring.h"

namespace vh {
namespace {

/// In UTF-8 the controls of ASCII are single bytes, which no other character contains, and those
/// of Latin-1 are 0xC2 and a byte from 0x80 to 0x9F.
bool holdsAControl(std::string_view text) {
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<uint8_t>(text[at]);
        if (byte < 0x20 || byte == 0x7f) return true;
        if (byte != 0xc2 || at + 1 == text.size()) continue;
        const auto next = static_cast<uint8_t>(text[at + 1]);
        if (next >= 0x80 && next < 0xa0) return true;
    }
    return false;
}

}  // namespace

std::optional<NameRefusal> whyNotName(std::string_view typed) {
    const HString name = HString(typed).trimWhiteSpace();
    if (name.empty()) return NameRefusal::Blank;
    if (holdsAControl(name)) return NameRefusal::ControlCharacter;
    return std::nullopt;
}

}  // namespace vh

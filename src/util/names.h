#pragma once

#include <optional>
#include <string_view>

namespace vh {

/// Why a name that a player gives, to his hero or to a league, cannot be given. The server holds
/// every such name to the same rule, so that what a name board lets through is taken there.
enum class NameRefusal {
    /// White space alone, or nothing.
    Blank,
    /// A control character of ASCII or Latin-1 (U+0000 to U+001F, U+007F to U+009F) inside it,
    /// which shows to everybody who reads the name as nothing, or as a box.
    ControlCharacter,
};

/// Of a name as its box holds it: the white space around it, which `HString::trimWhiteSpace`
/// takes, does not count.
std::optional<NameRefusal> whyNotName(std::string_view typed);

}  // namespace vh

/*
 * Holds the parts of `HString` that need no template. Patterns without a formater go to
 * `typedPrintf`, those with one to `expand`, which `escape` also uses just for decoding. Trimming
 * and the token methods pass `npos` around as a position and rely on the class's own `substr` to
 * accept it; the standard one would throw.
 */
#include "util/hstring.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "util/log.h"
#include "util/typed_printf.h"

namespace vh {
namespace {

// Runs parallel to `kEscapedBytes`: a letter and its byte share an index, so both strings must
// change together.
constexpr std::string_view kEscapeLetters = "nrbftva\"'\\";
constexpr std::string_view kEscapedBytes = "\n\r\b\f\t\v\a\"'\\";

// `rest` must not be empty; `expand` checks that before it takes what follows an introducer.
char takeByte(std::string_view& rest) {
    const char byte = rest.front();
    rest.remove_prefix(1);
    return byte;
}

/// The byte that up to `maxDigits` leading digits spell; 0 when there are none.
char takeNumber(std::string_view& rest, size_t maxDigits, int base) {
    const std::string_view digits = rest.substr(0, maxDigits);
    unsigned value = 0;
    // Stops at the first byte that is no digit of the base: "4g" in base 16 gives 4 and leaves the
    // "g". Three octal digits can exceed a byte, and the cast below keeps the low eight bits, so
    // "777" gives 0xFF.
    const char* end = std::from_chars(digits.begin(), digits.end(), value, base).ptr;
    rest.remove_prefix(static_cast<size_t>(end - digits.begin()));
    return static_cast<char>(value);
}

std::string takeEscape(std::string_view& rest) {
    const char letter = takeByte(rest);
    if (letter == 'x') return {takeNumber(rest, 2, 16)};
    if (letter >= '0' && letter <= '9') return {takeNumber(rest, 3, 8)};

    const size_t known = kEscapeLetters.find(letter);
    if (known != std::string_view::npos) return {kEscapedBytes[known]};
    return {'\\', letter};
}

/// Without a formater there are no conversions, and "%" starts an escape like the backslash.
std::string expand(std::string_view pattern, StringFormater* formater, bool decode,
                   std::span<const FormatArg> arguments) {
    // The pattern ends at its first zero byte, as a C string would; without one, `find` gives
    // `npos` and all of it is kept.
    std::string_view rest = pattern.substr(0, pattern.find('\0'));
    std::string text;
    while (!rest.empty()) {
        const char byte = takeByte(rest);
        const bool converts = byte == '%' && formater;
        const bool escapes = decode && (byte == '%' || byte == '\\');

        if (!converts && !escapes) {
            text += byte;
        } else if (rest.empty()) {
            // An introducer with nothing after it is dropped, so "50%" with a formater gives "50".
            break;
        } else if (converts) {
            const char conversion = takeByte(rest);
            // `charFormat` gets the span by reference, so each conversion goes on from the
            // arguments that the one before left. "%%" uses up none.
            text += conversion == '%' ? "%" : formater->charFormat(conversion, arguments);
        } else {
            text += takeEscape(rest);
        }
    }
    return text;
}

/// Every white space character, in UTF-8.
constexpr std::string_view kWhiteSpace[] = {
    "\t",     "\n",     "\v",     "\f",     "\r",     "\x1c",   "\x1d",   "\x1e",
    "\x1f",   " ",      "\u0085", "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002",
    "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200a",
    "\u2028", "\u2029", "\u202f", "\u205f", "\u3000",
};

/// The length of the white space character that `text` starts with, or 0.
size_t leadingWhiteSpace(std::string_view text) {
    // The order of the list does not matter, since no UTF-8 character is the start or the end of
    // another.
    for (const std::string_view space : kWhiteSpace) {
        if (text.starts_with(space)) return space.size();
    }
    return 0;
}

/// The length of the white space character that `text` ends with, or 0.
size_t trailingWhiteSpace(std::string_view text) {
    for (const std::string_view space : kWhiteSpace) {
        if (text.ends_with(space)) return space.size();
    }
    return 0;
}

}  // namespace

// Unless overridden, a conversion prints nothing and leaves the arguments where they are.
std::string StringFormater::charFormat(char, std::span<const FormatArg>&) {
    return {};
}

HString HString::vformat(std::string_view pattern, std::span<const FormatArg> arguments) {
    std::string problems;
    HString text = typedPrintf(pattern, arguments, problems);
    if (!problems.empty())
        logError("bad pattern \"%s\": %s", std::string(pattern).c_str(), problems.c_str());
    return text;
}

HString HString::vformat(StringFormater& formater, bool decode, std::string_view pattern,
                         std::span<const FormatArg> arguments) {
    return expand(pattern, &formater, decode, arguments);
}

HString HString::i18n(std::string_view) {
    return {};
}

HString HString::trim(std::string_view set) const {
    const size_t first = find_first_not_of(set);
    // In "  ab " the first kept byte is at 2 and the last at 3, which makes a count of 2. When
    // every byte is in the set, `first` is `npos` and the result is empty.
    return substr(first, find_last_not_of(set) + 1 - first);
}

HString HString::trimWhiteSpace() const {
    // Narrows a view and copies once at the end. Whole characters are cut, so a multibyte one is
    // never split.
    std::string_view rest(*this);
    while (const size_t space = leadingWhiteSpace(rest)) rest.remove_prefix(space);
    while (const size_t space = trailingWhiteSpace(rest)) rest.remove_suffix(space);
    return HString(rest);
}

HString HString::substr(size_t pos, size_t count) const {
    if (pos >= size()) return {};
    return std::string::substr(pos, count);
}

HString HString::escape() const {
    return expand(*this, nullptr, true, {});
}

HString HString::first_token(std::string_view separators) const {
    return HString(*this).take_first_token(separators);
}

HString HString::last_token(std::string_view separators) const {
    return HString(*this).take_last_token(separators);
}

HString HString::take_first_token(std::string_view separators) {
    const size_t start = find_first_not_of(separators);
    const size_t stop = find_first_of(separators, start);

    HString token = substr(start, stop - start);
    // With "," as separator, ",,ab,cd" has `start` 2 and `stop` 4, and the erase takes five bytes
    // to leave "cd". When no token follows, the count is `npos` and the text becomes empty, which
    // is what ends the loop in `to_tokens`.
    erase(0, find_first_not_of(separators, stop));
    return token;
}

HString HString::take_last_token(std::string_view separators) {
    // npos + 1 is 0: where nothing is found, the cut falls at the start.
    const auto dropTrailingSeparators = [&] { erase(find_last_not_of(separators) + 1); };

    // Must come before the search, or a separator at the end would make the token empty. "a,b,"
    // shrinks to "a,b", `start` is 2, the token is "b", and the "a," left over is trimmed to "a".
    dropTrailingSeparators();
    const size_t start = find_last_of(separators) + 1;
    HString token = substr(start);
    erase(start);
    dropTrailingSeparators();
    return token;
}

void HString::to_tokens(std::vector<HString>& tokens, std::string_view separators) const {
    // Copied before the list is cleared, since this string may itself be an element of `tokens`.
    // Text of nothing but separators yields one empty token, while empty text yields none.
    HString rest = *this;
    tokens.clear();
    while (!rest.empty()) tokens.push_back(rest.take_first_token(separators));
}

void HString::doLowerImpl(std::string& text) {
    // The cast to an unsigned type is needed because `tolower` is undefined for negative values
    // other than `EOF`, and bytes above 127 can be negative as `char`.
    for (char& byte : text) byte = static_cast<char>(std::tolower(static_cast<uint8_t>(byte)));
}

void HString::doUpperImpl(std::string& text) {
    for (char& byte : text) byte = static_cast<char>(std::toupper(static_cast<uint8_t>(byte)));
}

void HString::doReverseImpl(std::string& text) {
    std::ranges::reverse(text);
}

void HString::doTranslate(std::string& text, std::span<const uint8_t, 256> table) {
    // An unsigned byte is at most 255, so it always falls inside the 256 entries.
    for (char& byte : text) byte = static_cast<char>(table[static_cast<uint8_t>(byte)]);
}

}  // namespace vh

#include "assets/strings/strings_file.h"

namespace vh {
namespace {

constexpr auto kNone = std::string_view::npos;
constexpr std::string_view kBlanks = " \t";

std::string_view withoutLeading(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    return first == kNone ? std::string_view() : text.substr(first);
}

std::string_view withoutTrailing(std::string_view text, std::string_view characters) {
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view stripped(std::string_view text, std::string_view characters) {
    return withoutTrailing(withoutLeading(text, characters), characters);
}

std::string decodeLineFeeds(std::string_view text) {
    std::string decoded(text);
    for (size_t at = decoded.find("\\n"); at != kNone; at = decoded.find("\\n", at + 1)) {
        decoded.replace(at, 2, "\n");
    }
    return decoded;
}

std::string parseValue(std::string_view text) {
    text = withoutLeading(stripped(text, kBlanks), "\"");
    text = text.substr(0, text.rfind('"'));
    return decodeLineFeeds(withoutTrailing(text, ";"));
}

/// A comment mark anywhere hides the whole line, even inside a value.
bool isComment(std::string_view line) {
    return line.find("//") != kNone || line.find("/*") != kNone;
}

/// Returns false for a line that makes no sense.
bool parseLine(std::string_view line, LocalizedString::Table& table) {
    if (isComment(line) || stripped(line, " \t\r").empty()) return true;

    const size_t equals = line.find('=');
    if (equals == kNone || equals == 0) return false;

    // The character before the sign is a space or the closing quote.
    const std::string_view key = stripped(stripped(line.substr(0, equals - 1), kBlanks), "\"");
    table.emplace(key, parseValue(line.substr(equals + 1)));
    return true;
}

}  // namespace

int parseStringsFile(std::string_view text, LocalizedString::Table& table) {
    // The last byte is taken to be the final line feed.
    if (!text.empty()) text.remove_suffix(1);

    int strayLines = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        if (!parseLine(text.substr(0, end), table)) ++strayLines;
        text.remove_prefix(end == kNone ? text.size() : end + 1);
    }
    return strayLines;
}

}  // namespace vh

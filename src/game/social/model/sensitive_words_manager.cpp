/*
 * Gathers forbidden words from the keys of a string table and tests text for them by plain
 * substring search. `initWordData` feeds the packaged file to `addWords`, which appends to the one
 * list that `containSenetive` scans; until that list is filled, no text matches.
 */
#include "game/social/model/sensitive_words_manager.h"

#include <algorithm>

#include "engine/services/file_utils.h"
#include "util/hstring.h"
#include "util/string_util.h"

namespace vh {
namespace {

constexpr const char* kWordFile = "strings/sensitive_dorva.strings";

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

SensitiveWordsManager* SensitiveWordsManager::Instance() {
    static SensitiveWordsManager manager;
    return &manager;
}

void SensitiveWordsManager::initWordData() {
    // Words already added by other means also stop the loading, while a failed read leaves the
    // list empty and is tried again at the next call.
    if (words_.empty()) addWords(engine::FileUtils::instance().readFile(kWordFile).value_or(""));
}

void SensitiveWordsManager::addWords(std::string_view table) {
    if (table.empty()) return;
    table.remove_suffix(1);

    for (const std::string& line : StringUtil::split(table, "\n")) {
        if (contains(line, "/*") || contains(line, "//")) continue;

        const std::size_t sign = line.find('=');
        // A sign in first place has no key before it, and `sign - 1` would wrap round.
        if (sign == std::string::npos || sign == 0) continue;

        // What stands before the sign is a space or the closing quote.
        const HString word = HString(line.substr(0, sign - 1)).trim(" \t").trim("\"");
        // An empty word would be found in every text.
        if (!word.empty()) words_.push_back(word);
    }
}

bool SensitiveWordsManager::containSenetive(std::string_view text) const {
    return std::ranges::any_of(words_, [&](const auto& word) { return contains(text, word); });
}

}  // namespace vh

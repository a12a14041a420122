/*
 * Keeps one table of texts per language code and answers lookups from it. Loading reads a
 * language's file and hands it to parseStringsFile, which fills the table; the lookups then go
 * through find. A key missing in the asked language is not looked up in English for display:
 * English only decides whether the gap is logged.
 */
#include "assets/strings/localized_string.h"

#include "assets/strings/strings_file.h"
#include "engine/services/file_utils.h"
#include "util/log.h"

namespace vh {
namespace {

constexpr const char* kLanguageCodes[] = {"en", "cn", "cnt", "cnt_tw", "fr", "it", "ge",
                                          "sp", "ru", "kr",  "jp",     "hu", "ar", "vi"};

/// The language that has every key; the others may lag behind.
constexpr std::string_view kCompleteLanguage = "en";

}  // namespace

LocalizedString* LocalizedString::Instance() {
    static LocalizedString instance;
    return &instance;
}

void LocalizedString::resetLocalStrings() {
    // Loading only adds keys that a table lacks, so without the purge the old texts would win over
    // the newly read ones.
    purgeLocalStringsCache();
    for (const char* code : kLanguageCodes) loadLocalStrings(code);
}

void LocalizedString::loadLocalStrings(std::string_view code) {
    // The table is created before the file is read, so a language whose file cannot be read still
    // has an entry, only an empty one.
    Table& table = tables_[std::string(code)];

    const std::string file = "strings/Localizable_" + std::string(code) + ".strings";
    const auto text = engine::FileUtils::instance().readFile(file);
    if (!text) return;

    if (const int strayLines = parseStringsFile(*text, table)) {
        logInfo("%s: skipped %d lines that are not entries", file.c_str(), strayLines);
    }
}

std::string LocalizedString::getLocalString(std::string_view key) const {
    return getLocalStringByLocalCode(key, languageCode_);
}

std::string LocalizedString::getLocalStringByLocalCode(std::string_view key,
                                                       std::string_view code) const {
    if (const std::string* text = find(key, code)) return *text;

    // A key that English has but the asked language lacks comes back as itself without an error.
    if (isUnknownKey(key)) logError("Missing string \"%s\"", std::string(key).c_str());
    return std::string(key);
}

bool LocalizedString::hasLocalString(std::string_view key) const {
    return find(key, languageCode_) != nullptr;
}

std::string LocalizedString::getLocalStringOrKey(std::string_view key) const {
    const std::string* text = find(key, languageCode_);
    return text ? *text : std::string(key);
}

const std::string* LocalizedString::find(std::string_view key, std::string_view code) const {
    const auto table = tables_.find(code);
    if (table == tables_.end()) return nullptr;

    const auto entry = table->second.find(key);
    // An empty text counts as missing, so an entry left blank shows its key.
    return entry == table->second.end() || entry->second.empty() ? nullptr : &entry->second;
}

bool LocalizedString::isUnknownKey(std::string_view key) const {
    // Before the tables are loaded there is no telling.
    return !key.empty() && tables_.contains(kCompleteLanguage) && !find(key, kCompleteLanguage);
}

std::string tr(std::string_view key) {
    return LocalizedString::Instance()->getLocalString(key);
}

}  // namespace vh

#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vh {

/// The string tables of all languages, and the language that the player reads.
/// A key without a text answers with itself, so a gap shows on screen instead of failing.
class LocalizedString {
public:
    using Table = std::map<std::string, std::string, std::less<>>;
    using Tables = std::map<std::string, Table, std::less<>>;

    static LocalizedString* Instance();

    void init() { resetLocalStrings(); }

    /// Reads every language's file anew.
    void resetLocalStrings();
    void purgeLocalStringsCache() { tables_.clear(); }

    /// Adds the entries of a language's file that its table does not have yet.
    void loadLocalStrings(std::string_view code);

    const std::string& getLanguageCode() const { return languageCode_; }
    void setLanguageCode(std::string code) { languageCode_ = std::move(code); }

    /// The text of a key that must exist: a key that not even English knows is logged as an error.
    std::string getLocalString(std::string_view key) const;
    std::string getLocalStringByLocalCode(std::string_view key, std::string_view code) const;

    /// For keys that may well be absent, and for texts that may or may not be keys.
    bool hasLocalString(std::string_view key) const;
    std::string getLocalStringOrKey(std::string_view key) const;

    const Tables& getLocalStringsMap() const { return tables_; }

private:
    const std::string* find(std::string_view key, std::string_view code) const;
    bool isUnknownKey(std::string_view key) const;

    Tables tables_;
    std::string languageCode_ = "en";
};

/// Short for `LocalizedString::Instance()->getLocalString(key)`.
std::string tr(std::string_view key);

}  // namespace vh

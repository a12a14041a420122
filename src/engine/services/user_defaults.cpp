#include "engine/services/user_defaults.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string_view>

#include "engine/services/file_utils.h"
#include "util/log.h"

namespace engine {
namespace {

constexpr const char* kFileName = "user_defaults.dat";

/// The journal is folded back to one line a key after this many changes.
constexpr size_t kLinesBetweenRewrites = 4096;

std::string escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '\\': escaped += "\\\\"; break;
            case '\t': escaped += "\\t"; break;
            case '\n': escaped += "\\n"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        const char code = text[++i];
        plain += code == 't' ? '\t' : code == 'n' ? '\n' : code;
    }
    return plain;
}

std::string journalLine(const std::string& key, const std::string& value) {
    return escape(key) + '\t' + escape(value) + '\n';
}

bool writeWhole(int file, const std::string& bytes) {
    return ::write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

/// The shortest text that reads back as the same number, whatever the locale.
template <class Number>
std::string toText(Number value) {
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

template <class Number>
Number fromText(const std::string& text, Number fallback) {
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

}  // namespace

UserDefaults& UserDefaults::instance() {
    // Never destroyed, so that other static objects may still store something as they go.
    static auto& store = *new std::unique_ptr<UserDefaults>;

    const std::string path = FileUtils::instance().getWritablePath() + kFileName;
    if (!store || store->path_ != path) store = std::make_unique<UserDefaults>(path);
    return *store;
}

UserDefaults::UserDefaults(std::string path) : path_(std::move(path)) {
    load();
}

UserDefaults::~UserDefaults() {
    closeJournal();
}

bool UserDefaults::getBool(const std::string& key, bool fallback) const {
    return getInt(key, fallback) != 0;
}

int32_t UserDefaults::getInt(const std::string& key, int32_t fallback) const {
    return fromText(getString(key), fallback);
}

float UserDefaults::getFloat(const std::string& key, float fallback) const {
    return fromText(getString(key), fallback);
}

double UserDefaults::getDouble(const std::string& key, double fallback) const {
    return fromText(getString(key), fallback);
}

std::string UserDefaults::getString(const std::string& key, const std::string& fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

void UserDefaults::setBool(const std::string& key, bool value) {
    setInt(key, value);
}

void UserDefaults::setInt(const std::string& key, int32_t value) {
    setString(key, toText(value));
}

void UserDefaults::setFloat(const std::string& key, float value) {
    setString(key, toText(value));
}

void UserDefaults::setDouble(const std::string& key, double value) {
    setString(key, toText(value));
}

void UserDefaults::setString(const std::string& key, const std::string& value) {
    const auto [entry, isNew] = values_.try_emplace(key, value);
    if (!isNew && entry->second == value) return;

    entry->second = value;
    if (!append(journalLine(key, value))) rewrite();
}

void UserDefaults::flush() {
    if (unsaved_) rewrite();
}

void UserDefaults::load() {
    std::ifstream file(path_, std::ios::binary);

    // A last line without its line feed was cut short by a kill.
    for (std::string line; std::getline(file, line) && !file.eof();) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        values_[unescape(line.substr(0, tab))] = unescape(line.substr(tab + 1));
    }
}

// The journal is open only after a rewrite, so nothing is ever appended to a torn line.
bool UserDefaults::append(const std::string& line) {
    return journal_ >= 0 && ++appendedLines_ < kLinesBetweenRewrites && writeWhole(journal_, line);
}

void UserDefaults::rewrite() {
    closeJournal();
    appendedLines_ = 0;

    std::string lines;
    for (const auto& [key, value] : values_) lines += journalLine(key, value);

    // Readable by the owner alone: unverified purchase receipts are kept here.
    const std::string temporary = path_ + ".new";
    journal_ = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool saved = journal_ >= 0 && writeWhole(journal_, lines) &&
                       std::rename(temporary.c_str(), path_.c_str()) == 0;

    if (!saved) {
        if (!unsaved_) vh::logError("cannot write the user defaults to %s", path_.c_str());
        closeJournal();
    }
    unsaved_ = !saved;
}

void UserDefaults::closeJournal() {
    if (journal_ >= 0) ::close(journal_);
    journal_ = -1;
}

}  // namespace engine

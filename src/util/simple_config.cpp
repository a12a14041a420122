#include "util/simple_config.h"

#include "util/files.h"
#include "util/string_util.h"

namespace vh {
namespace {

size_t findComment(std::string_view value) {
    bool quoted = false;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '"') quoted = !quoted;
        if (value[i] == SimpleConfig::comment_char && !quoted) return i;
    }
    return value.npos;
}

}  // namespace

bool SimpleConfig::open(const std::string& name) {
    path_ = fullPathOf(name);
    const std::optional<std::string> text = readWholeFile(path_);
    if (!text) return false;

    for (const std::string& line : StringUtil::split(*text, "\n")) parseLine(line);
    return true;
}

void SimpleConfig::parseLine(const HString& line) {
    const size_t equals = line.find('=');
    if (equals == 0 || equals == line.npos) return;

    const HString value = line.substr(equals + 1).trim();
    entries_.emplace(line.substr(0, equals).trim(), value.substr(0, findComment(value)));
}

HString SimpleConfig::getValue(std::string_view key) const {
    const auto entry = entries_.find(key);
    return entry == entries_.end() ? HString() : entry->second;
}

}  // namespace vh

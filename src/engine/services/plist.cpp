#include "engine/services/plist.h"

#include <tinyxml2.h>

#include "engine/services/file_utils.h"
#include "util/file_prefetch.h"
#include "util/log.h"

namespace engine {
namespace {

using tinyxml2::XMLElement;

Json::Value readValue(const XMLElement& element);

const char* textOf(const XMLElement& element) {
    return element.GetText() ? element.GetText() : "";
}

Json::Value readDictionary(const XMLElement& element) {
    Json::Value dictionary(Json::objectValue);
    for (auto* key = element.FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        if (auto* value = key->NextSiblingElement()) dictionary[textOf(*key)] = readValue(*value);
    }
    return dictionary;
}

Json::Value readArray(const XMLElement& element) {
    Json::Value array(Json::arrayValue);
    for (auto* item = element.FirstChildElement(); item; item = item->NextSiblingElement()) {
        array.append(readValue(*item));
    }
    return array;
}

Json::Value readValue(const XMLElement& element) {
    const std::string_view kind = element.Name();
    if (kind == "dict") return readDictionary(element);
    if (kind == "array") return readArray(element);
    if (kind == "integer") return element.IntText();
    if (kind == "real") return element.DoubleText();
    if (kind == "true" || kind == "false") return kind == "true";
    return textOf(element);
}

/// Quiet, so that it can run on any thread.
std::optional<Json::Value> tryParse(std::string_view text) {
    tinyxml2::XMLDocument document;
    document.Parse(text.data(), text.size());

    const XMLElement* list = document.Error() ? nullptr : document.FirstChildElement("plist");
    if (!list || !list->FirstChildElement()) return std::nullopt;
    return readValue(*list->FirstChildElement());
}

Json::Value parse(std::string_view text, const std::string& name) {
    std::optional<Json::Value> value = tryParse(text);
    if (!value) {
        vh::logError("malformed property list %s", name.c_str());
        return {};
    }
    return std::move(*value);
}

vh::FilePrefetch<Json::Value>& prefetched() {
    static vh::FilePrefetch<Json::Value> files;
    return files;
}

}  // namespace

Json::Value parsePlist(std::string_view text) {
    return parse(text, "in memory");
}

Json::Value readPlistFile(const std::string& name) {
    if (std::optional<Json::Value> value = prefetched().take(name)) return std::move(*value);

    const auto text = FileUtils::instance().readFile(name);
    if (!text) {
        vh::logError("missing property list %s", name.c_str());
        return {};
    }
    return parse(*text, name);
}

void prefetchPlistFiles(std::vector<std::string> names) {
    constexpr int kThreads = 2;
    if (!names.empty() && prefetched().hasAll(names)) return;

    prefetched().start(
        std::move(names),
        [](const std::string& name) { return FileUtils::instance().readFile(name); },
        [](const std::string&, std::string_view text) { return tryParse(text); }, kThreads,
        [](const std::string& name) { return FileUtils::instance().stampFile(name); });
}

}  // namespace engine

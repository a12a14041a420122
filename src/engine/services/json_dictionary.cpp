#include "engine/services/json_dictionary.h"

#include <json/reader.h>

#include <algorithm>
#include <climits>

#include "engine/services/file_utils.h"
#include "util/log.h"

namespace engine {
namespace {

std::optional<std::string> textOf(const Json::Value& value) {
    return value.isString() ? std::optional(value.asString()) : std::nullopt;
}

Json::Value parseOrNull(const std::string& text) {
    Json::Value document;
    try {
        if (Json::Reader().parse(text, document, false)) return document;
    } catch (const Json::Exception&) {
        // The reader throws when the nesting is too deep.
    }
    return {};
}

}  // namespace

JsonDictionary::JsonDictionary(Json::Value object) {
    if (object.isObject()) object_ = std::make_shared<const Json::Value>(std::move(object));
}

JsonDictionary JsonDictionary::fromFile(const std::string& name) {
    const auto text = FileUtils::instance().readFile(name);
    JsonDictionary dictionary(parseOrNull(text.value_or("")));
    if (!dictionary) vh::logError("%s document %s", text ? "malformed" : "missing", name.c_str());
    return dictionary;
}

bool JsonDictionary::has(std::string_view key) const {
    return !member(key).isNull();
}

int JsonDictionary::getInt(std::string_view key, int fallback) const {
    const Json::Value& value = member(key);
    if (!value.isNumeric()) return fallback;
    return static_cast<int>(std::clamp<double>(value.asDouble(), INT_MIN, INT_MAX));
}

float JsonDictionary::getFloat(std::string_view key, float fallback) const {
    const Json::Value& value = member(key);
    return value.isNumeric() ? value.asFloat() : fallback;
}

bool JsonDictionary::getBool(std::string_view key, bool fallback) const {
    const Json::Value& value = member(key);
    return value.isBool() || value.isNumeric() ? value.asBool() : fallback;
}

std::optional<std::string> JsonDictionary::getString(std::string_view key) const {
    return textOf(member(key));
}

JsonDictionary JsonDictionary::getSubDictionary(std::string_view key) const {
    return viewOf(member(key));
}

int JsonDictionary::getArrayCount(std::string_view key) const {
    const Json::Value& array = member(key);
    return array.isArray() ? static_cast<int>(array.size()) : 0;
}

JsonDictionary JsonDictionary::getDictionaryFromArray(std::string_view key, int index) const {
    return viewOf(element(key, index));
}

std::optional<std::string> JsonDictionary::getStringFromArray(std::string_view key,
                                                              int index) const {
    return textOf(element(key, index));
}

const Json::Value& JsonDictionary::member(std::string_view key) const {
    const Json::Value* found =
        object_ ? object_->find(key.data(), key.data() + key.size()) : nullptr;
    return found ? *found : Json::Value::nullSingleton();
}

const Json::Value& JsonDictionary::element(std::string_view key, int index) const {
    if (index < 0 || index >= getArrayCount(key)) return Json::Value::nullSingleton();
    return member(key)[index];
}

JsonDictionary JsonDictionary::viewOf(const Json::Value& value) const {
    JsonDictionary view;
    if (value.isObject()) view.object_ = {object_, &value};
    return view;
}

}  // namespace engine

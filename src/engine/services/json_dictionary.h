#pragma once

#include <json/value.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A forgiving view of one JSON object, for UI-editor documents. Whatever is missing or of another
/// type reads as 0, false or nothing. Copies and sub-dictionaries share the document.
class JsonDictionary {
public:
    /// The null dictionary, which has no members and tests false.
    JsonDictionary() = default;
    explicit JsonDictionary(Json::Value object);

    /// A missing or malformed document is logged and gives the null dictionary.
    static JsonDictionary fromFile(const std::string& name);

    explicit operator bool() const { return object_ != nullptr; }
    bool has(std::string_view key) const;

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    std::optional<std::string> getString(std::string_view key) const;
    JsonDictionary getSubDictionary(std::string_view key) const;

    int getArrayCount(std::string_view key) const;
    JsonDictionary getDictionaryFromArray(std::string_view key, int index) const;
    std::optional<std::string> getStringFromArray(std::string_view key, int index) const;

private:
    const Json::Value& member(std::string_view key) const;
    const Json::Value& element(std::string_view key, int index) const;
    JsonDictionary viewOf(const Json::Value& value) const;

    std::shared_ptr<const Json::Value> object_;
};

}  // namespace engine

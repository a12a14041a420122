#pragma once

#include <json/value.h>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vh {

/// All reading, building, parsing and writing of JSON. No read throws, whatever the value holds:
/// what is missing, and any member of a non-object, reads as null.
///
///     const int coins = JsonUtil::getInt(reply, "money");
///     const int first = JsonUtil::asInt(JsonUtil::at(reply, "hero", "equips", 0, "id"));
///     for (const Json::Value& mail : JsonUtil::elements(reply, "mails")) ...
///     Json::Value op = JsonUtil::object({{"op", RecruitOp::Cancel}, {"num", 3}});
class JsonUtil {
public:
    // Navigation. Results refer into the argument, so do not pass a temporary in a `for`.

    static const Json::Value& member(const Json::Value& object, std::string_view key);
    static const Json::Value& element(const Json::Value& array, int64_t index);
    static bool has(const Json::Value& object, std::string_view key);

    /// Follows a path of member names and array indices.
    static const Json::Value& at(const Json::Value& value) { return value; }
    template <class Step, class... Rest>
    static const Json::Value& at(const Json::Value& value, const Step& step, const Rest&... rest) {
        if constexpr (std::is_integral_v<Step>) {
            return at(element(value, static_cast<int64_t>(step)), rest...);
        } else {
            return at(member(value, step), rest...);
        }
    }

    /// The array at the path, to loop over; an empty one when something else is there.
    template <class... Path>
    static const Json::Value& elements(const Json::Value& value, const Path&... path) {
        const Json::Value& found = at(value, path...);
        return found.isArray() ? found : emptyArray();
    }

    /// The length of the array at the path; 0 when something else is there.
    template <class... Path>
    static int count(const Json::Value& value, const Path&... path) {
        return static_cast<int>(elements(value, path...).size());
    }

    /// The member names in text order; none for a non-object.
    static std::vector<std::string> memberNames(const Json::Value& object);

    // Pure type tests. The library's own ones go by value: to them 2.0 is an int and 3 a double.

    static bool isInt(const Json::Value& value);
    static bool isReal(const Json::Value& value);
    static bool isNumber(const Json::Value& value);

    // Converting reads: numbers and booleans convert into each other (reals are truncated, and
    // what is out of range is clamped); null and everything else give the fallback.

    static int asInt(const Json::Value& value, int fallback = 0);
    static float asFloat(const Json::Value& value, float fallback = 0);
    static double asDouble(const Json::Value& value, double fallback = 0);
    static bool asBool(const Json::Value& value, bool fallback = false);
    /// Also reads decimal text, the form in which long ids travel.
    static int64_t asInt64(const Json::Value& value, int64_t fallback = 0);
    /// Also gives a number's whole part in decimal, and "true" or "false".
    static std::string asString(const Json::Value& value, std::string_view fallback = {});

    // The same for a member.

    static int getInt(const Json::Value& object, std::string_view key, int fallback = 0);
    static float getFloat(const Json::Value& object, std::string_view key, float fallback = 0);
    static double getDouble(const Json::Value& object, std::string_view key, double fallback = 0);
    static bool getBool(const Json::Value& object, std::string_view key, bool fallback = false);
    static int64_t getInt64(const Json::Value& object, std::string_view key, int64_t fallback = 0);
    static std::string getString(const Json::Value& object, std::string_view key,
                                 std::string_view fallback = {});

    /// The strict read of a member: an int accepts only an integer (not 3.0 or "3"), a bool only
    /// a boolean, a float any number; a text accepts numbers too, and is empty for a null member.
    template <class T>
    requires(!std::is_convertible_v<T, const char*>) static T
        GetWithDefault(const Json::Value& object, std::string_view key, T fallback) {
        if (const Json::Value* found = find(object, key)) readStrictly(*found, fallback);
        return fallback;
    }
    static std::string GetWithDefault(const Json::Value& object, std::string_view key,
                                      const char* fallback) {
        return GetWithDefault<std::string>(object, key, fallback);
    }

    /// The converting read for any type: a number, enumeration, text or vector of those.
    template <class T>
    static T as(const Json::Value& value) {
        if constexpr (std::is_same_v<T, Json::Value>) {
            return value;
        } else if constexpr (std::is_same_v<T, bool>) {
            return asBool(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(asDouble(value));
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<T>(sizeof(T) > sizeof(int) ? asInt64(value) : asInt(value));
        } else if constexpr (std::is_base_of_v<std::string, T>) {
            return asString(value);
        } else {
            return AsVector<typename T::value_type>(value);
        }
    }

    template <class T>
    static std::vector<T> AsVector(const Json::Value& array) {
        std::vector<T> values;
        for (const Json::Value& value : elements(array)) values.push_back(as<T>(value));
        return values;
    }

    static std::vector<std::vector<int>> getIntegerArrayArray(const Json::Value& array);

    // Building.

    /// A number, enumeration, text or JSON value as JSON, or a range of those as an array.
    template <class T>
    static Json::Value toJson(const T& value) {
        if constexpr (std::is_same_v<T, Json::Value> || std::is_same_v<T, bool> ||
                      std::is_floating_point_v<T>) {
            return Json::Value(value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return Json::Value(static_cast<Json::Int64>(value));
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return Json::Value(std::string(std::string_view(value)));
        } else {
            Json::Value array(Json::arrayValue);
            for (const auto& each : value) array.append(toJson(each));
            return array;
        }
    }

    /// One `{key, value}` of an object under construction.
    struct Member {
        template <class T>
        Member(std::string_view name, const T& content) : key(name), value(toJson(content)) {}

        std::string key;
        Json::Value value;
    };
    using Members = std::initializer_list<Member>;

    static Json::Value object(Members members = {});

    template <class... Values>
    static Json::Value array(const Values&... values) {
        Json::Value result(Json::arrayValue);
        (result.append(toJson(values)), ...);
        return result;
    }

    template <class T>
    static Json::Value GetJsonFromVector(const std::vector<T>& values) {
        return toJson(values);
    }

    /// Like `GetJsonFromVector`, but null when there are no values.
    template <class Range>
    static Json::Value CreateArray(const Range& values) {
        return std::ranges::empty(values) ? Json::Value() : toJson(values);
    }

    /// Stores the rows under `key`; an empty row becomes null.
    template <class T>
    static void saveArrayArray(Json::Value& object, const std::string& key,
                               const std::vector<std::vector<T>>& rows) {
        Json::Value& saved = object[key] = array();
        for (const std::vector<T>& row : rows) saved.append(CreateArray(row));
    }

    /// [{"id": "11", "count": 3}, ...] from a map of unit classes to counts.
    template <class Map>
    static Json::Value GetJsonFromClassTypeIntMap(const Map& counts) {
        Json::Value result = array();
        for (const auto& [type, amount] : counts) {
            result.append(object({{"id", std::to_string(type->id())}, {"count", amount}}));
        }
        return result;
    }

    /// id, count, id, count, ... from a map of kinds to counts.
    template <class Map>
    static std::vector<int> GetIDIntArrayFromTypeIntMap(const Map& counts) {
        std::vector<int> result;
        for (const auto& [type, amount] : counts) {
            result.insert(result.end(), {type->id(), amount});
        }
        return result;
    }

    // Text. Comments are allowed when reading; reals are written as 1.50, 2.0 and 0.1235.

    /// Nothing when the text is malformed.
    static std::optional<Json::Value> parse(std::string_view text);
    /// For malformed text, whatever was read before the error.
    static Json::Value GetJsonFromString(std::string_view text);

    /// Indented, and ended by a line feed. Never use the library's `toStyledString`.
    static std::string toStyledString(const Json::Value& value);
    /// On one line without spaces, ended by a line feed.
    static std::string toFastString(const Json::Value& value);

    /// "[1,2,]": every element is followed by a comma.
    template <class Range>
    static std::string ToJsonString(const Range& numbers) {
        std::string text = "[";
        for (const auto& number : numbers) text += std::to_string(number) + ",";
        return text + "]";
    }

    /// A text as it is, a number as `StringUtil::ToString` writes it, else the empty text.
    static std::string ParseAsString(const Json::Value& value);

private:
    static const Json::Value* find(const Json::Value& object, std::string_view key);
    static const Json::Value& emptyArray();

    // Each leaves `result` alone when the value is of a type that it does not accept.
    static void readStrictly(const Json::Value& value, int& result);
    static void readStrictly(const Json::Value& value, bool& result);
    static void readStrictly(const Json::Value& value, float& result);
    static void readStrictly(const Json::Value& value, double& result);
    static void readStrictly(const Json::Value& value, std::string& result);

    template <std::signed_integral T>
    requires(sizeof(T) == sizeof(int64_t)) static void readStrictly(const Json::Value& value,
                                                                    T& result) {
        if (!value.isString()) result = asInt64(value, result);
    }
};

/// Sets members of an object in a chain: `JsonBuilderRef(body).set("op", 1).set("num", 3)`.
class JsonBuilderRef {
public:
    explicit JsonBuilderRef(Json::Value& object) : object_(object) {}

    template <class T>
    JsonBuilderRef& set(const std::string& key, const T& value) {
        object_[key] = JsonUtil::toJson(value);
        return *this;
    }

private:
    Json::Value& object_;
};

}  // namespace vh

/*
 * Looks up, converts and parses JSON values. A getter finds its member first; a missing one comes
 * back as the library's shared null value, which the matching conversion turns into the caller's
 * fallback. Types are tested before a library accessor runs, because those accessors throw on a
 * mismatch. Strict reads instead leave the caller's variable as it was.
 */
#include "util/json_util.h"

#include <json/reader.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "util/string_util.h"

namespace vh {
namespace {

// Drops the fraction, so 2.9 gives 2 and -2.9 gives -2. The range is checked first because casting
// a double that does not fit is undefined behaviour.
int64_t truncate(double real) {
    constexpr double kLimit = 0x1p63;
    if (std::isnan(real)) return 0;
    // 2^63 is one more than the largest int64_t, hence >= here, while -2^63 is itself a valid
    // result.
    if (real >= kLimit) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(std::max(real, -kLimit));
}

// Returns false on failure, when `value` may already hold part of the document. Empty text leaves
// it untouched.
bool parseInto(std::string_view text, Json::Value& value) {
    if (text.empty()) return false;

    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        return reader->parse(text.data(), text.data() + text.size(), &value, nullptr);
    } catch (const Json::Exception&) {
        return false;  // Nested too deeply.
    }
}

}  // namespace

const Json::Value* JsonUtil::find(const Json::Value& object, std::string_view key) {
    if (!object.isObject()) return nullptr;
    if (key.empty()) key = "";  // The library does not take a null pointer.
    return object.find(key.data(), key.data() + key.size());
}

// A static, so that the reference `elements` hands out stays valid after the call.
const Json::Value& JsonUtil::emptyArray() {
    static const Json::Value empty(Json::arrayValue);
    return empty;
}

// A missing member and one that is explicitly null look the same here; `has` tells them apart.
const Json::Value& JsonUtil::member(const Json::Value& object, std::string_view key) {
    const Json::Value* found = find(object, key);
    return found ? *found : Json::Value::nullSingleton();
}

const Json::Value& JsonUtil::element(const Json::Value& array, int64_t index) {
    // `count` is 0 for anything but an array, so this one test also keeps the indexing below from
    // throwing on other types.
    if (index < 0 || index >= count(array)) return Json::Value::nullSingleton();
    return array[static_cast<Json::ArrayIndex>(index)];
}

bool JsonUtil::has(const Json::Value& object, std::string_view key) {
    return find(object, key) != nullptr;
}

std::vector<std::string> JsonUtil::memberNames(const Json::Value& object) {
    return object.isObject() ? object.getMemberNames() : std::vector<std::string>();
}

bool JsonUtil::isInt(const Json::Value& value) {
    // The library's test also checks the 32-bit range, so a stored 5000000000 is not an int.
    return value.type() != Json::realValue && value.isInt();
}

bool JsonUtil::isReal(const Json::Value& value) {
    // In the game's formats a whole number beyond 32 bits counts as a real.
    return value.type() == Json::realValue ||
           (isNumber(value) && !value.isInt() && !value.isUInt());
}

bool JsonUtil::isNumber(const Json::Value& value) {
    return value.isNumeric();
}

int JsonUtil::asInt(const Json::Value& value, int fallback) {
    // `asInt64` would parse text, so "12" is turned away here and gives the fallback.
    if (value.isString()) return fallback;

    using Limits = std::numeric_limits<int>;
    const int64_t wide = asInt64(value, fallback);
    // Clamping keeps the sign of large values: 3000000000 becomes 2147483647 instead of wrapping
    // to a negative number.
    return static_cast<int>(std::clamp<int64_t>(wide, Limits::min(), Limits::max()));
}

float JsonUtil::asFloat(const Json::Value& value, float fallback) {
    return static_cast<float>(asDouble(value, fallback));
}

double JsonUtil::asDouble(const Json::Value& value, double fallback) {
    return isNumber(value) || value.isBool() ? value.asDouble() : fallback;
}

bool JsonUtil::asBool(const Json::Value& value, bool fallback) {
    // A real is not truncated first, so 0.5 is true.
    return isNumber(value) || value.isBool() ? value.asBool() : fallback;
}

int64_t JsonUtil::asInt64(const Json::Value& value, int64_t fallback) {
    if (value.type() == Json::intValue || value.isBool()) return value.asInt64();
    // Parsing stops at the first character that is not a digit: "12abc" gives 12, and text without
    // a leading number gives 0, not the fallback.
    if (value.isString()) return std::strtoll(value.asString().c_str(), nullptr, 10);
    if (!isNumber(value)) return fallback;
    // Reals with a fraction and unsigned values above the int64_t range fail `isInt64` and go
    // through `truncate`.
    return value.isInt64() ? value.asInt64() : truncate(value.asDouble());
}

std::string JsonUtil::asString(const Json::Value& value, std::string_view fallback) {
    if (value.isString() || value.isBool()) return value.asString();
    return isNumber(value) ? std::to_string(asInt64(value)) : std::string(fallback);
}

int JsonUtil::getInt(const Json::Value& object, std::string_view key, int fallback) {
    return asInt(member(object, key), fallback);
}

float JsonUtil::getFloat(const Json::Value& object, std::string_view key, float fallback) {
    return asFloat(member(object, key), fallback);
}

double JsonUtil::getDouble(const Json::Value& object, std::string_view key, double fallback) {
    return asDouble(member(object, key), fallback);
}

bool JsonUtil::getBool(const Json::Value& object, std::string_view key, bool fallback) {
    return asBool(member(object, key), fallback);
}

int64_t JsonUtil::getInt64(const Json::Value& object, std::string_view key, int64_t fallback) {
    return asInt64(member(object, key), fallback);
}

std::string JsonUtil::getString(const Json::Value& object, std::string_view key,
                                std::string_view fallback) {
    return asString(member(object, key), fallback);
}

void JsonUtil::readStrictly(const Json::Value& value, int& result) {
    if (isInt(value)) result = value.asInt();
}

void JsonUtil::readStrictly(const Json::Value& value, bool& result) {
    if (value.isBool()) result = value.asBool();
}

void JsonUtil::readStrictly(const Json::Value& value, float& result) {
    if (isInt(value) || isReal(value)) result = asFloat(value);
}

void JsonUtil::readStrictly(const Json::Value& value, double& result) {
    // `result` serves as its own fallback, so unaccepted types keep it. Booleans are accepted
    // here, unlike in the float version: true gives 1.0.
    result = asDouble(value, result);
}

void JsonUtil::readStrictly(const Json::Value& value, std::string& result) {
    // Null is accepted and overwrites the caller's default with empty text, whereas a missing
    // member never gets here and keeps the default.
    if (value.isString() || value.isNull() || isInt(value) || isReal(value)) {
        result = asString(value);
    }
}

std::vector<std::vector<int>> JsonUtil::getIntegerArrayArray(const Json::Value& array) {
    return AsVector<std::vector<int>>(array);
}

Json::Value JsonUtil::object(Members members) {
    Json::Value result(Json::objectValue);
    // When a key occurs twice, the later value wins.
    for (const Member& each : members) result[each.key] = each.value;
    return result;
}

std::optional<Json::Value> JsonUtil::parse(std::string_view text) {
    Json::Value value;
    if (!parseInto(text, value)) return std::nullopt;
    return value;
}

Json::Value JsonUtil::GetJsonFromString(std::string_view text) {
    Json::Value value;
    parseInto(text, value);
    return value;
}

std::string JsonUtil::ParseAsString(const Json::Value& value) {
    // Tested first because `asString` would cut the fraction off.
    if (isReal(value)) return StringUtil::ToString(value.asDouble());
    return value.isString() || isInt(value) ? asString(value) : std::string();
}

}  // namespace vh

/*
 * Relays record fields, device questions and the push subscription to the Java shell. Each public
 * method goes through a small JNI function above it, which makes the actual call. Putting a field
 * doesn't save the record: saveInBackground is a separate request, to be made after the puts. Only
 * the subscription leaves something on this side, the switch in the user defaults.
 */
#include "core/services/parse_helper.h"

#include "engine/services/user_defaults.h"
#include "platform/java/java_bridge.h"
#include "util/log.h"

namespace vh {
namespace {

void JNIparsePutString(const std::string& key, const std::string& value) {
    logInfo("call JNIparsePutString, key = %s, val = %s", key.c_str(), value.c_str());
    callJava(kJavaMainClass, "parsePutString", key, value);
}

void JNIparsePutInt(const std::string& key, int32_t value) {
    logInfo("call JNIparsePutInt, key = %s, val = %d", key.c_str(), value);
    callJava(kJavaMainClass, "parsePutInt", key, value);
}

void JNIparseSaveInBackground() {
    callJava(kJavaMainClass, "parseSaveInBackground");
}

std::string JNIgetCountry() {
    return callJava<std::string>(kJavaMainClass, "getCountry");
}

std::string JNIgetLanguage() {
    return callJava<std::string>(kJavaMainClass, "getLanguage");
}

std::string JNIgetSystemVersion() {
    return callJava<std::string>(kJavaMainClass, "getSystemVersion");
}

void JNIParseSubScribe() {
    callJava(kJavaMainClass, "parseSubScribe");
}

void JNIUnSubScribe() {
    callJava(kJavaMainClass, "parseUnSubScribe");
}

}  // namespace

void ParseHelper::putParseString(const std::string& key, const std::string& value) {
    logInfo("ParseHelper::putParseString key = %s, val = %s\n", key.c_str(), value.c_str());
    JNIparsePutString(key, value);
}

void ParseHelper::putParseInt(const std::string& key, int32_t value) {
    logInfo("ParseHelper::putParseInt key = %s, val = %d\n", key.c_str(), value);
    JNIparsePutInt(key, value);
}

void ParseHelper::putParseLong(const std::string& key, int64_t value) {
    // The cast is there for %ld, since int64_t is not a long on every platform.
    logInfo("ParseHelper::putParseLong key = %s, val = %ld\n", key.c_str(), long(value));
    // Shares the 32-bit call with putParseInt, so only values within int32_t arrive unchanged:
    // 4294967297, which is 2^32 + 1, goes out as 1.
    JNIparsePutInt(key, static_cast<int32_t>(value));
}

void ParseHelper::saveInBackground() {
    JNIparseSaveInBackground();
}

std::string ParseHelper::getCountry() {
    return JNIgetCountry();
}

std::string ParseHelper::getLanguage() {
    return JNIgetLanguage();
}

std::string ParseHelper::getSystemVersion() {
    return JNIgetSystemVersion();
}

void ParseHelper::subScribe() {
    // The switch is written before Java is called, and no result comes back, so it records what
    // the player chose and not whether the subscription succeeded.
    engine::UserDefaults::instance().setBool(kEnabledKey, true);
    JNIParseSubScribe();
}

void ParseHelper::unSubScribe() {
    engine::UserDefaults::instance().setBool(kEnabledKey, false);
    JNIUnSubScribe();
}

}  // namespace vh

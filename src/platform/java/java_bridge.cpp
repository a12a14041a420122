/*
 * Builds JNI signatures and passes static calls to the one installed bridge, so that callers need
 * no JNI types.
 */
#include "platform/java/java_bridge.h"

#include <atomic>

namespace vh {
namespace {

std::atomic<JavaBridge*> installedBridge = nullptr;

// The codes must stand in the order of the alternatives in `JavaValue`; the assertion checks only
// their number.
const char* typeCode(const JavaValue& value) {
    constexpr const char* kCodes[] = {"V", "Z", "I", "F", "Ljava/lang/String;"};
    static_assert(std::size(kCodes) == std::variant_size_v<JavaValue>);
    return kCodes[value.index()];
}

}  // namespace

std::string javaSignature(const std::vector<JavaValue>& arguments, const JavaValue& result) {
    std::string signature = "(";
    for (const JavaValue& argument : arguments) signature += typeCode(argument);
    return signature + ")" + typeCode(result);
}

void JavaBridge::install(JavaBridge* bridge) {
    installedBridge = bridge;
}

JavaBridge* JavaBridge::installed() {
    return installedBridge;
}

std::optional<JavaValue> java_detail::call(const std::string& className, const std::string& method,
                                           std::vector<JavaValue> arguments,
                                           const JavaValue& result) {
    JavaBridge* bridge = JavaBridge::installed();
    if (!bridge) return std::nullopt;

    std::string signature = javaSignature(arguments, result);
    auto answer =
        bridge->callStatic({className, method, std::move(signature), std::move(arguments)});
    // An answer of another type is replaced by the default `result`, because `std::get` in
    // `tryCallJava` would throw on it. An empty answer passes through as empty.
    return answer && answer->index() != result.index() ? result : answer;
}

}  // namespace vh

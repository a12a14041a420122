#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace vh {

/// The classes of the Java shell that more than one service calls.
inline constexpr const char* kJavaMainClass = "com/brenvolta/vh/varnhollow";
inline constexpr const char* kJavaHelperClass = "VarnhollowHelper";

/// Java's void, boolean, int, float and String.
using JavaValue = std::variant<std::monostate, bool, int32_t, float, std::string>;

struct JavaCall {
    std::string className;
    std::string method;
    std::string signature;  ///< As JNI writes it, such as "(ILjava/lang/String;)V".
    std::vector<JavaValue> arguments;
};

/// The signature of a method that takes and gives values of these types.
std::string javaSignature(const std::vector<JavaValue>& arguments, const JavaValue& result);

/// The library's only way out to its host: static methods, called on the calling thread.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// Nothing when the host has no such method.
    virtual std::optional<JavaValue> callStatic(const JavaCall& call) = 0;

    /// The host keeps its bridge alive while it is installed. With none, every method is missing.
    static void install(JavaBridge* bridge);
    static JavaBridge* installed();
};

namespace java_detail {

/// `result` only says of which type the result is.
std::optional<JavaValue> call(const std::string& className, const std::string& method,
                              std::vector<JavaValue> arguments, const JavaValue& result);

}  // namespace java_detail

/// Calls a static method of the Java shell; empty when it is missing. The signature follows from
/// the C++ types, so the two cannot disagree.
template <class Result = std::monostate, class... Args>
std::optional<Result> tryCallJava(const std::string& className, const std::string& method,
                                  const Args&... args) {
    const auto result = java_detail::call(className, method, {JavaValue(args)...}, Result{});
    return result ? std::optional(std::get<Result>(*result)) : std::nullopt;
}

/// The same, with nothing, false, 0 or "" for a missing method.
///
///     callJava(kJavaHelperClass, "openURL", address);
///     const int state = callJava<int>(kJavaMainClass, "getLoginState");
template <class Result = void, class... Args>
Result callJava(const std::string& className, const std::string& method, const Args&... args) {
    if constexpr (std::is_void_v<Result>) {
        tryCallJava(className, method, args...);
    } else {
        return tryCallJava<Result>(className, method, args...).value_or(Result{});
    }
}

}  // namespace vh

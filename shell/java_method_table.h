#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/java/java_bridge.h"

namespace vh::shell {

/// A bridge whose "Java methods" are C++ functions.
class JavaMethodTable : public JavaBridge {
public:
    /// Adds or replaces a method. Its signature follows from the function's own types:
    ///
    ///     table.define(kJavaMainClass, "getLoginState", [] { return 2; });
    template <class Function>
    void define(const std::string& className, const std::string& method, Function function) {
        add(className, method, std::function(std::move(function)));
    }

    std::optional<JavaValue> callStatic(const JavaCall& call) override;

private:
    using Arguments = std::vector<JavaValue>;

    template <class Result, class... Args>
    void add(const std::string& className, const std::string& method,
             std::function<Result(Args...)> function) {
        using Value = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
        const std::string signature = javaSignature({JavaValue(std::decay_t<Args>{})...}, Value{});

        methods_[keyOf(className, method, signature)] = [function](const Arguments& arguments) {
            return invoke(function, arguments, std::index_sequence_for<Args...>{});
        };
    }

    template <class Result, class... Args, size_t... Index>
    static JavaValue invoke(const std::function<Result(Args...)>& function,
                            [[maybe_unused]] const Arguments& arguments,
                            std::index_sequence<Index...>) {
        if constexpr (std::is_void_v<Result>) {
            function(std::get<std::decay_t<Args>>(arguments[Index])...);
            return {};
        } else {
            return function(std::get<std::decay_t<Args>>(arguments[Index])...);
        }
    }

    static std::string keyOf(const std::string& className, const std::string& method,
                             const std::string& signature);

    std::map<std::string, std::function<JavaValue(const Arguments&)>> methods_;
};

}  // namespace vh::shell

#include "shell/java_method_table.h"

namespace vh::shell {

std::optional<JavaValue> JavaMethodTable::callStatic(const JavaCall& call) {
    const auto found = methods_.find(keyOf(call.className, call.method, call.signature));
    if (found == methods_.end()) return std::nullopt;

    return found->second(call.arguments);
}

std::string JavaMethodTable::keyOf(const std::string& className, const std::string& method,
                                   const std::string& signature) {
    return className + '.' + method + signature;
}

}  // namespace vh::shell

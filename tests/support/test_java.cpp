/*
 * Records each call of the Java bridge before the desktop services answer it, and stays installed
 * for as long as the object lives.
 */
#include "support/test_java.h"

#include "engine/services/file_utils.h"

namespace vh::test {

TestJava::TestJava() : DesktopServices(engine::FileUtils::instance().getWritablePath()) {
    // The methods are defined before the install, so the first call already finds them. Language
    // and country are fixed to keep tests independent of the machine.
    define(kJavaHelperClass, "openURL", [](const std::string&) {});
    define(kJavaHelperClass, "showDialog", [](const std::string&, const std::string&) {});
    define(kJavaMainClass, "getLanguage", [] { return std::string("en"); });
    define(kJavaMainClass, "getCountry", [] { return std::string("US"); });
    store().setOutcome(shell::PretendStore::Outcome::Pay);
    install(this);
}

TestJava::~TestJava() {
    // Uninstalled before the base class is destroyed, so the bridge does not keep a dangling
    // pointer.
    install(nullptr);
}

std::optional<JavaValue> TestJava::callStatic(const JavaCall& call) {
    calls_.push_back(call);
    return DesktopServices::callStatic(call);
}

std::vector<JavaCall> TestJava::calls(const std::string& method) const {
    std::vector<JavaCall> matching;
    for (const JavaCall& call : calls_) {
        if (call.method == method) matching.push_back(call);
    }
    return matching;
}

}  // namespace vh::test

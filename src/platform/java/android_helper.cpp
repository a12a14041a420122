/*
 * Turns each service into a static Java call through the bridge templates, with feedback and links
 * going to the helper class and the rest to the main class.
 */
#include "platform/java/android_helper.h"

#include "platform/java/java_bridge.h"
#include "util/log.h"

namespace vh {

void AndroidHelper::feedback() {
    callJava(kJavaHelperClass, "feedback");
}

void AndroidHelper::openURL(const std::string& address) {
    callJava(kJavaHelperClass, "openURL", address);
}

void AndroidHelper::exit() {
    callJava(kJavaMainClass, "exit");
}

std::string AndroidHelper::deviceModel() {
    return callVoidMethodReString("deviceModel");
}

void AndroidHelper::callVoidMethod(const std::string& name) {
    logInfo("call fun %s", name.c_str());
    callJava(kJavaMainClass, name);
}

std::string AndroidHelper::callVoidMethodReString(const std::string& name) {
    return callJava<std::string>(kJavaMainClass, name);
}

int AndroidHelper::callVoidMethodReInt(const std::string& name) {
    return callJava<int>(kJavaMainClass, name);
}

void AndroidHelper::test() {
    logInfo("helper:test");
    // `tryCallJava` tells whether the call got through, which `callJava` hides, so the second line
    // is logged only on success.
    if (tryCallJava(kJavaMainClass, "test")) logInfo("helper:test1");
}

}  // namespace vh

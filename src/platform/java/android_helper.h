#pragma once

#include <string>

namespace vh {

/// The general services of the Java shell. A method that it lacks gives nothing, 0 or "".
class AndroidHelper {
public:
    /// Opens the feedback mail.
    static void feedback();
    static void openURL(const std::string& address);

    /// Asks the shell to end the application.
    static void exit();
    static std::string deviceModel();

    /// Methods of the main activity that take no arguments.
    static void callVoidMethod(const std::string& name);
    static std::string callVoidMethodReString(const std::string& name);
    static int callVoidMethodReInt(const std::string& name);

    static void test();
};

}  // namespace vh

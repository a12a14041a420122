#pragma once

#include <string>
#include <vector>

#include "shell/desktop_services.h"

namespace vh::test {

/// The desktop shell's services, installed as the Java bridge while this lives, with a record of
/// every call. It opens no browser, and `define` adds or replaces a method.
class TestJava : public shell::DesktopServices {
public:
    /// Uses the engine's writable directory, so make a `WritableDirectory` first.
    TestJava();
    ~TestJava() override;

    std::optional<JavaValue> callStatic(const JavaCall& call) override;

    /// Missing methods included.
    const std::vector<JavaCall>& calls() const { return calls_; }
    std::vector<JavaCall> calls(const std::string& method) const;
    int count(const std::string& method) const { return static_cast<int>(calls(method).size()); }
    void forgetCalls() { calls_.clear(); }

private:
    std::vector<JavaCall> calls_;
};

}  // namespace vh::test

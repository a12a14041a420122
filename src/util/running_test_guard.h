#pragma once

#include <map>
#include <string>

#include "util/clock.h"

namespace vh {

/// Times a scope into a process-wide table, to be looked at in a debugger. GL thread only.
class RunningTestGuard {
public:
    struct Timing {
        int count = 0;
        double totalMilliseconds = 0;
    };

    /// With `drop`, the table loses its last entry once this one is recorded.
    explicit RunningTestGuard(std::string name, bool drop = false);
    RunningTestGuard(const RunningTestGuard&) = delete;
    ~RunningTestGuard();

    /// Records an interval that no single scope covers.
    static void endTest(const std::string& name, Clock::Time begin, Clock::Time end, bool drop);
    static void onRunningTest(const std::string& name, int nowSeconds, double milliseconds);

    /// Starts a new period with an empty table; this happens by itself every 30 seconds.
    static void report();
    /// Removes the entry whose name sorts last.
    static void report1();

    static const std::map<std::string, Timing>& timings();

private:
    std::string name_;
    bool drop_;
    Clock::Time start_ = Clock::now();
};

}  // namespace vh

#include "util/running_test_guard.h"

namespace vh {
namespace {

constexpr int kReportSeconds = 30;

std::map<std::string, RunningTestGuard::Timing> table;
int lastReport = 0;

}  // namespace

RunningTestGuard::RunningTestGuard(std::string name, bool drop)
    : name_(std::move(name)), drop_(drop) {}

RunningTestGuard::~RunningTestGuard() {
    endTest(name_, start_, Clock::now(), drop_);
}

void RunningTestGuard::endTest(const std::string& name, Clock::Time begin, Clock::Time end,
                               bool drop) {
    const std::chrono::duration<double, std::milli> elapsed = end - begin;
    onRunningTest(name, static_cast<int>(end / std::chrono::seconds(1)), elapsed.count());
    if (drop) report1();
}

void RunningTestGuard::onRunningTest(const std::string& name, int nowSeconds, double milliseconds) {
    if (lastReport == 0) lastReport = nowSeconds;

    Timing& timing = table[name];
    ++timing.count;
    timing.totalMilliseconds += milliseconds;

    if (nowSeconds - lastReport > kReportSeconds) {
        report();
        lastReport = nowSeconds;
    }
}

void RunningTestGuard::report() {
    table.clear();
}

void RunningTestGuard::report1() {
    if (!table.empty()) table.erase(std::prev(table.end()));
}

const std::map<std::string, RunningTestGuard::Timing>& RunningTestGuard::timings() {
    return table;
}

}  // namespace vh

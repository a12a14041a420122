/*
 * Serves the time from a replaceable source, which runs while the mutex is held and so must not
 * call back into `Clock`.
 */
#include "util/clock.h"

#include <mutex>

namespace vh {
namespace {

std::mutex sourceMutex;
Clock::Source replacement;

}  // namespace

Clock::Time Clock::now() {
    const std::lock_guard lock(sourceMutex);
    if (replacement) return replacement();
    return std::chrono::duration_cast<Time>(std::chrono::system_clock::now().time_since_epoch());
}

void Clock::setSource(Source source) {
    const std::lock_guard lock(sourceMutex);
    replacement = std::move(source);
}

}  // namespace vh

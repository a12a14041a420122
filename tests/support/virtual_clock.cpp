/*
 * Makes an atomic time the source of `Clock` while the object lives, and removes that source at
 * the end.
 */
#include "support/virtual_clock.h"

namespace vh::test {
namespace {

// Rounds up, so a positive step shorter than one tick still moves the clock.
Clock::Time toTime(double seconds) {
    return std::chrono::ceil<Clock::Time>(std::chrono::duration<double>(seconds));
}

}  // namespace

VirtualClock::VirtualClock() : now_(toTime(kStart)) {
    Clock::setSource([this] { return now_.load(); });
}

VirtualClock::~VirtualClock() {
    Clock::setSource(nullptr);
}

void VirtualClock::advance(double seconds) {
    now_ = now_.load() + toTime(seconds);
}

void VirtualClock::set(double secondsSinceEpoch) {
    now_ = toTime(secondsSinceEpoch);
}

}  // namespace vh::test

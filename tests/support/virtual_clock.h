#pragma once

#include <atomic>

#include "util/clock.h"

namespace vh::test {

/// The device's clock while it lives. It moves only when told to.
class VirtualClock {
public:
    /// A Wednesday, at ten in the morning GMT: far from midnight and from the weekend.
    static constexpr int kStart = 1'767'780'000;

    VirtualClock();
    VirtualClock(const VirtualClock&) = delete;
    ~VirtualClock();

    void advance(double seconds);
    void set(double secondsSinceEpoch);

private:
    std::atomic<Clock::Time> now_;
};

}  // namespace vh::test

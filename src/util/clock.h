#pragma once

#include <chrono>
#include <functional>

namespace vh {

/// The device's time of day. All of the game reads it here, so that a test can replace it.
class Clock {
public:
    /// Time since the epoch.
    using Time = std::chrono::microseconds;
    using Source = std::function<Time()>;

    static Time now();

    /// Any thread may call `source`. An empty one brings the real clock back.
    static void setSource(Source source);
};

}  // namespace vh

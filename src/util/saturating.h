#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vh {

/// The sum, or the nearest number that 32 bits can hold.
constexpr int32_t saturatingAdd(int32_t a, int32_t b) {
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace vh

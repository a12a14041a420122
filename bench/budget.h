#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace vh::test {

/// A figure that a benchmark must meet. A missed one marks the run as failed, which makes
/// tools/run-benchmarks, and so `./check bench`, fail. The report then keeps only the message,
/// so the message gives the figure.
inline void requireAtMost(benchmark::State& state, const std::string& figure, double most) {
    const double value = state.counters[figure];
    if (value <= most) return;

    char message[160];
    std::snprintf(message, sizeof message, "%s is %g, more than %g", figure.c_str(), value, most);
    state.SkipWithError(message);
}

}  // namespace vh::test

#pragma once

// Marks the stretch of a benchmark that `valgrind --tool=callgrind --instr-atstart=no` counts, so
// that a profile holds the measured loop and not the login and loading before it. Outside
// valgrind, and where its headers are missing, the marks do nothing.

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

namespace vh::test {

inline void startCountingInstructions() {
#ifdef CALLGRIND_START_INSTRUMENTATION
    CALLGRIND_START_INSTRUMENTATION;
#endif
}

inline void stopCountingInstructions() {
#ifdef CALLGRIND_STOP_INSTRUMENTATION
    CALLGRIND_STOP_INSTRUMENTATION;
#endif
}

}  // namespace vh::test

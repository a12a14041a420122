#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What the harnesses share. Each harness defines `LLVMFuzzerTestOneInput` for one input that the
// game takes from outside, and must meet damage with a logged error or a harmless default: never a
// crash, a hang, a leak or an unbounded allocation.

namespace vh::test {
class GameDriver;
}

namespace vh::fuzz {

inline std::string_view textOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Splits off the first byte, with which a harness chooses among the readers of its input.
struct Choice {
    uint8_t number = 0;
    std::string_view rest;
};

inline Choice choose(const uint8_t* data, size_t size) {
    if (size == 0) return {};
    return {data[0], textOf(data + 1, size - 1)};
}

/// Drops every log line. Bad input is logged, and a fuzzer makes millions of it.
void muteLog();

/// The real game on the real package, on an empty scene, with the log muted: for the harnesses that
/// need its screens or its services. Made on the first call.
test::GameDriver& emptyStage();

/// A fresh writable directory, which is also the package's root, for the whole process.
const std::string& scratchDirectory();

/// Writes a file into the scratch directory and gives its full path.
std::string writeScratchFile(const std::string& name, std::string_view bytes);

}  // namespace vh::fuzz

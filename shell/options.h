#pragma once

#include <optional>
#include <span>
#include <string>

namespace vh::shell {

/// The command line.
struct Options {
    static constexpr const char* kUsage =
        "usage: varnhollow --package DIR --data DIR [--size WxH] [--frames N] [--developer]";

    std::string package;
    std::string data;  ///< The writable directory.
    int width = 1136;
    int height = 640;
    int frames = 0;          ///< Quit after this many, to see that the game starts at all; 0 never.
    bool developer = false;  ///< Start on the developer's test screen.

    /// Nothing when the arguments do not fit the usage.
    static std::optional<Options> parse(std::span<char*> arguments);
};

}  // namespace vh::shell

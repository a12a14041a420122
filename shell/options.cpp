#include "shell/options.h"

#include <cstdio>
#include <utility>

namespace vh::shell {
namespace {

bool apply(Options& options, const std::string& name, const char* value) {
    char surplus = 0;
    if (name == "--package") return !(options.package = value).empty();
    if (name == "--data") return !(options.data = value).empty();
    if (name == "--frames") return std::sscanf(value, "%9d%c", &options.frames, &surplus) == 1;
    if (name == "--size") {
        return std::sscanf(value, "%5dx%5d%c", &options.width, &options.height, &surplus) == 2;
    }
    return false;
}

}  // namespace

std::optional<Options> Options::parse(std::span<char*> arguments) {
    Options options;
    while (!arguments.empty()) {
        if (std::string(arguments[0]) == "--developer") {
            options.developer = true;
            arguments = arguments.subspan(1);
            continue;
        }
        if (arguments.size() < 2 || !apply(options, arguments[0], arguments[1]))
            return std::nullopt;
        arguments = arguments.subspan(2);
    }

    // The game is landscape only.
    if (options.width < options.height) std::swap(options.width, options.height);

    const bool complete = !options.package.empty() && !options.data.empty() && options.height > 0;
    return complete ? std::optional(options) : std::nullopt;
}

}  // namespace vh::shell

#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vh {

class FormatArg;

/// Fills a printf pattern from typed arguments, one conversion at a time. A conversion that suits
/// its argument prints exactly as printf would, and a number of another numeric kind is converted
/// to the one asked for. A missing or unusable argument, "%n" and unknown conversions print
/// nothing, and each is named in `problems`.
std::string typedPrintf(std::string_view pattern, std::span<const FormatArg> arguments,
                        std::string& problems);

}  // namespace vh

#pragma once

#include <functional>
#include <string_view>

namespace vh {

enum class LogKind { Info, Error };

/// A diagnostic line. Safe on any thread.
[[gnu::format(printf, 1, 2)]] void logInfo(const char* format, ...);

/// Something that sound code and data never cause, such as a missing picture. The game carries on;
/// a test fails.
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

using LogSink = std::function<void(LogKind, std::string_view line)>;

/// Sends the log elsewhere than to the standard error stream, and returns the previous sink. The
/// sink gets one line at a time and must not log.
LogSink setLogSink(LogSink sink);

}  // namespace vh

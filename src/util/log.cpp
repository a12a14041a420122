/*
 * Formats printf-style messages and passes each finished line to a replaceable sink. One mutex
 * guards both the sink and the calls to it, so lines from different threads do not overlap.
 */
#include "util/log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace vh {
namespace {

struct Log {
    std::mutex mutex;
    LogSink sink = [](LogKind kind, std::string_view line) {
        std::fprintf(stderr, "%s%.*s\n", kind == LogKind::Error ? "error: " : "",
                     static_cast<int>(line.size()), line.data());
    };
};

// Never destroyed: other statics log from their destructors.
Log& theLog() {
    static Log& log = *new Log;
    return log;
}

[[gnu::nonnull(2)]] void write(LogKind kind, const char* format, va_list arguments) {
    va_list measured;
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // real formatting.
    va_copy(measured, arguments);
    // A formatting error returns a negative length, which becomes an empty line.
    std::string line(std::max(0, std::vsnprintf(nullptr, 0, format, measured)), '\0');
    va_end(measured);
    std::vsnprintf(line.data(), line.size() + 1, format, arguments);

    // Held while the sink runs, so a sink that logs would lock the mutex twice.
    const std::lock_guard lock(theLog().mutex);
    if (theLog().sink) theLog().sink(kind, line);
}

}  // namespace

void logInfo(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogKind::Info, format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogKind::Error, format, arguments);
    va_end(arguments);
}

LogSink setLogSink(LogSink sink) {
    const std::lock_guard lock(theLog().mutex);
    return std::exchange(theLog().sink, std::move(sink));
}

}  // namespace vh

/*
 * Keeps a mutex-guarded list of the living ExpectedError objects, against which the log sink
 * matches every line that is not Info, failing the test for a line without a match.
 */
#include "support/expected_error.h"

#include <gtest/gtest.h>

#include <iostream>
#include <mutex>
#include <vector>

#include "util/log.h"

namespace vh::test {
namespace {

std::mutex guardsMutex;
std::vector<ExpectedError*> guards;

}  // namespace

void failOnLoggedErrors() {
    setLogSink([](LogKind kind, std::string_view line) {
        if (kind == LogKind::Info) {
            std::cerr << line << '\n';
            return;
        }

        const std::lock_guard lock(guardsMutex);
        bool expected = false;
        for (ExpectedError* guard : guards) {
            if (line.find(guard->text_) == line.npos) continue;
            // No break here: every guard whose text matches counts the line.
            ++guard->count_;
            expected = true;
        }
        if (!expected) ADD_FAILURE() << "Logged error: " << line;
    });
}

ExpectedError::ExpectedError(std::string text) : ExpectedError(std::move(text), true) {}

ExpectedError::ExpectedError(std::string text, bool required)
    : text_(std::move(text)), required_(required) {
    const std::lock_guard lock(guardsMutex);
    guards.push_back(this);
}

ExpectedError::~ExpectedError() {
    const std::lock_guard lock(guardsMutex);
    // Removed under the lock, so the sink cannot reach a destroyed guard.
    std::erase(guards, this);
    if (required_ && count_ == 0) ADD_FAILURE() << "No error was logged with: " << text_;
}

}  // namespace vh::test

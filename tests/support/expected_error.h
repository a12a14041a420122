#pragma once

#include <string>

namespace vh::test {

/// From now on, every `logError` that no `ExpectedError` covers fails the running test.
void failOnLoggedErrors();

/// While it lives, logged errors that contain the text are welcome. If none came, the test fails.
class ExpectedError {
public:
    explicit ExpectedError(std::string text);
    ExpectedError(const ExpectedError&) = delete;
    ~ExpectedError();

    int count() const { return count_; }

protected:
    ExpectedError(std::string text, bool required);

private:
    friend void failOnLoggedErrors();

    std::string text_;
    bool required_;
    int count_ = 0;
};

/// The same, for tests that feed in damaged data and do not mind whether it is noticed.
class ToleratedError : public ExpectedError {
public:
    explicit ToleratedError(std::string text = "") : ExpectedError(std::move(text), false) {}
};

}  // namespace vh::test

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "support/expected_error.h"

namespace {

bool runAlone(const std::string& test) {
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + test;
    std::string brief = "--gtest_brief=1";
    char* const arguments[] = {program.data(), filter.data(), brief.data(), nullptr};

    std::cout << "[ RUN      ] " << test << std::endl;
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

/// The game's managers are process-wide, so every test needs a process of its own. ctest sees to
/// that; this does the same when a program is run by hand on several tests.
class OneProcessPerTest : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        if (tests.test_to_run_count() <= 1) return;

        std::string failures;
        for (int s = 0; s < tests.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *tests.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const testing::TestInfo& test = *suite.GetTestInfo(t);
                const std::string name = std::string(suite.name()) + '.' + test.name();
                if (test.should_run() && !runAlone(name)) failures += "[  FAILED  ] " + name + '\n';
            }
        }

        std::cout << '\n' << tests.test_to_run_count() << " tests ran.\n";
        std::cout << (failures.empty() ? "All passed.\n" : failures) << std::flush;
        std::_Exit(failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Real GL and a real mixer, but no display and no loudspeaker.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessPerTest);
    vh::test::failOnLoggedErrors();
    return RUN_ALL_TESTS();
}

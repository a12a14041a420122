#include <dlfcn.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "support/test_java.h"
#include "support/writable_directory.h"
#include "util/files.h"

namespace vh::shell {
namespace {

using namespace test;

struct Outcome {
    int exitCode;
    std::string log;
};

/// The shell's command line, with what it writes to the error stream going to `log`.
std::string shellCommand(const std::string& package, const std::string& data, int frames,
                         const std::string& log) {
    // Mesa's leaks are suppressed only in the test programs.
    return "ASAN_OPTIONS=detect_leaks=0 '" + buildDir() + "/bin/varnhollow' --frames " +
           std::to_string(frames) + " --package '" + package + "' --data '" + data + "' 2>'" + log +
           "'";
}

Outcome runShellOn(const std::string& data, const std::string& package = packageDir(),
                   const std::string& environment = "") {
    const TempDir logs;
    const std::string log = logs.path() + "/log";
    const std::string command = environment + " " + shellCommand(package, data, 3, log);
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), readWholeFile(log).value_or("")};
}

Outcome runShell(const std::string& package, const std::string& environment = "") {
    const TempDir data;
    return runShellOn(data.path() + "/new", package, environment);
}

TEST(Shell, StartsTheGameAndEndsCleanly) {
    const Outcome outcome = runShell(packageDir());
    EXPECT_EQ(outcome.exitCode, 0) << outcome.log;
    EXPECT_THAT(outcome.log, testing::HasSubstr("winSize = 1136.00 640.00"));
}

TEST(Shell, AMissingPackageOrDisplayIsOneClearLine) {
    const Outcome noPackage = runShell("/nowhere");
    EXPECT_EQ(noPackage.exitCode, 1);
    EXPECT_EQ(noPackage.log, "varnhollow: no resource package in /nowhere\n");

    const Outcome noGl = runShell(packageDir(), "SDL_VIDEODRIVER=dummy");
    EXPECT_EQ(noGl.exitCode, 1);
    EXPECT_THAT(noGl.log, testing::MatchesRegex("varnhollow: cannot open [^\n]*\n"));
}

TEST(Shell, ASecondGameOfTheSamePlayerSaysSoAndStops) {
    const TempDir data;
    const std::string player = data.path() + "/veteran";
    const std::string firstLog = data.path() + "/first.log";

    // The first game plays on until it is told to end, as a window that is closed.
    pid_t first = 0;
    const std::string command = "exec env " + shellCommand(packageDir(), player, 100000, firstLog);
    const char* arguments[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    ASSERT_EQ(
        posix_spawn(&first, "/bin/sh", nullptr, nullptr, const_cast<char**>(arguments), environ),
        0);
    const auto started = std::chrono::steady_clock::now();
    while (readWholeFile(firstLog).value_or("").find("winSize") == std::string::npos) {
        ASSERT_EQ(waitpid(first, nullptr, WNOHANG), 0) << readWholeFile(firstLog).value_or("");
        ASSERT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

    const Outcome second = runShellOn(player);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.log, "varnhollow: this player is playing already, in another window (" +
                              player + "); close that one first\n");

    // Another player of the same folder of accounts plays beside him.
    EXPECT_EQ(runShellOn(data.path() + "/new").exitCode, 0);

    kill(first, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << status << readWholeFile(firstLog).value_or("");

    // What the first one held goes with it.
    const Outcome again = runShellOn(player);
    EXPECT_EQ(again.exitCode, 0) << again.log;
}

TEST(Shell, UuidsAreUniqueAndTheDeviceIdBelongsToTheInstallation) {
    const auto ask = [](const char* method) {
        const TestJava java;
        return callJava<std::string>(kJavaHelperClass, method);
    };

    const WritableDirectory first;
    const std::string device = ask("getMacAddress");
    EXPECT_EQ(ask("getMacAddress"), device);
    EXPECT_NE(ask("createUUID"), ask("createUUID"));

    const WritableDirectory second;
    EXPECT_NE(ask("getMacAddress"), device);
}

TEST(Library, ExportsTheEntriesOfEveryEdition) {
    for (const std::string name : {
             "quistrel_varnhollow_varnhollow_nativePushCallbackMsg",
             "quistrel_varnhollowwiipay_varnhollow_nativePushCallbackMsg",
             "marrowdyne_varnhollow_varnhollow_nativePushCallbackMsg",
             "common_common_nativePushCallbackMsg",
             "merundo_varnhollowkakao_varnhollow_nativePushCallbackMsg",
             "ostrel_vhlw_varnhollow_nativePushCallbackMsg",
             "ostrel_vhlw_vivo_varnhollow_nativePushCallbackMsg",
             "brenvolta_vh_varnhollow_nativePushCallbackMsg",
             "merundo_varnhollowkakao_varnhollow_nativeToastButtonPos",
             "merundo_varnhollowkakao_varnhollow_GetToastBtnPosX",
             "merundo_varnhollowkakao_varnhollow_GetToastBtnPosY",
             "quistrel_varnhollow_varnhollow_nativeOnFacebookTestLikeFinished",
             "quistrel_varnhollow_varnhollow_nativeOnExchangeTapJoyPoints",
         }) {
        EXPECT_TRUE(dlsym(RTLD_DEFAULT, ("Java_com_" + name).c_str())) << name;
    }
}

}  // namespace
}  // namespace vh::shell

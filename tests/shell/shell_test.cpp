#include <dlfcn.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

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

Outcome runShell(const std::string& package, const std::string& environment = "") {
    const TempDir data;
    const std::string log = data.path() + "/log";

    // Mesa's leaks are suppressed only in the test programs.
    const std::string command = environment + " ASAN_OPTIONS=detect_leaks=0 '" + buildDir() +
                                "/bin/varnhollow' --frames 3 --package '" + package + "' --data '" +
                                data.path() + "/new' 2>'" + log + "'";
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), readWholeFile(log).value_or("")};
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

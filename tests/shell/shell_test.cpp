/*
 * Starts the built game as a separate process and judges it by its exit code and its error stream.
 * The simple tests go through `runShell`, which waits for a game of three frames; those about one
 * player in two windows spawn processes that overlap, and poll until the state they need is
 * reached. `RunScriptRoot` serves the same question for the run script, with stubs that record
 * each start. The last two tests spawn nothing: they call the Java helper and look up symbols in
 * the test program itself.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <thread>
#include <vector>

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
    // The system shell reads `environment` as assignments in front of the command. The log is read
    // into the result before this folder's object goes out of scope.
    const TempDir logs;
    const std::string log = logs.path() + "/log";
    const std::string command = environment + " " + shellCommand(package, data, 3, log);
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), readWholeFile(log).value_or("")};
}

Outcome runShell(const std::string& package, const std::string& environment = "") {
    // The folder `new` is not created here, so each call starts as a player without any files.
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
    // Compares the whole log, so a second line of any kind would fail the test. The pattern below
    // does the same by allowing a line break only at the end.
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
    // `exec` replaces the shell by `env`, and `env` becomes the game, so `first` is the game's own
    // process id and the signal below reaches it directly. `env` is needed because `exec` would
    // take the leading `ASAN_OPTIONS=...` for the name of a program.
    const std::string command = "exec env " + shellCommand(packageDir(), player, 100000, firstLog);
    const char* arguments[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    ASSERT_EQ(
        posix_spawn(&first, "/bin/sh", nullptr, nullptr, const_cast<char**>(arguments), environ),
        0);
    const auto started = std::chrono::steady_clock::now();
    // The line with `winSize` shows that the game is up. `waitpid` gives 0 while it runs, so an
    // early end fails at once, with the log, and not after the full minute.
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
    // A game that the signal killed outright would not count as exited, so this asks for an
    // orderly end with code 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << status << readWholeFile(firstLog).value_or("");

    // What the first one held goes with it.
    const Outcome again = runShellOn(player);
    EXPECT_EQ(again.exitCode, 0) << again.log;
}

/// The parent of a living process, or -1.
pid_t parentOf(pid_t child) {
    // For `42 (a) b) S 17 ...` the part after the last bracket gives state S and parent 17. If the
    // process is gone the text is empty: `rfind` finds nothing, `npos + 1` wraps to 0, and the
    // failed reads leave the parent at -1.
    const std::string stat = readWholeFile("/proc/" + std::to_string(child) + "/stat").value_or("");
    // The name in brackets may hold anything; the state and the parent follow its last bracket.
    std::istringstream rest(stat.substr(std::min(stat.rfind(')') + 1, stat.size())));
    char state = 0;
    pid_t parent = -1;
    rest >> state >> parent;
    // A zombie still has an entry with a parent, but it no longer runs.
    return state == 'Z' ? -1 : parent;
}

/// A copy of the run script in a root of its own, whose build is the one under test: the script
/// builds nothing, and each start of a server or a game is written down in `starts` with its
/// process id.
class RunScriptRoot {
public:
    RunScriptRoot() {
        namespace fs = std::filesystem;
        const std::string release = root_.path() + "/build/release";
        fs::create_directories(release + "/bin");
        fs::create_directories(root_.path() + "/tools");
        fs::create_directories(root_.path() + "/stubs");
        fs::copy_file(sourceDir() + "/run", root_.path() + "/run");
        fs::create_directory_symlink(sourceDir() + "/server", root_.path() + "/server");
        fs::create_directory_symlink(packageDir(), release + "/package");
        writeExecutable(release + "/build.ninja", "");

        // `start` puts `stubs` first on the path, so the script finds this `cmake`, which succeeds
        // without doing anything.
        writeExecutable(root_.path() + "/stubs/cmake", "#!/bin/sh\nexit 0\n");
        writeExecutable(root_.path() + "/tools/install-packages", "#!/bin/sh\nexit 0\n");
        writeExecutable(root_.path() + "/tools/find-python",
                        "#!/bin/sh\necho '" + root_.path() + "/stubs/python'\n");
        // `exec` keeps the process id that `$$` wrote down, so the recorded number is that of the
        // real Python, and `parentOf` can ask about it later. The stubs append with `>>`, so two
        // runs add to one list.
        writeExecutable(
            root_.path() + "/stubs/python",
            "#!/bin/sh\necho server $$ >>'" + starts() + "'\nexec '" + pythonPath() + "' \"$@\"\n");
        // Mesa's leaks are suppressed only in the test programs.
        writeExecutable(release + "/bin/varnhollow", "#!/bin/sh\necho game $$ >>'" + starts() +
                                                         "'\nASAN_OPTIONS=detect_leaks=0 exec '" +
                                                         buildDir() + "/bin/varnhollow' \"$@\"\n");
    }

    std::string data() const { return root_.path() + "/data"; }

    /// The process ids of the servers started so far.
    std::vector<pid_t> servers() const {
        std::istringstream lines(readWholeFile(starts()).value_or(""));
        std::vector<pid_t> found;
        std::string what;
        // Reads pairs such as `server 4711` until no whole pair is left; a file that does not
        // exist yet gives none.
        for (pid_t pid = 0; lines >> what >> pid;) {
            if (what == "server") found.push_back(pid);
        }
        return found;
    }

    /// Starts `./run --data DIR` in a process group of its own, its output going to `log`.
    pid_t start(const std::string& log) const {
        const std::string command = "PATH='" + root_.path() + "/stubs':\"$PATH\" exec '" +
                                    root_.path() + "/run' --data '" + data() + "' >'" + log +
                                    "' 2>&1";
        const char* arguments[] = {"/bin/sh", "-c", command.c_str(), nullptr};
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        // Group 0 means a new group with the child's own id. The test can then signal `-run` and
        // reach the script together with what it started in that group.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        pid_t run = 0;
        const int error = posix_spawn(&run, "/bin/sh", nullptr, &attributes,
                                      const_cast<char**>(arguments), environ);
        posix_spawnattr_destroy(&attributes);
        return error == 0 ? run : -1;
    }

private:
    std::string starts() const { return root_.path() + "/starts"; }

    // `ASSERT_TRUE` returns from the function it stands in, which a constructor does not allow.
    // Here it leaves only this helper, and the constructor goes on.
    static void writeExecutable(const std::string& path, const std::string& text) {
        ASSERT_TRUE(writeFileAtomically(path, text)) << path;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }

    TempDir root_;
};

TEST(Shell, TwoRunsOfTheSamePlayerStartedAtOnceStartOneServerAndOneGame) {
    const RunScriptRoot root;
    const std::string logs[] = {root.data() + "-first.log", root.data() + "-second.log"};
    const pid_t runs[] = {root.start(logs[0]), root.start(logs[1])};
    ASSERT_GT(runs[0], 0);
    ASSERT_GT(runs[1], 0);

    // One of them says that the player is playing already, and stops; the other plays on.
    int stopped = -1;
    int status = 0;
    const auto started = std::chrono::steady_clock::now();
    while (stopped < 0 && std::chrono::steady_clock::now() - started < std::chrono::seconds(60)) {
        for (int i = 0; i < 2 && stopped < 0; ++i) {
            // The first run that ends is reaped here, and `status` keeps its result for the checks
            // below. Both loops then stop, so the other run cannot overwrite it.
            if (waitpid(runs[i], &status, WNOHANG) == runs[i]) stopped = i;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Long enough for a server that the stopped run started to be gone, or a late one to show.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const int playing = stopped == 0 ? 1 : 0;
    const bool bothEnded =
        stopped >= 0 && waitpid(runs[playing], nullptr, WNOHANG) == runs[playing];
    const std::vector<pid_t> servers = root.servers();
    // Asked before the signals go out, since afterwards there may be no living server to ask
    // about.
    const pid_t serversRun = servers.size() == 1 ? parentOf(servers[0]) : -1;
    // The clean-up comes before the assertions, so a failed one cannot skip it. The stopped run's
    // group is signalled too, in case something it started is still there.
    for (const pid_t run : runs) kill(-run, SIGTERM);
    for (int i = 0; i < 2; ++i) {
        // A run that `waitpid` has already reported is left out, because its id is no longer a
        // child of this process.
        if (i != stopped && !(i == playing && bothEnded)) waitpid(runs[i], nullptr, 0);
    }

    ASSERT_GE(stopped, 0) << "neither run stopped";
    EXPECT_FALSE(bothEnded) << readWholeFile(logs[playing]).value_or("");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_THAT(
        readWholeFile(logs[stopped]).value_or(""),
        testing::HasSubstr("varnhollow: this player is playing already, in another window"));
    EXPECT_EQ(servers.size(), 1u);
    EXPECT_EQ(serversRun, runs[playing]) << "the game that plays has lost its server";
}

TEST(Shell, UuidsAreUniqueAndTheDeviceIdBelongsToTheInstallation) {
    // Each question gets a fresh `TestJava`, so an id that stays the same must come from the
    // writable directory and not from that object.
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
        // Java finds a native method by such a name, made of package, class and method, so each
        // entry must be visible among the program's global symbols.
        EXPECT_TRUE(dlsym(RTLD_DEFAULT, ("Java_com_" + name).c_str())) << name;
    }
}

}  // namespace
}  // namespace vh::shell

/*
 * Runs the local game server as a child process and controls it over one socket pair, which is the
 * child's standard input and output. The first line that the server writes names its ports; after
 * that, each command is one line of JSON answered by one line, strictly in turn. Closing the
 * channel ends the server. A restart uses the same command line again with the old ports added,
 * and repeats the wish to keep requests, which the new process does not know of.
 */
#include "support/local_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>

#include "engine/services/file_utils.h"
#include "util/files.h"

namespace vh::test {
namespace {

/// Keeps a loopback port from being handed to anybody else while the server that had it starts
/// again. Bound with the address reused, but not listening, it lets that server bind it too;
/// other programs' sockets, which take free ports for their own ends, pass it by.
class PortHold {
public:
    explicit PortHold(int port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const int yes = 1;
        // Has to come before bind to have any effect on it.
        setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    // A copy would close the same descriptor a second time.
    PortHold(const PortHold&) = delete;
    ~PortHold() { close(socket_); }

private:
    int socket_;
};

}  // namespace

LocalGameServer::LocalGameServer(const ServerOptions& options)
    : data_(options.data), logFile_(options.keepLog ? data_.path() + "/server.log" : "") {
    std::vector<std::string> commandLine = {
        pythonPath(),
        sourceDir() + "/server/main.py",
        "--controlled",
        "--package=" + packageDir(),
        "--data=" + data_.path(),
        "--account=" + options.account,
    };
    // The game's writable path as it stands now, so the game's directories must be set before a
    // server is made.
    commandLine.push_back("--payments=" + engine::FileUtils::instance().getWritablePath());
    if (!options.clientDirectory.empty()) {
        commandLine.push_back("--client=" + options.clientDirectory);
    }
    if (!options.extraFeatures.empty()) {
        commandLine.push_back("--features=" + options.extraFeatures);
    }
    // Kept without any port, so that restart can add those of the last run to a fresh copy.
    commandLine_ = commandLine;
    start(std::move(commandLine));
    // Blocks until the server has written its first line.
    readPorts();
}

LocalGameServer::~LocalGameServer() {
    // The server must still be alive to be asked. Defects become test failures rather than
    // exceptions, which must not leave a destructor.
    for (const std::string& defect : takeDefects()) ADD_FAILURE() << "local server: " << defect;
    stop();
}

void LocalGameServer::restart(bool gateMoves) {
    // What the old process knows is lost once it stops, so its defects are fetched first.
    for (const std::string& defect : takeDefects()) ADD_FAILURE() << "local server: " << defect;
    stop();
    // On a busy machine the ports, free until the new server binds them, went to other tests.
    const PortHold http(httpPort_);
    // With gateMoves the gate port is neither held nor passed on, and readPorts picks up whichever
    // one the new server reports. Both holds last until this function returns, by which time the
    // ports have been read.
    std::optional<PortHold> gate;
    if (!gateMoves) gate.emplace(gatePort_);
    std::vector<std::string> commandLine = commandLine_;
    commandLine.push_back("--port=" + std::to_string(httpPort_));
    if (!gateMoves) commandLine.push_back("--gate-port=" + std::to_string(gatePort_));
    start(std::move(commandLine));
    readPorts();
    if (keepsRequests_) keepRequests();
}

// The server ends with its input, so it cannot outlive even a test that crashes.
void LocalGameServer::stop() {
    close(channel_);
    // Waits for the process to be gone, which also keeps it from lingering as a zombie.
    waitpid(process_, nullptr, 0);
}

void LocalGameServer::readPorts() {
    const Json::Value ports = readLine();
    httpPort_ = JsonUtil::getInt(ports, "http_port");
    gatePort_ = JsonUtil::getInt(ports, "gate_port");
    if (httpPort_ == 0) throw std::runtime_error("the local server did not start");
}

// Taken by value because posix_spawnp wants pointers to writable characters; the strings must stay
// put until the call is made. The list of pointers ends with a null.
void LocalGameServer::start(std::vector<std::string> commandLine) {
    std::vector<char*> arguments;
    for (std::string& argument : commandLine) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    int ends[2];
    // Both ends close on exec, but the copies that dup2 makes below do not, so the child keeps
    // just those.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        throw std::runtime_error("no channel for the local server");
    }
    channel_ = ends[0];

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    if (!logFile_.empty()) {
        // Appending lets the log of a restarted server follow that of the one before.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile_.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0644);
    }
    // Nor does it hold the test's own sockets, which would outlive their closing over a restart.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnp(&process_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // If this process kept the child's end open, readLine would never see the end of the stream
    // when the server dies.
    close(ends[1]);
}

// Every command has to read its reply, even one that nobody needs, or the next command would take
// it for its own.
Json::Value LocalGameServer::command(const std::string& name, JsonUtil::Members arguments) {
    Json::Value order = JsonUtil::object(arguments);
    order["command"] = name;

    const std::string line = JsonUtil::toFastString(order);
    // Without the flag, writing to a dead server would raise SIGPIPE and kill the test; as it is,
    // readLine reports the death.
    send(channel_, line.data(), line.size(), MSG_NOSIGNAL);
    return readLine();
}

// Collects chunks until one ends in a newline: a reply of 10000 bytes takes at least three reads.
// As replies come strictly in turn, nothing follows that newline. An interrupted read is repeated,
// and the end of the stream gives an empty value and a test failure.
Json::Value LocalGameServer::readLine() {
    std::string line;
    while (!line.ends_with('\n')) {
        char chunk[4096];
        const ssize_t count = TEMP_FAILURE_RETRY(read(channel_, chunk, sizeof chunk));
        if (count <= 0) {
            ADD_FAILURE() << "the local server has died";
            return {};
        }
        line.append(chunk, static_cast<size_t>(count));
    }
    return JsonUtil::GetJsonFromString(line);
}

void LocalGameServer::spoilNextReply(Fault fault) {
    // Indexed by the value of Fault, so the two must keep the same order: value 2 sends "502".
    constexpr const char* kNames[] = {"late", "dropped", "502", "negative", "garbage", "null"};
    command("fault", {{"kind", kNames[static_cast<int>(fault)]}});
}

void LocalGameServer::releaseLateReply() {
    command("release_late_reply");
}

void LocalGameServer::keepRequests() {
    // Remembered here as well, so that restart can ask the new process again.
    keepsRequests_ = true;
    command("keep_requests");
}

Json::Value LocalGameServer::takeRequests() {
    if (!keepsRequests_) ADD_FAILURE() << "the server was not asked to keep requests";
    return command("take_requests");
}

Json::Value LocalGameServer::takeRealtimeRequests() {
    if (!keepsRequests_) ADD_FAILURE() << "the server was not asked to keep requests";
    return command("take_realtime_requests");
}

Json::Value LocalGameServer::takeRealtimeRefusals() {
    return command("take_realtime_refusals");
}

std::vector<std::string> LocalGameServer::takeDefects() {
    return JsonUtil::AsVector<std::string>(command("take_defects"));
}

std::string LocalGameServer::log() const {
    // A log that cannot be read gives an empty text instead of an error.
    return readWholeFile(logFile_).value_or("");
}

Json::Value LocalGameServer::account(int playerId) {
    return command("account", {{"player_id", playerId}});
}

void LocalGameServer::patchAccount(int playerId, const Json::Value& patch) {
    // The same command as in account(), with a patch added; the reply is read and dropped.
    command("account", {{"player_id", playerId}, {"patch", patch}});
}

Json::Value LocalGameServer::world(const std::string& name, const Json::Value& patch) {
    return command("world", {{"name", name}, {"patch", patch}});
}

// Sets an absolute time, where advanceClock adds to the present one.
void LocalGameServer::setClock(int seconds) {
    command("set_clock", {{"seconds", seconds}});
}

void LocalGameServer::advanceClock(int seconds) {
    command("advance_clock", {{"seconds", seconds}});
}

void LocalGameServer::push(int playerId, const std::string& event, const Json::Value& body) {
    command("push", {{"player_id", playerId}, {"event", event}, {"body", body}});
}

void LocalGameServer::dropRealtimeConnections() {
    command("drop_connections");
}

void LocalGameServer::spoilNextRealtimeAnswer(RealtimeFault fault) {
    // In the order of RealtimeFault, whose value is the index.
    constexpr const char* kNames[] = {"dropped", "garbage"};
    command("realtime_fault", {{"kind", kNames[static_cast<int>(fault)]}});
}

}  // namespace vh::test

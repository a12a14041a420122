#include "shell/player_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace vh::shell {

namespace {

/// A descriptor of the same file, inherited from whoever started the game, through which the lock
/// is held already, or -1. A launcher that holds the lock while it makes ready for the game (as
/// `./run` does while it starts the server) hands it on so.
int inheritedHolder(int own) {
    struct stat lock {};
    if (fstat(own, &lock) != 0) return -1;

    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string name = entry.path().filename().string();
        int descriptor = -1;
        const auto [end, failed] =
            std::from_chars(name.data(), name.data() + name.size(), descriptor);
        if (failed != std::errc() || end != name.data() + name.size() || descriptor == own)
            continue;

        struct stat other {};
        if (fstat(descriptor, &other) != 0 || other.st_dev != lock.st_dev ||
            other.st_ino != lock.st_ino) {
            continue;
        }
        // Its holder may take it again; another open of the file may not.
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            fcntl(descriptor, F_SETFD, FD_CLOEXEC);
            return descriptor;
        }
    }
    return -1;
}

}  // namespace

PlayerLock::PlayerLock(const std::string& writableDirectory) {
    const std::string path = writableDirectory + '/' + kFileName;
    // The lock goes with the process, however it ends, and no program that it starts keeps it.
    file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file_ < 0) throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));

    if (flock(file_, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    const int inherited = error == EWOULDBLOCK ? inheritedHolder(file_) : -1;
    close(file_);
    file_ = inherited;
    if (file_ >= 0) return;
    if (error == EWOULDBLOCK) {
        throw std::runtime_error("this player is playing already, in another window (" +
                                 writableDirectory + "); close that one first");
    }
    throw std::runtime_error("cannot lock " + path + ": " + std::strerror(error));
}

PlayerLock::~PlayerLock() {
    if (file_ >= 0) close(file_);
}

}  // namespace vh::shell

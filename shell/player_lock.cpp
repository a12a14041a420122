#include "shell/player_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace vh::shell {

PlayerLock::PlayerLock(const std::string& writableDirectory) {
    const std::string path = writableDirectory + '/' + kFileName;
    // The lock goes with the process, however it ends, and no program that it starts keeps it.
    file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file_ < 0) throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));

    if (flock(file_, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    close(file_);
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

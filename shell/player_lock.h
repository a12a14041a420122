#pragma once

#include <string>

namespace vh::shell {

/// Holds the writable directory for one game at a time. A directory is a phone of its own, and so
/// one player: a second game of his would log in beside the first, and each login would end the
/// other's, so that both lose what they do in turn.
class PlayerLock {
public:
    static constexpr const char* kFileName = "game.lock";

    /// Throws a line for the player when another game holds the directory. A lock that the
    /// game's launcher took for it, on a descriptor that the game inherits, is the game's.
    explicit PlayerLock(const std::string& writableDirectory);
    PlayerLock(const PlayerLock&) = delete;
    ~PlayerLock();

private:
    int file_ = -1;
};

}  // namespace vh::shell

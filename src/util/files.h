#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Files by their full path. `engine::FileUtils` finds them by name.

namespace vh {

std::optional<std::string> readWholeFile(const std::string& path);

/// What tells one version of a file from another without reading it: which file it is, its size,
/// and when it was last written and last changed, in nanoseconds of the wall clock.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t writtenAt = 0;
    std::int64_t changedAt = 0;

    bool operator==(const FileStamp&) const = default;

    /// Whether the file had been left alone for a while by `moment`. The file system dates a write
    /// by a clock that runs up to a tick behind, so a write just before or after a read could
    /// leave the same stamp; one well before it cannot, as any write after it moves the date.
    bool isSettledBefore(std::int64_t moment) const;
};

/// The stamp of a regular file, or nothing.
std::optional<FileStamp> stampOf(const std::string& path);

/// Now, on the clock that the file system dates its files by.
std::int64_t wallClockNanoseconds();

/// Ends the temporary name of a write in progress. No file that the game keeps, nor one that
/// anybody else leaves in its folder, is named so, and the launch clears away what a kill left
/// under it.
inline constexpr std::string_view kUnfinishedWriteSuffix = ".vh-writing";

/// Writes under a temporary name and renames, so that a kill or a full disk leaves the old file
/// whole. Creates the folders on the way.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

/// Removes, in the folder and below it, what a write that was cut short by a kill left behind.
void removeUnfinishedWrites(const std::string& folder);

/// Whether a name from outside, appended to a folder, stays inside it.
bool isSafeRelativePath(std::string_view name);

}  // namespace vh

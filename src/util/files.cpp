/*
 * Reads files whole, tells their versions apart by `stat`, and replaces them by renaming a
 * finished temporary file over the old one. `writeFileAtomically` and `removeUnfinishedWrites`
 * share one suffix, so the sweep must not run during a write, whose temporary file it would
 * delete.
 */
#include "util/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "util/string_util.h"

namespace vh {
namespace {

bool writeThrough(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;

    // `fwrite` returns 0 for an item of no bytes, so empty content has to count as written without
    // it.
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1;
    // `fflush` hands the buffer to the system and `fsync` sends it on to the disk. Both must
    // succeed before the caller renames, or the new name could stand for content that was never
    // stored.
    const bool stored = written && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // `fclose` stands first so that it runs even when an earlier step failed.
    return std::fclose(file) == 0 && stored;
}

}  // namespace

std::optional<std::string> readWholeFile(const std::string& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    if (!file || std::filesystem::is_directory(path, error)) return std::nullopt;

    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool FileStamp::isSettledBefore(std::int64_t moment) const {
    // Far more than the file system's tick, and than a read takes.
    constexpr std::int64_t kSettled = 2'000'000'000;
    // At a moment of 10 s, a file last written and changed at 7 s is settled, but one at 8 s is
    // not.
    return writtenAt < moment - kSettled && changedAt < moment - kSettled;
}

std::optional<FileStamp> stampOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    const auto nanoseconds = [](const timespec& time) {
        return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
    };
    return FileStamp{.device = status.st_dev,
                     .inode = status.st_ino,
                     .size = status.st_size,
                     .writtenAt = nanoseconds(status.st_mtim),
                     .changedAt = nanoseconds(status.st_ctim)};
}

std::int64_t wallClockNanoseconds() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    std::error_code ignored;  // A folder that cannot be made fails the write below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    // Staying in the same folder keeps the rename within one file system, where it replaces the
    // target in one step.
    const std::string temporary = path + std::string(kUnfinishedWriteSuffix);
    if (writeThrough(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) {
        return true;
    }
    std::remove(temporary.c_str());
    return false;
}

void removeUnfinishedWrites(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error) &&
            entry->path().native().ends_with(kUnfinishedWriteSuffix)) {
            fs::remove(entry->path(), error);
        }
    }
}

bool isSafeRelativePath(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != name.npos) return false;
    // Compares whole components, so "a/../b" is refused while "a..b" passes.
    return std::ranges::count(StringUtil::split(name, "/"), "..") == 0;
}

}  // namespace vh

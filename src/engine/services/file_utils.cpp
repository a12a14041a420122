/*
 * Turns package-relative names into full paths, and reads or stamps the files behind them. Name
 * lookups go through `find`, which tries the search paths, then the package root, and remembers
 * hits in `lookups_`. One mutex guards the directories and that map, but is free again while file
 * contents are read. Remembered paths are built from the package root and the search paths, so
 * changing either empties the map.
 */
#include "engine/services/file_utils.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace engine {
namespace {

bool isAbsolute(const std::string& path) {
    return path.starts_with('/');
}

bool isRegularFile(const std::string& path) {
    // With an error code the test answers false for a path it cannot examine, instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::string withSlash(const std::string& directory) {
    // An empty directory stays empty, since a lone slash would mean the file system root; "hd"
    // becomes "hd/".
    return directory.empty() || directory.ends_with('/') ? directory : directory + '/';
}

std::string absoluteDirectory(const std::string& directory) {
    std::error_code error;
    return withSlash(std::filesystem::absolute(directory, error).string());
}

}  // namespace

FileUtils& FileUtils::instance() {
    // Never destroyed: a detached loader thread may still be reading when the process ends.
    static auto* files = new FileUtils;
    return *files;
}

void FileUtils::setPackageRoot(const std::string& directory) {
    std::lock_guard lock(mutex_);
    packageRoot_ = absoluteDirectory(directory);
    lookups_.clear();
}

void FileUtils::setWritablePath(const std::string& directory) {
    std::lock_guard lock(mutex_);
    // The lookups can stay, because `find` does not consult this directory.
    writablePath_ = absoluteDirectory(directory);
}

std::string FileUtils::getPackageRoot() const {
    std::lock_guard lock(mutex_);
    return packageRoot_;
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard lock(mutex_);
    return writablePath_;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& directories) {
    std::lock_guard lock(mutex_);
    searchPaths_.clear();
    for (const std::string& directory : directories) searchPaths_.push_back(withSlash(directory));
    lookups_.clear();
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    return find(name).value_or(name);
}

bool FileUtils::isFileExist(const std::string& name) const {
    const auto path = find(name);
    // `find` passes absolute names through unchecked and may return a remembered file that has
    // since gone, so the disk is asked again.
    return path && isRegularFile(*path);
}

std::optional<std::string> FileUtils::readFile(const std::string& name) const {
    const auto path = find(name);
    if (!path || !isRegularFile(*path)) return std::nullopt;

    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path->c_str(), "rb"),
                                                               &std::fclose);
    if (!file) return std::nullopt;

    // The size found first saves growing the string; whatever the file holds by then is read.
    std::error_code error;
    const auto size = std::filesystem::file_size(*path, error);
    std::string bytes(error ? 0 : size, '\0');
    // If the file shrank meanwhile, this cuts the unused zeros: 10 bytes expected and 7 read leave
    // 7.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));

    char rest[4096];
    // Collects what was added since the size was taken, or the whole file if the size was unknown.
    while (const std::size_t count = std::fread(rest, 1, sizeof rest, file.get())) {
        bytes.append(rest, count);
    }
    // A read error also ends the loop, and a partial file must not pass for a whole one.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

std::optional<vh::FileStamp> FileUtils::stampFile(const std::string& name) const {
    const auto path = find(name);
    return path ? vh::stampOf(*path) : std::nullopt;
}

void FileUtils::clearLookupCache() {
    std::lock_guard lock(mutex_);
    lookups_.clear();
}

void FileUtils::forgetLookup(const std::string& name) {
    std::lock_guard lock(mutex_);
    lookups_.erase(name);
}

std::optional<std::string> FileUtils::find(const std::string& name) const {
    if (isAbsolute(name)) return name;

    std::lock_guard lock(mutex_);
    if (const auto known = lookups_.find(name); known != lookups_.end()) return known->second;

    for (const std::string& directory : searchPaths_) {
        // With the root "/app/", "hd/" and "a.png" give "/app/hd/a.png", while "/data/" gives
        // "/data/a.png".
        const std::string path = (isAbsolute(directory) ? "" : packageRoot_) + directory + name;
        if (isRegularFile(path)) return lookups_[name] = path;
    }
    if (isRegularFile(packageRoot_ + name)) return lookups_[name] = packageRoot_ + name;
    return std::nullopt;
}

}  // namespace engine

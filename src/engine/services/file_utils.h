#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "util/files.h"

namespace engine {

/// Finds files by their package-relative name: through the search paths, then in the package.
/// Loader threads use it too, so every operation is safe on any thread.
class FileUtils {
public:
    static FileUtils& instance();

    /// The host names both directories before the application starts.
    void setPackageRoot(const std::string& directory);
    void setWritablePath(const std::string& directory);

    /// Both end with a slash.
    std::string getPackageRoot() const;
    std::string getWritablePath() const;

    /// Directories tried in order before the package root. A relative one lies in the package.
    void setSearchPaths(const std::vector<std::string>& directories);

    /// The full path of the first file of that name. An absolute name, or one that is found
    /// nowhere, comes back unchanged. Hits are remembered; misses are not.
    std::string fullPathForFilename(const std::string& name) const;

    bool isFileExist(const std::string& name) const;

    /// The bytes of a file found as above. Says nothing on failure: the caller knows if it matters.
    std::optional<std::string> readFile(const std::string& name) const;

    /// The stamp of the file that `readFile` reads under that name, or nothing.
    std::optional<vh::FileStamp> stampFile(const std::string& name) const;

    /// Needed after a file appears in, or leaves, a directory that shadows another.
    void clearLookupCache();
    void forgetLookup(const std::string& name);

private:
    std::optional<std::string> find(const std::string& name) const;

    mutable std::mutex mutex_;
    std::string packageRoot_ = "./";
    std::string writablePath_ = "./";
    std::vector<std::string> searchPaths_;
    mutable std::unordered_map<std::string, std::string> lookups_;
};

}  // namespace engine

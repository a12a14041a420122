#pragma once

#include <string>

namespace vh::test {

// Absolute, with no slash at the end.
std::string sourceDir();
std::string buildDir();
std::string packageDir();
std::string screensDir();

/// The interpreter that has the local server's modules.
std::string pythonPath();

/// A new empty directory that goes with this object.
class TempDir {
public:
    TempDir();
    /// Or, if named, a directory that is made if need be, and stays.
    explicit TempDir(const std::string& kept);
    TempDir(const TempDir&) = delete;
    ~TempDir();

    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool owned_ = true;
};

}  // namespace vh::test

#pragma once

#include <string>

#include "support/paths.h"

namespace vh::test {

/// A temporary directory that is the engine's writable directory and its first search path.
class WritableDirectory : public TempDir {
public:
    WritableDirectory();
    /// A directory left by an earlier run, which stays.
    explicit WritableDirectory(const std::string& kept);

    /// Writes a file, making its folders, and gives its full path.
    std::string write(const std::string& name, const std::string& bytes) const;
};

}  // namespace vh::test

/*
 * Supplies the directories fixed at build time through macros, and a directory object that either
 * deletes itself or stays.
 */
#include "support/paths.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace vh::test {

std::string sourceDir() {
    return VH_SOURCE_DIR;
}

std::string buildDir() {
    return VH_BUILD_DIR;
}

std::string packageDir() {
    return VH_BUILD_DIR "/package";
}

std::string screensDir() {
    return VH_SOURCE_DIR "/build/screens";
}

std::string pythonPath() {
    return VH_PYTHON;
}

TempDir::TempDir() : TempDir(std::string()) {}

// `owned_` is settled from the name given, before `path_` is replaced, and alone decides whether
// the destructor deletes.
TempDir::TempDir(const std::string& kept) : path_(kept), owned_(kept.empty()) {
    if (!owned_) {
        std::filesystem::create_directories(path_);
        return;
    }
    path_ = std::filesystem::temp_directory_path() / "varnhollow-XXXXXX";
    // mkdtemp writes the unique name over the six X's in place.
    if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot create " + path_);
}

TempDir::~TempDir() {
    if (!owned_) return;
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace vh::test

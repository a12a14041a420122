/*
 * Points the engine's writable path and file search at a temporary directory, and fills it with
 * files.
 */
#include "support/writable_directory.h"

#include <filesystem>
#include <fstream>

#include "engine/services/file_utils.h"

namespace vh::test {

WritableDirectory::WritableDirectory() : WritableDirectory(std::string()) {}

WritableDirectory::WritableDirectory(const std::string& kept) : TempDir(kept) {
    engine::FileUtils::instance().setWritablePath(path());
    engine::FileUtils::instance().setSearchPaths({path()});
}

std::string WritableDirectory::write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path file = path() + '/' + name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;

    // The engine may have looked this name up before the file was there, so what it remembers of
    // the name is dropped.
    engine::FileUtils::instance().forgetLookup(name);
    return file;
}

}  // namespace vh::test

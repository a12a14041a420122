#include "util/files.h"

#include <unistd.h>

#include <algorithm>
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

    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1;
    const bool stored = written && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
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

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    std::error_code ignored;  // A folder that cannot be made fails the write below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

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
    return std::ranges::count(StringUtil::split(name, "/"), "..") == 0;
}

}  // namespace vh

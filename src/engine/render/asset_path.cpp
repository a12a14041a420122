/*
 * Turns backslashes into slashes, joins the name to the referrer's folder and resolves dot
 * segments by text alone, without looking at the disk.
 */
#include "engine/render/asset_path.h"

#include <algorithm>
#include <filesystem>

namespace engine {

std::string pathBeside(const std::string& referrer, std::string name) {
    std::ranges::replace(name, '\\', '/');
    return (std::filesystem::path(referrer).parent_path() / name).lexically_normal().string();
}

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <string_view>

// Files by their full path. `engine::FileUtils` finds them by name.

namespace vh {

std::optional<std::string> readWholeFile(const std::string& path);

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

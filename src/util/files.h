#pragma once

#include <optional>
#include <string>
#include <string_view>

// Files by their full path. `engine::FileUtils` finds them by name.

namespace vh {

std::optional<std::string> readWholeFile(const std::string& path);

/// Writes under a temporary name and renames, so that a kill or a full disk leaves the old file
/// whole. Creates the folders on the way.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

/// Removes, in the folder and below it, what a write that was cut short by a kill left behind.
void removeUnfinishedWrites(const std::string& folder);

/// Whether a name from outside, appended to a folder, stays inside it.
bool isSafeRelativePath(std::string_view name);

}  // namespace vh

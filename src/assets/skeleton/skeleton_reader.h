#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/skeleton/skeleton_data.h"

namespace vh {

/// Reads ".spine" files: JSON documents of bones, their pictures and keyframed animations.
/// A file that is unreadable, has no bones or names a wrong parent gives null; any other bad entry
/// is skipped. Both are logged.
class SkeletonReader {
public:
    static std::unique_ptr<SkeletonData> load(const std::string& path);

    /// `source` names the text in log lines.
    static std::unique_ptr<SkeletonData> parse(std::string_view text, const std::string& source);

    /// Starts reading and building these files' skeletons on other threads, so that `load` finds
    /// them done; what it does not find, it does itself. A file rejected there is logged there.
    static void prefetch(std::vector<std::string> paths);
    /// Forgets whatever was prefetched and not loaded.
    static void dropPrefetched();
};

}  // namespace vh

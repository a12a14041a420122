#pragma once

#include <memory>
#include <string>
#include <string_view>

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
};

}  // namespace vh

#pragma once

#include <string_view>

#include "assets/strings/localized_string.h"

namespace vh {

/// Adds the `"key" = "value";` lines of a string file to `table`; the first entry of a key wins.
/// Returns how many lines were neither an entry, a comment nor blank.
int parseStringsFile(std::string_view text, LocalizedString::Table& table);

}  // namespace vh

#pragma once

#include <string_view>

// The buildings grow by showing more of their bones. A name that a figure lacks is passed over.

namespace vh {

class Skeleton;

/// The named bone, with all that hangs on it.
void showBones(Skeleton& skeleton, std::string_view name, bool visible);

/// The bones "<stem>1" to "<stem><count>".
void showNumberedBones(Skeleton& skeleton, std::string_view stem, int count, bool visible);

void neverDrawBone(Skeleton& skeleton, std::string_view name);

}  // namespace vh

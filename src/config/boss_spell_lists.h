#pragma once

#include <vector>

namespace vh {

class ClassType;

/// The spells of a boss, as pairs of (spell id, level). Any other class has only the last of them,
/// the passive that all bosses share.
std::vector<int> getBossSpell(const ClassType* boss);

}  // namespace vh

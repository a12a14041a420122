#pragma once

#include <map>

namespace vh {

/// Equipment attributes: attribute id to value.
using AttrMap = std::map<int, float>;

/// Adds each attribute to that of `total`, where a missing one counts as 0.
inline void addAttrs(AttrMap& total, const AttrMap& attrs) {
    for (const auto& [id, value] : attrs) total[id] += value;
}

}  // namespace vh

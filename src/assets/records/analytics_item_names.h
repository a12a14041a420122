#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace vh {

/// What the analytics service calls each usable item, by item type.
extern std::map<int32_t, std::string> talkdingDataUsedItemType2Str;

/// Fills the table; a step of the launch.
void appinit_r_cpp();

}  // namespace vh

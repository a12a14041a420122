#pragma once

#include "config/class_config.h"

namespace vh {

/// The numbers are the hero ids.
enum class Race { Undead = 0, Orc = 1, Elf = 2 };

inline constexpr Race kRaces[] = {Race::Undead, Race::Orc, Race::Elf};

const ClassType* classOf(Race race);
const GlobalType* kindOf(Race race);

/// "undead", "orc" or "elf", with which the keys of its texts begin.
const char* wordOf(Race race);

}  // namespace vh

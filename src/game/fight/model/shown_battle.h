#pragma once

#include <optional>

#include "game/fight/model/war_info_data.h"

namespace vh {

/// What the models know of the battlefield that is on the screen. Its controller keeps it.
struct ShownBattle {
    /// None while there is no battlefield.
    static inline std::optional<FightingType> type;
    /// The hero fights by itself. The player's choice lasts from fight to fight on one map.
    static inline bool autoFight = false;
};

}  // namespace vh

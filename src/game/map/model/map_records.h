#pragma once

#include <array>
#include <string>
#include <vector>

// The records of "maps/map.conf" and of a map's side file.

namespace vh {

enum class MapState { Locked = 0, Open = 1, Cleared = 2 };

/// One map of the world.
struct MapUnit {
    int id = 0;
    std::string tmx;
    std::string conf;
    /// Its place on the overview.
    int x = 0;
    int y = 0;
    /// The kind of ground, 1 to 5, which chooses pictures and music.
    int kind = 0;
    /// The map whose clearing opens this one, and the two that this one opens; 0 for none.
    int ptID = 0;
    int lcID = 0;
    int rcID = 0;
    int lv_up = 0;
    int lv_down = 0;
    /// The number of its group of missions.
    std::string desc;
    std::string name;
    MapState state = MapState::Locked;
    int boss_type = 0;
    int enter_pvp_cost = 0;
};

/// How many of an item a map shop sells, and the seconds until it has them again.
struct MapShopLimit {
    int itemId = 0;
    int num = 0;
    int cd = 0;
};

/// The rules of the current map.
struct MapInfo {
    /// Draws stay below `upper`.
    struct Range {
        int lower = 0;
        int upper = 0;
    };

    struct PassAward {
        int exp = 0;
        int silver = 0;
        int zeus = 0;
    };

    struct WinCondition {
        bool flag = false;
        std::vector<int> troopIds;
    };

    /// The conditions in their order; the first whose flag is set decides.
    enum Goal {
        kDefeatAllListed,
        kDefeatAnyListed,
        kDefeatEverything,
        kReachAnyListed,
        kGoalCount
    };

    float barrackExpense = 0;
    float speedRestore = 0;
    float speedUse = 0;
    Range zeus;
    Range bigPurse;
    Range smallPurse;
    Range speed;
    PassAward passAward;
    std::array<WinCondition, kGoalCount> winConditions;
};

/// One line of a story dialog.
struct dailogInfo {
    /// Who speaks.
    int head = 0;
    std::string string;
};

using dailog = std::vector<dailogInfo>;

}  // namespace vh

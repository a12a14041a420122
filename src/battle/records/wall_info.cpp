/*
 * Stores a wall as its class and health, and takes its place from the grid instead of the row.
 * `initiate` leaves the class to the constructor.
 */
#include "battle/records/wall_info.h"

#include "battle/battle_constants.h"
#include "config/class_type.h"

namespace vh {

WallInfo::WallInfo() {
    setClassType(ClassType::wall_none);
    // Comes after the class, whose height decides `top`.
    setLeftBottom(BattleGrid::kWallColumn, 0);
}

std::shared_ptr<WallInfo> WallInfo::create(int hp) {
    auto info = std::make_shared<WallInfo>();
    info->hp = hp;
    return info;
}

std::shared_ptr<WallInfo> WallInfo::create(const std::vector<int>& row, int version) {
    auto info = std::make_shared<WallInfo>();
    info->initiate(row, version);
    return info;
}

std::vector<int> WallInfo::getData() const {
    return {ClassType::wall_none->id(), hp};
}

int WallInfo::initiate(const std::vector<int>& row, int /*version*/) {
    if (row.size() > 1) hp = row[1];
    // Counts both fields even if the row was shorter and `hp` kept its value.
    return 2;
}

}  // namespace vh

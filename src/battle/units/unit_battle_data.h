#pragma once

#include <algorithm>

#include "config/class_config.h"

namespace vh {

/// A fighter's statistics. It has a base set, and a current one that the fight works on.
struct UnitBattleData {
    static UnitBattleData createData(const ClassConfig& config) {
        return {.hp = config.hp,
                .mp = config.mp,
                .attack = config.ap,
                .defence = config.dp,
                .critical = config.critical,
                .tenacity = config.tenacity,
                .speed = config.speed,
                .attackType = config.attackType,
                .defenceType = config.defenceType};
    }

    /// Regenerates, up to the base values.
    void update(const UnitBattleData& base, float dt) {
        hp = std::min(hp + std::max(dt * hpRecovery, 0.0f), base.hp);
        mp = std::min(mp + std::max(dt * mpRecovery, 0.0f), base.mp);
    }

    float hp = 0;
    float mp = 0;
    /// Per second.
    float hpRecovery = 0;
    float mpRecovery = 0;
    float attack = 0;
    float defence = 0;
    float critical = 0;
    float tenacity = 0;
    /// Cells per second along x, so negative on the right side.
    float speed = 0;
    const AttackType* attackType = nullptr;
    const DefenceType* defenceType = nullptr;
};

}  // namespace vh

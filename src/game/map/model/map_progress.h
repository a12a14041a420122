#pragma once

namespace vh {

/// Records that a map has been won, and opens those of its children that were locked.
void recordMapCleared(int mapId);

struct BossHp {
    int current = 1;
    int maximum = 1;

    float percent() const;
};

/// What the player's fights have left of a map's boss. One that was never fought has 1 of 1.
BossHp computeBossHp(int bossClassId);

}  // namespace vh

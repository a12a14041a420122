#pragma once

#include "battle/battle_constants.h"
#include "battle/entity/battle_entity.h"

namespace vh {

class Unit;

/// A stone from behind a wall. It always takes the same time, and its path is only for show.
class ThrownWallStone : public BattleEntity {
public:
    ThrownWallStone(Unit& wall, Unit& target, float damage)
        : wall_(wall), target_(target), damage_(damage) {}

    void start() override;
    void update(float dt) override;

    Unit& getTarget() const { return target_; }

    /// Where to draw it on a screen of this size. It comes from beyond the edge, level with `aim`:
    /// the target's x on screen and the y of its figure's centre, both as they were at the start.
    ScreenPoint getScreenPoint(ScreenPoint aim, float visibleWidth, float visibleHeight) const;

private:
    Unit& wall_;
    Unit& target_;
    float damage_;
    float elapsed_ = 0;
};

}  // namespace vh

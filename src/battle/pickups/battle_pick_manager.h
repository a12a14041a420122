#pragma once

#include <optional>

#include "battle/entity/battle_entity.h"

namespace vh {

class Unit;

/// Rolls the drops of a fight and keeps the balls that lie on the field, at most 64.
class BattlePickManager : public BattleEntityManager {
public:
    explicit BattlePickManager(BattleManager& battle) : BattleEntityManager(battle, 64, 32) {}

    /// Rolls for a fighter that has just died. A bigger one drops more often.
    void startRedBlueItem(Unit& dead);
    /// Does nothing when that ball is gone.
    void pickUpItem(int index);

private:
    /// The kind that drops, if any.
    std::optional<int> createRedBlueItem(const Unit& dead) const;
    bool canDrop(int kind, int unlockLevel) const;

    int nextIndex_ = 0;
};

}  // namespace vh

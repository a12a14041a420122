#pragma once

#include "battle/classes/melee_actions.h"

namespace vh {

class Hero;

/// A blow. During the sword spell it runs right up to its enemy.
class HeroUndeadNoneAction : public PlainBlowAction {
public:
    static void onSpellSwordAttack(Hero& hero);

    Unit* getTarget(Unit& unit) const override;
};

/// A blow, which looks heavier while it is stone.
class HeroOrcNoneAction : public ClassAction {
public:
    void onUnitDoAttack(Unit& unit) const override;
};

/// A shot, or with her passive's luck three.
class HeroElfNoneAction : public ClassAction {
public:
    void onUnitDoAttack(Unit& unit) const override;
};

}  // namespace vh

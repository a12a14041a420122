#pragma once

#include "battle/classes/class_action.h"

namespace vh {

/// A bomb at the farthest enemy within reach.
class GoblinNoneAction : public ClassAction {
public:
    void onUnitDoAttack(Unit& unit) const override;
};

/// Its bombs pile up on a target, and then explode together.
class GoblinNippleAction : public GoblinNoneAction {
public:
    void init(const Json::Value& entry) override;
    void onGoblinNippleAttack(Unit& thrower, Unit& target) const override;

private:
    int layers_ = 3;
    float damage_ = 100;
};

/// May send a heavier bomb to any enemy instead, and always does as it dies.
class GoblinCrazyAction : public GoblinNoneAction {
public:
    void init(const Json::Value& entry) override;
    void onUnitDoAttack(Unit& unit) const override;
    void ontUnitDoDeadAttack(Unit& unit) const override { throwCrazyBomb(unit); }

private:
    void throwCrazyBomb(Unit& unit) const;

    ClassOdd odd_;
    float ratio_ = 0;
};

/// May add a second bomb, which explodes around any enemy.
class GoblinIncisorAction : public GoblinNoneAction {
public:
    void init(const Json::Value& entry) override;
    void onUnitDoAttack(Unit& unit) const override;
    void onGoblinBombAttack(Unit& thrower, Unit& target) const override;

private:
    ClassOdd odd_{0.5f};
    float damage_ = 100;
};

/// Its bomb splits, to hit those before and behind the target too.
class GoblinMultiAction : public ClassAction {
public:
    void onUnitDoAttack(Unit& unit) const override;
};

/// The first splitting bomb to reach a fighter may set it on fire.
class GoblinMissileAction : public GoblinMultiAction {
public:
    void init(const Json::Value& entry) override { odd_.load(entry); }
    void onGoblinFireAttack(Unit& thrower, Unit& target) const override;

private:
    ClassOdd odd_{0.5f};
};

}  // namespace vh

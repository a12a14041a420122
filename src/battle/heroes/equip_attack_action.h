#pragma once

#include <map>

namespace vh {

class Hero;
class Unit;

/// What a hero's equipment does when the hero strikes or is struck.
class EquipAttackAction {
public:
    /// How far around the target a splash or a ring's touch reaches.
    static constexpr float kSplashRange = 0.75f;

    explicit EquipAttackAction(Hero& hero) : hero_(hero) {}

    /// Keeps the attributes that concern it, cut to whole numbers.
    void init(const std::map<int, float>& attrs);

    void doAttack(Unit& target);
    void onDefence(Unit& attacker);

    void doIce(Unit& target, float amount);
    void doPoison(Unit& target, float amount);

private:
    void apply(int id, float value, Unit& target);
    void doSplash(Unit& target, float percent);
    void doTheft(Unit& target, int coins);

    Hero& hero_;
    std::map<int, float> attrs_;
    float gemHpPerHit_ = 0;
};

}  // namespace vh

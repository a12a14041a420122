#pragma once

#include <map>

#include "battle/heroes/equip_attack_action.h"
#include "battle/heroes/equip_ring_action.h"

namespace vh {

class AttackType;

/// Turns the attributes of a hero's equipment, gems and rings into their effects.
class EquipActionMgr {
public:
    explicit EquipActionMgr(Hero& hero) : hero_(hero), attack_(hero), rings_(hero) {}

    void initEquipAction(const std::map<int, float>& attrs);
    /// Raises the hero's own statistics.
    void changeSelf();
    /// Improves the hero's army and spells.
    void startFight();

    void doAttack(Unit& target);
    void onDefence(Unit& attacker) { attack_.onDefence(attacker); }
    void updateRing(float dt) { rings_.update(dt); }

    /// From 0 to 1.
    float getBlockChance(const AttackType* type) const;
    float getCriticalDamageAdd() const;
    bool haveRingEffect() const { return !rings_.empty(); }
    /// False for the attributes of troops and spells.
    bool haveEquipAttrWithType(int id) const;

private:
    /// 0 when absent.
    float valueOf(int id) const;
    void changeHeroAttr(int id, float value);
    void raiseArmyHp(float factor);
    void raiseTroops(int id, float factor);
    void improveSpell(int id, float percent);

    Hero& hero_;
    std::map<int, float> attrs_;
    EquipAttackAction attack_;
    EquipRingAction rings_;
};

}  // namespace vh

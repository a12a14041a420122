#pragma once

#include <memory>
#include <vector>

#include "battle/spells/passive_spells.h"

namespace vh {

/// A hero's passive spells. They react in the order in which the hero has them.
class PassiveSpellMgr {
public:
    explicit PassiveSpellMgr(Hero& hero) : hero_(hero) {}

    void insertPassiveSpell(const SpellConfig& config, int level);

    void increaseSelf(float dt);
    /// Nothing reacts to a wall or to the dead.
    void doAttack(Unit& target);
    void damage();
    void spell();

    // Each question is one draw, if the hero has that spell.

    /// The seconds to add to a stun, or 0.
    float getOrcBrute() const;
    /// Whether this attack shoots at three enemies.
    bool getElfHeartPhantom() const;

private:
    const PassiveBaseSpell* find(int spellId) const;

    Hero& hero_;
    std::vector<std::unique_ptr<PassiveBaseSpell>> spells_;
};

}  // namespace vh

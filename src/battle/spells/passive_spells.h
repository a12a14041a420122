#pragma once

#include <memory>

namespace vh {

class Hero;
class SpellConfig;
class Unit;
struct SpellLevelConfig;

/// A spell that is never cast, but reacts to moments of its hero's fight.
class PassiveBaseSpell {
public:
    /// Null for a spell that is no known passive.
    static std::unique_ptr<PassiveBaseSpell> createPassiveSpell(Hero& hero,
                                                                const SpellConfig& config,
                                                                int level);

    PassiveBaseSpell(Hero& hero, const SpellConfig& config, int level)
        : hero_(hero), config_(config), level_(level) {}
    virtual ~PassiveBaseSpell() = default;

    /// Every step.
    virtual void increaseSelf(float /*dt*/) {}
    /// The hero's attack lands.
    virtual void attack(Unit& /*target*/) {}
    /// The hero is hit.
    virtual void damage() {}
    /// The hero casts, and has paid.
    virtual void spell() {}

    int getSpellId() const;
    const SpellLevelConfig& values() const;
    /// One draw against the level's chance.
    bool rollOdd() const;

protected:
    Hero& hero() const { return hero_; }
    const SpellConfig& config() const { return config_; }

private:
    Hero& hero_;
    const SpellConfig& config_;
    int level_;
};

}  // namespace vh

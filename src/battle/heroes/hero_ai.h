#pragma once

#include <optional>
#include <vector>

#include "battle/battle_constants.h"
#include "util/weak_ptr.h"

namespace vh {

class Hero;
class SpellLauncher;

/// Casts a hero's spells and drinks its potions. Nothing that it does is recorded, and its waits
/// come from the system generator: in a replay it decides again.
class HeroAI : public Trackable {
public:
    explicit HeroAI(Hero& hero);
    ~HeroAI() override = default;

    virtual void update(float dt);

    /// Whether it acts at all. A new one does.
    bool getDeposit() const { return deposit_; }
    void activeDeposit(bool on) { deposit_ = on; }

    /// Casts the spell if the hero can and there is a use for it.
    bool tryLaunchSpell(SpellLauncher& launcher);

protected:
    Hero& getHero() const { return hero_; }

private:
    void updateSpells(float dt);
    void updatePotions();

    std::optional<BattlePoint> findCastPoint(const SpellLauncher& launcher) const;
    /// Where the spell hits the most badly hurt enemies.
    std::optional<BattlePoint> getMaxProfit(const SpellLauncher& launcher) const;
    /// Where it reaches the most wounded friends.
    std::optional<BattlePoint> getElfAddProfit(const SpellLauncher& launcher) const;
    std::optional<BattlePoint> getUndeadGravMaxProfit(const SpellLauncher& launcher) const;

    Hero& hero_;
    /// For each launcher, how long it still hesitates once the spell is ready.
    std::vector<float> waits_;
    bool deposit_ = true;
};

}  // namespace vh

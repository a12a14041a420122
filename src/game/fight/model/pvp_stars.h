#pragma once

namespace vh {

class Unit;

/// The three stars of an attack on another player's defence: the own hero still standing at the
/// end, the enemy hero killed, and half of the enemy population killed.
class PvpStars {
public:
    enum Star { kOwnHeroAlive = 1, kEnemyHeroKilled = 2, kHalfPopulationKilled = 3 };
    /// The stars that one unit has won, each 0 when it won none.
    struct Won {
        Star hero = Star{};
        Star population = Star{};
    };

    /// The enemy's population when the battle starts.
    void start(int enemyPopulation) { enemyPopulation_ = enemyPopulation; }

    /// For an enemy that has died, and for the own hero once the battle is over.
    Won rate(const Unit& unit);

    int count() const { return ownHeroAlive_ + enemyHeroKilled_ + halfPopulationKilled_; }
    bool hasOwnHeroStar() const { return ownHeroAlive_; }

private:
    bool ownHeroAlive_ = false;
    bool enemyHeroKilled_ = false;
    bool halfPopulationKilled_ = false;
    int killedPopulation_ = 0;
    int enemyPopulation_ = 0;
};

}  // namespace vh

#include "game/fight/model/pvp_stars.h"

#include "battle/units/unit.h"

namespace vh {

PvpStars::Won PvpStars::rate(const Unit& unit) {
    Won won;
    if (unit.isLeft()) {
        if (unit.isHero() && unit.isAlive() && !ownHeroAlive_) {
            ownHeroAlive_ = true;
            won.hero = kOwnHeroAlive;
        }
        return won;
    }

    if (unit.isHero() && !enemyHeroKilled_) {
        enemyHeroKilled_ = true;
        won.hero = kEnemyHeroKilled;
    }
    if (halfPopulationKilled_) return won;

    // The hero's population counts too. An integer half: 7 at the start are halved at 3.
    killedPopulation_ += unit.getPopu();
    if (killedPopulation_ >= enemyPopulation_ / 2) {
        halfPopulationKilled_ = true;
        won.population = kHalfPopulationKilled;
    }
    return won;
}

}  // namespace vh

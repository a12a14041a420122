#pragma once

#include "game/fight/model/pvp_stars.h"

namespace engine {
class Node;
}

namespace vh {

class PvpStarBorad;
class RenderHero;

/// What an attack on a player's defence shows of its stars, in a PvP run and in the league war
/// alike: the board above the field that collects them, and the pause at the end in which the own
/// hero's star shows before the result.
class PvpStarShow {
public:
    /// When the battle starts: the board goes onto `host`.
    void start(engine::Node& host, int enemyPopulation);
    /// For an enemy that has died, and for the own hero at the end.
    void rate(const Unit& unit);
    int count() const { return stars_.count(); }

    /// Runs the board and the pause. True once, when the pause has just run out: the end goes on.
    bool update(float dt);
    /// At the end of the battle the own hero, if it stands on the field, is rated; true when the
    /// end waits for the pause first.
    bool holdForOwnStar(RenderHero* ownHero);
    /// The end goes on: the board leaves.
    void fadeOut();

private:
    PvpStars stars_;
    PvpStarBorad* board_ = nullptr;
    /// 0 until the pause starts, the seconds left during it, -1 after it.
    float endDelay_ = 0;
};

}  // namespace vh

/*
 * Rates the stars of an attack and shows them on a board, then holds up the end for three seconds
 * once the own hero has its star. After start, rate feeds the board, and holdForOwnStar opens the
 * pause that update counts down.
 */
#include "game/fight/pvp/pvp_star_show.h"

#include "battle/units/unit_army.h"
#include "game/battle_ui/boards/pvp_star_borad.h"
#include "game/battle_view/units/render_hero.h"

namespace vh {

namespace {

constexpr float kEndDelaySeconds = 3;
constexpr int kStarBoardZ = 1;

}  // namespace

void PvpStarShow::start(engine::Node& host, int enemyPopulation) {
    stars_.start(enemyPopulation);
    board_ = PvpStarBorad::create();
    host.addChild(board_, kStarBoardZ);
    board_->fadeIn();
}

void PvpStarShow::rate(const Unit& unit) {
    const PvpStars::Won won = stars_.rate(unit);
    if (!board_) return;

    for (const PvpStars::Star star : {won.hero, won.population}) {
        if (star != PvpStars::Star{}) board_->addStart(star);
    }
}

bool PvpStarShow::update(float dt) {
    bool ranOut = false;
    if (stars_.hasOwnHeroStar() && endDelay_ > 0) {
        endDelay_ -= dt;
        if (endDelay_ <= 0) {
            endDelay_ = -1;
            ranOut = true;
        }
    }
    if (board_) board_->update(dt);
    return ranOut;
}

bool PvpStarShow::holdForOwnStar(RenderHero* ownHero) {
    if (ownHero && !stars_.hasOwnHeroStar()) rate(ownHero->getLogicUnit());
    // Any value but 0 means that the pause is running or over, so a repeated call cannot start it
    // again.
    if (!stars_.hasOwnHeroStar() || endDelay_ != 0) return false;

    endDelay_ = kEndDelaySeconds;
    return true;
}

void PvpStarShow::fadeOut() {
    if (board_) board_->fadeOut();
}

}  // namespace vh

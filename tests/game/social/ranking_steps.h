#pragma once

#include <stdexcept>
#include <string>

#include "engine/sprites/sprite.h"
#include "game/hud/pop_item.h"
#include "game/player/model/rank_data.h"
#include "game/social/rankings/rank_item.h"
#include "game/social/rankings/rank_lists.h"
#include "game/social/rankings/rank_tab_item.h"
#include "support/game_driver.h"
#include "ui/widgets/image_number_pair.h"

// Steps that the tests of the players' ranking take.

namespace vh::test {

inline RankItem* rowAt(GameDriver& game, int place) {
    for (RankItem* row : game.findAll<RankItem>()) {
        if (row->getData() && row->getData()->getRank() == place) return row;
    }
    return nullptr;
}

/// Drags the ranking from its top down to the place, taps its row and tells whether the buttons
/// that pop up offer a fight.
inline bool offersChallenge(GameDriver& game, RankTabItem& ranking, int place) {
    GridView* view = ranking.getRankList()->getListView();
    view->setContentOffset(view->minContainerOffset());
    game.runFrames(2);
    RankItem* row = rowAt(game, place);
    for (int drags = 0; !row && drags < 8; ++drags) {
        game.drag({480, 100}, {480, 220});
        game.wait(1);
        row = rowAt(game, place);
    }
    if (!row) throw std::runtime_error("no row " + std::to_string(place));
    PopItemBtns::fadeOut();
    game.runFrames(10);
    game.tap(row->getChange()->isVisible() ? static_cast<engine::Node*>(row->getChange())
                                           : row->getEqualSign());
    game.waitFor<PopItemBtns>();
    return game.showsKey("_fight");
}

}  // namespace vh::test

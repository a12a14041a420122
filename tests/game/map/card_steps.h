#pragma once

#include "game/map/cards/card_dialog.h"
#include "game/map/cards/card_item.h"
#include "game/map/map_walks.h"

// Steps of the map's card game.

namespace vh::test {

/// The card game's dialog, as the player plays it.
struct CardTable {
    GameDriver& game;
    CardDialog& dialog;

    void waitFor(CardDialog::Phase phase) const {
        game.waitUntil([&] { return dialog.getPhase() == phase; }, "the next phase");
    }

    /// Touches the card in that place of the table.
    void tapCard(int place) const { game.tap(dialog.getCards()[place]->convertToWorldSpace({})); }
};

/// Walks onto the map's card pick-up, and waits until its cards are dealt.
inline CardTable dealTheCards(GameDriver& game) {
    approach(game, entity(MapItemType::pickup_card));
    const CardTable table{game, *game.waitFor<CardDialog>()};
    table.waitFor(CardDialog::Phase::Showing);
    return table;
}

}  // namespace vh::test

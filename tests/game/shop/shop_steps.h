#pragma once

#include "game/player/model/data_manager.h"
#include "game/shop/dialog/shop_dialog.h"
#include "game/shop/goods/shop_normal_grid.h"
#include "game/shop/goods/shop_normal_item.h"
#include "support/game_driver.h"
#include "ui/dialogs/buy_success_message_box.h"
#include "ui/dialogs/consume_boxes.h"
#include "ui/widgets/rect_text_button.h"

// Steps that the tests of the shop take.

namespace vh::test {

/// The shop's cell of the goods of that type, or null.
inline ShopNormalItem* cellOf(ShopDialog& shop, int typeId) {
    const ItemList goods = shop.getGoodsGrid()->getData();
    for (int index = 0; index < std::ssize(goods); ++index) {
        if (goods[index]->typeId == typeId) return shop.getGoodsGrid()->ItemAtIndex(index);
    }
    return nullptr;
}

/// Buys the 10-zeus coin pack in an open shop.
inline void buyCoins(GameDriver& game, ShopDialog& shop) {
    shop.setZeusTabOffsetToIndex(9);
    game.tap(shop.getPurchaseButton());
    game.tap(game.waitFor<ConsumeMessageBox>()->getButtonOk());
    game.waitFor<BuySuccessMessageBox>();
    game.wait(1);
    game.tap(game.find<BuySuccessMessageBox>()->getButtonOk());
    game.waitForRequest("ExchangeMoney");
}

/// Buys coins in a shop opened over a dialog, closes it, and waits until the dialog's own purse
/// shows the player's coins and zeus.
inline void buyCoinsOver(GameDriver& game, ShopDialog& shop, engine::Node* purse,
                         const char* what) {
    buyCoins(game, shop);
    shop.closeCallback();
    game.waitUntilGone<ShopDialog>();
    game.waitUntil(
        [&] {
            return game.showsText(std::to_string(player().getCoin()), purse) &&
                   game.showsText(std::to_string(player().getZeus()), purse);
        },
        what, 8);
}

}  // namespace vh::test

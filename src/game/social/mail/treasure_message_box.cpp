/*
 * Shows a list of rewards in a grid with an OK button. The overloads for a chest and for a mail's
 * gift only pick out the item list and pass it on, so every box is opened in the same way.
 */
#include "game/social/mail/treasure_message_box.h"

#include "assets/strings/localized_string.h"
#include "game/heroes/blacksmith/unidentifyed_grid.h"
#include "game/items/kinds/item_treasure.h"
#include "game/social/model/mail/mail_data.h"
#include "ui/lists/grid_view.h"

namespace vh {

TreasureMessageBox* TreasureMessageBox::showConfirm(ItemList items, BoxCallback callback) {
    return open<TreasureMessageBox>(std::move(items), std::move(callback));
}

TreasureMessageBox* TreasureMessageBox::showConfirm(const ItemTreasure& treasure,
                                                    BoxCallback callback) {
    return showConfirm(treasure.contents, std::move(callback));
}

TreasureMessageBox* TreasureMessageBox::showConfirm(const NoticeData& gift, BoxCallback callback) {
    return showConfirm(gift.rewardItems, std::move(callback));
}

bool TreasureMessageBox::init(ItemList items, BoxCallback callback) {
    if (!MessageBoxBase::init(tr("network_title"), "", std::move(callback))) return false;

    // The grid below is built from the member, as the parameter is empty of use once moved from.
    items_ = std::move(items);
    addLabel("titile", tr("pick"), 40);
    addOkButton();

    Node* room = widget("content");
    grid_ = UnidentifyedGrid::create(room->getContentSize(), this, items_, kRows, kColumns);
    // Without a grid the box still opens, with its title and OK button, so the player can always
    // answer it.
    if (grid_) {
        grid_->attachTo(room);
        grid_->getListView()->setPosition(0, 0);
        grid_->setActiveUI(nullptr);
    }
    centerOnScreen();
    return true;
}

}  // namespace vh

/*
 * Drives the camp's troop dialogs with the inputs of a player: swipe to the barracks, tap a toggle
 * button, wait for the dialog. Opening steps end in waitForOpen, so the caller gets a dialog that
 * has reached its Normal state. Closing steps wait until the dialog is gone, so that a later
 * search can't find the old one. openLine needs the upgrade overview to be open already, since it
 * reads that dialog's static instance.
 */
#pragma once

#include "game/camp/camp_stage.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/camp/recruit/recruit_dialog.h"
#include "game/camp/recruit/warrior_cost.h"
#include "game/camp/transfer/unit_transfer_dialog.h"
#include "game/camp/unlock/unit_unlock_dialog.h"
#include "game/camp/unlock/unit_unlock_update_dialog.h"
#include "game/camp/unlock/unlock_update_item.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/widgets/scale_button.h"

// Steps that the tests of the troop screens take.

namespace vh::test {

// The values go to getButton unchanged, so they must match the ids that the toggle buttons use.
enum class BarracksButton { Recruit = 1, Transfer = 2, Upgrade = 3 };

template <class Dialog>
Dialog& waitForOpen(GameDriver& game) {
    Dialog& dialog = *game.waitFor<Dialog>();
    game.waitUntil([&] { return dialog.getState() == MyWidgetLayer::State::Normal; }, "it to open");
    return dialog;
}

template <class Dialog>
Dialog& openFromBarracks(GameDriver& game, BarracksButton which) {
    swipeToPage(game, CampPage::kBarracks);
    game.wait(1.5f);

    const auto* button = CampUI::current()->getToggleButtons()->getButton(static_cast<int>(which));
    // Taps the button's local origin, where middleOf would give the centre of its content.
    game.tap(button->convertToWorldSpace({0, 0}));
    return waitForOpen<Dialog>(game);
}

template <class Dialog>
void closeDialog(GameDriver& game) {
    game.backKey();
    game.waitUntilGone<Dialog>();
}

inline void confirmBox(GameDriver& game) {
    game.tap(waitForOpen<MessageBoxBase>(game).getButtonOk());
    game.waitUntilGone<MessageBoxBase>();
}

inline void declineBox(GameDriver& game) {
    waitForOpen<MessageBoxBase>(game);
    closeDialog<MessageBoxBase>(game);
}

inline engine::Vec2 middleOf(const engine::Node* node) {
    return node->convertToWorldSpace(node->getContentSize().center());
}

inline WarriorCost* cardOf(GameDriver& game, const ClassType* type) {
    for (WarriorCost* card : game.findAll<WarriorCost>()) {
        if (card->getClassType() == type) return card;
    }
    // A missing card ends the test by name instead of handing a null pointer to the caller.
    throw std::runtime_error("no card of " + type->name());
}

/// From the overview. Columns count from 0, and a family's lines from 1.
inline UnitUnlockDialog& openLine(GameDriver& game, int column, int line) {
    game.tap(middleOf(
        UnitUnlockUpdateDialog::s_instance->getGrid()->ItemAtIndex(column)->getItem(line)));
    return waitForOpen<UnitUnlockDialog>(game);
}

}  // namespace vh::test

/*
 * Opens dialogs over the current map layer, with the menu out of the way if asked, and answers a
 * refused action with a warning.
 */
#include "game/map/entities/map_dialogs.h"

#include "game/map/scene/map_layer.h"
#include "game/map_ui/menu/map_menu.h"
#include "ui/dialogs/close_button_dialog.h"
#include "ui/notices/toast.h"

namespace vh {

void openOverMap(CloseButtonDialog* dialog, MenuMeanwhile menu, Callback<void()> onClosed) {
    MapLayer* layer = MapLayer::_currentInstance.get();
    // The continuation runs even when nothing can be opened, so a caller waiting for the close
    // still goes on.
    if (!dialog || !layer) return onClosed();

    if (menu == MenuMeanwhile::Leaves) {
        layer->fadeMenuOut();
        // Pairs with the fade-out above, so the menu returns when the dialog finishes.
        dialog->setFinishCallbcak({layer, &MapLayer::fadeMenuIn});
    }
    openDialog(dialog, {.parent = layer, .onFinish = {dialog, [onClosed] { onClosed(); }}});
}

void refuseOverMap(const std::string& warning) {
    Toast::showWarning(warning);
    if (MapMenu::_currentMapMenu) MapMenu::_currentMapMenu->heroStand();
}

}  // namespace vh

/*
 * Fades the current map menu, if there is one, out as a dialog comes in and back in as it leaves.
 */
#include "game/map_ui/boxes/my_map_dialog.h"

#include "game/map_ui/menu/map_menu.h"

namespace vh {

void MyMapDialog::toFadeIn() {
    MyCampDialog::toFadeIn();
    if (MapMenu::_currentMapMenu) MapMenu::_currentMapMenu->fadeOut();
}

void MyMapDialog::toFadeOut() {
    MyCampDialog::toFadeOut();
    if (MapMenu::_currentMapMenu) MapMenu::_currentMapMenu->fadeIn();
}

}  // namespace vh

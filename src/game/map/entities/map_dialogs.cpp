#include "game/map/entities/map_dialogs.h"

#include "game/map/scene/map_layer.h"
#include "ui/dialogs/close_button_dialog.h"

namespace vh {

void openOverMap(CloseButtonDialog* dialog, MenuMeanwhile menu, Callback<void()> onClosed) {
    MapLayer* layer = MapLayer::_currentInstance.get();
    if (!dialog || !layer) return onClosed();

    if (menu == MenuMeanwhile::Leaves) {
        layer->fadeMenuOut();
        dialog->setFinishCallbcak({layer, &MapLayer::fadeMenuIn});
    }
    openDialog(dialog, {.parent = layer, .onFinish = {dialog, [onClosed] { onClosed(); }}});
}

}  // namespace vh

#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "assets/strings/localized_string.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/folding_menu.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/backpack/backpack_tab_item.h"
#include "game/heroes/backpack/base_item_grid.h"
#include "game/hud/pop_item.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "support/game_driver.h"
#include "support/player_login.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/widgets/rect_notify_button.h"
#include "util/json_util.h"

// Steps that the tests of the backpack take.

namespace vh::test {

inline BackPackData& bag() {
    return *player().getBackpackData();
}

/// The first open slot of the bag whose item is wanted, or -1.
inline int slotWhere(const std::function<bool(const ItemBase&)>& wanted) {
    for (int slot = 0; slot < bag().getOpenCount(); ++slot) {
        if (const ItemPtr item = bag().getItem(slot); item && wanted(*item)) return slot;
    }
    return -1;
}

inline int slotOf(int typeId) {
    return slotWhere([typeId](const ItemBase& item) { return item.typeId == typeId; });
}

/// Scrolls the bag's grid to the row of a slot and gives its cell.
inline BaseItemGrid* showSlot(GameDriver& game, BackpackDialog& dialog, int slot) {
    BpGroupGrid* grid = dialog.getBagTab()->getBpGroupGrid();
    GridView* view = grid->getListView();
    const float row = grid->rowSizeForGridView(view).height;
    const float top = view->minContainerOffset().y;
    view->setContentOffset({0, std::min(0.0f, top + row * static_cast<float>(slot / 8))});
    game.wait(0.2f);
    return grid->ItemAtIndex(slot);
}

/// Taps the cell of a slot, then the pop-up's button with that caption.
inline void act(GameDriver& game, BackpackDialog& dialog, int slot, const std::string& caption) {
    game.tap(showSlot(game, dialog, slot));
    game.tapText(tr(caption), game.waitFor<PopItemBtns>());
}

/// Logs in with one item of the type in that slot of the bag, besides what `options` patch, opens
/// the bag, uses the item and says yes to its question: the bag, which stays open.
inline BackpackDialog& logInAndUse(GameDriver& game, int typeId, int slot,
                                   LoginOptions options = {}) {
    Json::Value patch = options.patch.empty() ? Json::Value(Json::objectValue)
                                              : JsonUtil::parse(options.patch).value();
    patch["items"]["bag"]["used"] =
        JsonUtil::object({{"item_type", typeId}, {"count", 1}, {"pos_index", slot}});
    options.patch = JsonUtil::toFastString(patch);
    logIn(game, options);
    game.showEmptyScene();
    auto* dialog = openDialog<BackpackDialog>(false);
    game.wait(1);
    act(game, *dialog, slot, "use");
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    game.waitUntilGone<MessageBoxBase>();
    return *dialog;
}

/// The camp's menu opens the backpack, unfolding first if it must.
inline BackpackDialog& openBackpack(GameDriver& game, CampUI& hud) {
    RectNotifyButton* button = hud.getFoldingMenu().getButton(FoldingMenu::kBackpack);
    if (!button->isVisibleInTree()) {
        game.tap(hud.getFoldingMenu().getSpreadButton());
        game.wait(0.5f);
    }
    game.tap(button);
    auto* dialog = game.waitFor<BackpackDialog>();
    game.wait(1);
    return *dialog;
}

inline void closeBackpack(GameDriver& game, BackpackDialog& dialog) {
    game.tap(dialog.getCloseBtn());
    game.waitUntilGone<BackpackDialog>();
    game.wait(1);
}

}  // namespace vh::test

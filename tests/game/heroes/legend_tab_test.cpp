/*
 * Plays one long visit to the backpack's legend tab: fragments are exchanged for a helmet, the
 * weapon is put on, and another suit is looked at. A tap on a cell brings up buttons, a button
 * sends a request, and the result is then checked in the player's pack or in the grid. The steps
 * share one login and one dialog and build on each other, so their order matters, and a box has to
 * close before the next tap.
 */
#include "assets/strings/localized_string.h"
#include "core/net_params.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/backpack/bp_lengend_grid.h"
#include "game/heroes/blacksmith/legend_compose_message_box.h"
#include "game/heroes/blacksmith/legend_equip_info_msg_box.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/widgets/my_tab_btn.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"

namespace vh::test {
namespace {

using namespace engine;

LengendPackData& legends() {
    return *player().getLengendpackData();
}

SCREEN_TEST(LegendTab, SuitsAreWornComposedAndToldOf) {
    logIn(game);
    game.showEmptyScene();
    auto* dialog = openDialog<BackpackDialog>(false);
    game.wait(1);
    // The veteran can upgrade a piece: the tab calls for it until it is open.
    MyTabBtn* head = dialog->getMyTab()->getMyTabBtnsArray()[2];
    EXPECT_TRUE(head->isNotifyShown());
    dialog->showTab(BackpackDialog::kLegendTab);
    game.wait(0.5f);
    EXPECT_FALSE(head->isNotifyShown());
    game.screenshot("heroes/backpack_legend");
    BpLengendGrid& grid = *dialog->getLengendGrid();
    BpLengendItem* first = grid.rowOf(1);
    ASSERT_TRUE(first);

    // The first suit's helmet: 26 fragments of the 20 that make it are exchanged for the piece.
    LengendItemGrid* helmet = first->getPart(1);
    EXPECT_TRUE(helmet->isLockShown());
    EXPECT_EQ(helmet->getPriceText(), "26/20");
    game.tap(helmet);
    EXPECT_EQ(grid.getSelectLengend()->partId, 2);
    game.tapText(tr("purchase"), game.waitFor<PopItemBtns>());
    const Json::Value exchange = game.waitForRequest("ExchangeSuitOfFragment").body;
    EXPECT_EQ(exchange["suit_id"].asInt(), 1);
    EXPECT_EQ(exchange["sub_id"].asInt(), 2);
    game.waitFor<LegendComposeMessageBox>();
    game.wait(0.5f);
    game.screenshot("heroes/backpack_legend_composed");
    // Read once the box is up, so the answer has already been taken into the pack.
    EXPECT_TRUE(legends().isLegendItemGained(1, 2));
    // Closed, it tells what the six spare fragments became.
    game.backKey();
    // Gives the first box time to go. Otherwise waitFor() could find it instead of the one that
    // follows.
    game.wait(0.5f);
    EXPECT_TRUE(game.showsText("6", game.waitFor<LegendComposeMessageBox>()));
    game.backKey();
    game.waitUntilGone<LegendComposeMessageBox>();

    // The suit's weapon goes on the hero.
    game.network().forgetRequests();
    // The row is asked for again instead of reusing first, so the test does not rely on the rows
    // surviving the exchange.
    LengendItemGrid* weapon = grid.rowOf(1)->getPart(0);
    ASSERT_FALSE(weapon->isLockShown());
    game.tap(weapon);
    game.tapText(tr("puton"), game.waitFor<PopItemBtns>());
    game.waitForRequest(NetParams::kCommitEquipOps);
    game.wait(1);
    // Any code from 0 up passes as accepted.
    EXPECT_GE(game.network().last(NetParams::kCommitEquipOps).reply[NetParams::kAckCode].asInt(),
              0);
    // The weapon must count as worn in the pack and show it in its cell, since one could change
    // without the other.
    EXPECT_TRUE(player().getEquippackData()->checkEquipPutOn(legends().getLengendItem(1, 1).get()));
    EXPECT_TRUE(grid.rowOf(1)->getPart(0)->isWornMarkShown());

    // Another suit has five parts: its ring cells are placeholders that cannot be chosen.
    BpLengendItem* second = grid.rowOf(2);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->getPart(5)->isPlaceholder());
    game.tap(second->getPart(5));
    game.wait(0.3f);
    EXPECT_NE(grid.getActiveGrid(), second->getPart(5));

    game.tap(second->getLookButton());
    game.waitFor<LegendEquipInfoMsgBox>();
    game.wait(0.5f);
    game.screenshot("heroes/backpack_legend_suit");
}

}  // namespace
}  // namespace vh::test

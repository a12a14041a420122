/*
 * Buys soldiers on the backpack's page for them and follows the purchase from the tap on a card
 * through the box for the number to the request and the server's reply. The price and the number
 * bought are read from the battle tables and the army's data, so the test holds whichever class
 * comes first in the grid.
 */
#include "config/battle_configs.h"
#include "config/class_config.h"
#include "core/net_params.h"
#include "game/camp/recruit/warrior_cost.h"
#include "game/camp/unit_info/unit_info_dialog.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/backpack/soldier_tab_item.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/shop/boxes/buy_nums_message_box.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_button.h"

namespace vh::test {
namespace {

using namespace engine;

// The price is that of a soldier of level 1 of the class.
int zeusPrice(const ClassType* type) {
    return BattleConfigs::sharedConfigs().getClassConfig(type, 1)->purchaseCost;
}

// A class that was never bought has no entry in the counts, which stands for 0.
int boughtOf(const ClassType* type) {
    const UnitCounts& bought = player().getArmyData()->getBuyedUnits();
    const auto found = bought.find(type);
    return found == bought.end() ? 0 : found->second;
}

SCREEN_TEST(SoldierTab, SoldiersAreBoughtForZeusByTheCount) {
    logIn(game, {.patch = R"({"player_info": {"zeus": 5000}})"});
    game.showEmptyScene();
    auto* dialog = openDialog<BackpackDialog>(false);
    game.wait(1);
    EXPECT_FALSE(dialog->getMyTab()->getMyTabBtnsArray()[1]->isVisible())
        << "the page is reached only by its place";

    dialog->showTab(BackpackDialog::kSoldierTab);
    game.wait(0.5f);
    game.screenshot("heroes/backpack_soldiers");
    SoldiersCostGrid* grid = dialog->getSoldierTab()->getSoldiersCostGrid();
    const auto& units = grid->getUnitList();
    ASSERT_FALSE(units.empty());
    // The loop below looks at cells up to index 9, so more than ten units would go unseen by it.
    ASSERT_LE(units.size(), 10u);
    for (int index = static_cast<int>(units.size()); index < 10; ++index) {
        EXPECT_FALSE(grid->ItemAtIndex(index)->getData()) << "cell " << index << " is empty";
    }

    // The information button tells of the class and buys nothing.
    WarriorCost* card = grid->ItemAtIndex(0);
    const ClassType* type = card->getClassType();
    game.tap(card->getInfoButton());
    game.wait(0.5f);
    // The button lies on the card, and a tap on it must not reach the card, which would open the
    // box for buying.
    EXPECT_FALSE(game.find<BuyNumsMessageBox>());
    EXPECT_TRUE(game.find<UnitInfoDialog>());
    game.backKey();
    game.wait(0.5f);

    // Both values are noted just before the purchase, so the checks below measure this purchase
    // alone.
    const int zeus = player().getZeus();
    const int bought = boughtOf(type);
    game.tap(card);
    auto* quantity = game.waitFor<BuyNumsMessageBox>();
    // The box starts at 1, so two taps on plus make 3.
    game.tap(quantity->widget("plus"));
    game.tap(quantity->widget("plus"));
    game.wait(0.3f);
    game.screenshot("heroes/backpack_soldiers_count");
    game.tap(quantity->getButtonOk());
    const SentRequest sent = game.waitForRequest(NetParams::kPurchaseSoldier);
    const int count = sent.body["num"].asInt();
    EXPECT_EQ(count, 3);
    EXPECT_EQ(sent.body["id"].asInt(), type->id());
    EXPECT_EQ(sent.body["cost"].asInt(), count * zeusPrice(type));
    EXPECT_EQ(player().getZeus(), zeus - count * zeusPrice(type));
    // The request carries the balance after the purchase, not before it: the zeus held less three
    // times the price.
    EXPECT_EQ(sent.body["player_zeus"].asInt(), player().getZeus());
    EXPECT_EQ(boughtOf(type), bought + count);
    EXPECT_TRUE(sent.body.isMember("curr_recruit_state"));
    game.wait(1);
    // The server works out the balance too, and both sides must come to the same sum.
    EXPECT_EQ(game.network().last(NetParams::kPurchaseSoldier).reply["player_zeus"].asInt(),
              player().getZeus());
}

}  // namespace
}  // namespace vh::test

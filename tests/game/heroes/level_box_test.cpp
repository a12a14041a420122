/*
 * Opens the box that shows what came out of a level box, twice with the same three items. The
 * first is taken with its button and the second dismissed by a tap beside it, and both answers are
 * collected in one vector.
 */
#include <gmock/gmock.h>

#include "game/heroes/blacksmith/level_box_message_box.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/kinds/counted_items.h"
#include "game/items/kinds/item_gem.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "support/player_login.h"
#include "support/screen_test.h"

namespace vh::test {
namespace {

using namespace engine;

SCREEN_TEST(LevelBox, ShowsWhatCameOutAndIsTakenOrDismissed) {
    logIn(game);
    game.showEmptyScene();
    // One piece of equipment, one gem and one material, so the list has to cope with mixed kinds.
    const ItemList items = {ItemPtr(player().getEquippackData()->getEquip(0)),
                            ItemPtr(ItemGem::createItemGemByTypeID(403)),
                            ItemPtr(ItemMaterialNormal::create())};
    std::vector<BoxResult> answers;
    const auto answer = Callback<void(BoxResult)>::unbound(
        [&answers](BoxResult result) { answers.push_back(result); });

    LevelBoxMessageBox* box = LevelBoxMessageBox::showConfirm(answer, items);
    game.wait(0.5f);
    game.screenshot("heroes/level_box");
    EXPECT_TRUE(game.showsKey("pick", box));
    EXPECT_FALSE(box->getCloseBtn()->isVisible());
    // Three items still make six cells, so the count of cells does not follow the count of items.
    EXPECT_EQ(box->getUnidentifiedGrid()->getListView()->getItemCells().size(), 6u);
    game.tap(box->getButtonOk());
    game.waitUntilGone<LevelBoxMessageBox>();

    LevelBoxMessageBox::showConfirm(answer, items);
    game.wait(0.5f);
    // Close to the screen's corner, away from the box. The wait before it lets the box open first.
    game.tap(Vec2(4, 4));
    game.waitUntilGone<LevelBoxMessageBox>();
    EXPECT_THAT(answers, testing::ElementsAre(BoxResult::Ok, BoxResult::Dismissed));
}

}  // namespace
}  // namespace vh::test

#include <gmock/gmock.h>

#include "engine/sprites/sprite.h"
#include "game/heroes/backpack/base_group_grid.h"
#include "game/heroes/backpack/base_item_grid.h"
#include "game/heroes/backpack/star_level.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/kinds/item_gem.h"
#include "game/items/kinds/usable_items.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "util/json_util.h"

namespace vh::test {
namespace {

using namespace engine;
using State = ItemEquip::EQUIP_STATE;

/// Stands in for the backpack: the grid tells it what is selected.
class BagStandIn : public MyWidgetLayer, public BagGridOwner {
public:
    bool init() {
        if (!MyWidgetLayer::init()) return false;
        // The stage passes this size on to the grid, so it also settles how much room the cells
        // have.
        setContentSize({560, 400});
        return true;
    }
    void setSellItem(const ItemPtr& item) override { selling = item; }

    ItemPtr selling;
};

/// Drops a dragged item where the finger lifts, as the bag's grid does.
class DraggingGrid : public BaseGroupGrid {
public:
    // The place of the drop comes from the touch's location. Without a cell or a drag copy nothing
    // is swapped, but the touched flag is cleared either way.
    void gridViewCellTouchUp(GridView*, GridViewCell* holder, const Touch& touch) override {
        BaseItemGrid* cell = holder ? holder->getView<BaseItemGrid>() : nullptr;
        if (cell && getDragCopy()) swapTwoItems(touch.getLocation(), cell);
        setIsTouched(false);
    }
};

struct GridStage {
    explicit GridStage(GameDriver& driver) : game(driver) {
        // Comes first because the weapon and the box's level are read from the logged-in player.
        logIn(game);
        weapon = player().getEquippackData()->getEquip(0);
        // A copy, so that changing its state leaves the player's own weapon, shown in cell 0, as
        // it was.
        unidentified = std::make_shared<ItemEquip>(*weapon);
        unidentified->state = State::Unidentified;
        gem = ItemGem::createItemGemByTypeID(305);
        Json::Value levelBox;
        levelBox["item_type"] = item_id::kFirstLevelBox;
        box = ItemLevelBox::createItemLevelBoxFromJson(levelBox);
        // Exactly the player's level, at which the box can be opened. One level more, set later in
        // the test, takes its mark away.
        box->level = player().getLevel();

        owner = game.show(engine::create<BagStandIn>());
        owner->setPosition(200, 120);
        grid = engine::create<DraggingGrid>();
        // 3 by 4 makes twelve cells: the items fill 0 to 3 in this order, which the tests rely on,
        // and 4 to 11 stay empty.
        grid->initGridView(owner->getContentSize(), owner, {weapon, unidentified, gem, box}, 3, 4);
        grid->attachTo(owner);
        game.runFrames(2);
    }

    // Throws instead of returning null, so a missing cell ends the test with its index rather than
    // with a crash.
    BaseItemGrid& cell(int index) const {
        BaseItemGrid* found = grid->ItemAtIndex(index);
        if (!found) throw std::runtime_error("no cell " + std::to_string(index));
        return *found;
    }

    // Refers to the test's own driver, which therefore has to be declared before the stage and
    // outlive it.
    GameDriver& game;
    std::shared_ptr<ItemEquip> weapon, unidentified;
    ItemPtr gem, box;
    BagStandIn* owner;
    RefPtr<DraggingGrid> grid;
};

SCREEN_TEST(ItemGrid, ShowsEachKindAndEmptyCellsPastTheItems) {
    GridStage fixture(game);
    game.screenshot("heroes/item_grid");

    EXPECT_EQ(fixture.grid->getAllVisibleItems().size(), 12u);
    for (int index = 4; index < 12; ++index) EXPECT_TRUE(fixture.cell(index).getIsEmpty());
    // Nothing has been touched yet: the grid selects its first cell by itself and reports it to
    // the owner.
    EXPECT_EQ(fixture.grid->getActiveUI(), &fixture.cell(0));
    EXPECT_TRUE(fixture.cell(0).getIsFocus());
    EXPECT_EQ(fixture.owner->selling, fixture.weapon);
    EXPECT_TRUE(fixture.cell(0).isInBackpack());

    // Unidentified equipment tucks its level into the corner, clear of its question mark.
    EXPECT_FALSE(fixture.cell(0).isLevelBadgeShifted());
    EXPECT_TRUE(fixture.cell(1).isLevelBadgeShifted());
    EXPECT_TRUE(fixture.cell(1).getUnknownMark()->isVisible());
    // The cell already holds this pointer. setData() must read the item afresh even so, or the
    // question mark would stay.
    fixture.unidentified->state = State::Plain;
    fixture.cell(1).setData(fixture.unidentified);
    EXPECT_FALSE(fixture.cell(1).isLevelBadgeShifted());
    EXPECT_FALSE(fixture.cell(1).getUnknownMark()->isVisible());

    // A gem shows its grade, and a box that can be opened shakes its mark.
    ASSERT_TRUE(fixture.cell(2).getStarLevel());
    EXPECT_TRUE(game.showsText("5", fixture.cell(2).getStarLevel()));
    EXPECT_TRUE(fixture.cell(3).getNotifyMark());
    fixture.box->level = player().getLevel() + 1;
    fixture.cell(3).setData(fixture.box);
    EXPECT_FALSE(fixture.cell(3).getNotifyMark());

    // Touching a cell selects it; an empty one can be selected but not dragged.
    game.tap(&fixture.cell(2));
    EXPECT_EQ(fixture.owner->selling, fixture.gem);
    EXPECT_EQ(fixture.grid->getActiveIndex(), 2);
    // Cell 7 is empty, so the drag has nothing to carry and the weapon in cell 0 stays where it
    // is.
    game.drag(&fixture.cell(7), &fixture.cell(0));
    EXPECT_EQ(fixture.cell(0).getData(), fixture.weapon);
    EXPECT_TRUE(fixture.cell(7).getIsEmpty());
}

TEST(ItemGridDrag, MovesOntoAnEmptyCellSwapsWithAFullOneAndReturnsFromNowhere) {
    GameDriver game;
    GridStage fixture(game);

    game.drag(&fixture.cell(0), &fixture.cell(6));
    EXPECT_TRUE(fixture.cell(0).getIsEmpty());
    EXPECT_EQ(fixture.cell(6).getData(), fixture.weapon);
    EXPECT_EQ(fixture.grid->getActiveUI(), &fixture.cell(6));
    // During a drag a copy hangs on the owner under this tag. One left behind would stay on the
    // screen after the drop.
    EXPECT_FALSE(fixture.owner->getChildByTag(BaseGroupGrid::kDragTag));

    // The weapon goes from 6 to 2 and the gem takes its place in 6, so neither item is lost.
    game.drag(&fixture.cell(6), &fixture.cell(2));
    EXPECT_EQ(fixture.cell(2).getData(), fixture.weapon);
    EXPECT_EQ(fixture.cell(6).getData(), fixture.gem);
    EXPECT_FALSE(fixture.cell(6).getIsEmpty());

    // The owner stands at (200, 120) and measures 560 by 400, so a finger lifted at (40, 600) is
    // over no cell. The weapon returns to cell 2 and stays selected.
    game.drag(fixture.cell(2).convertToWorldSpace({50, 50}), {40, 600});
    EXPECT_EQ(fixture.cell(2).getData(), fixture.weapon);
    EXPECT_FALSE(fixture.cell(2).getIsEmpty());
    EXPECT_EQ(fixture.grid->getActiveUI(), &fixture.cell(2));
    EXPECT_FALSE(fixture.owner->getChildByTag(BaseGroupGrid::kDragTag));
}

}  // namespace
}  // namespace vh::test

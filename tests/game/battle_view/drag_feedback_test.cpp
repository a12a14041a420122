/*
 * Checks the marks drawn on the field while a fighter is dragged: the free cells, the barred cells
 * and the tips above the columns. The fixture puts two pikemen on the player's half, one of them
 * fixed in place. The test then calls the drag effect directly and reads the marks back from the
 * scene tree as positions and counts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/skeleton/skeleton.h"
#include "config/class_type.h"
#include "engine/sprites/sprite.h"
#include "game/battle_view/test_field.h"

namespace vh::test {
namespace {

using engine::Vec2;

Vec2 cellCentre(int column, int row) {
    return {WarHelper::leftGridToScreenCenterX(column, 1, true),
            WarHelper::bottomGridToScreenCenterY(row, 1)};
}

// Orders by x, then by y, so that two sets of places compare equal whatever order the scene keeps
// its children in.
std::vector<Vec2> sorted(std::vector<Vec2> places) {
    std::ranges::sort(places, {}, [](Vec2 place) { return std::pair(place.x, place.y); });
    return places;
}

std::vector<Vec2> placesOf(const std::vector<engine::Sprite*>& sprites) {
    std::vector<Vec2> places;
    for (const engine::Sprite* sprite : sprites) places.push_back(sprite->getPosition());
    return sorted(places);
}

class DragFeedback : public testing::Test {
protected:
    DragFeedback() {
        TestField::loadAssets(game);
        field = &TestField::show(game);

        ArmyInfo army;
        army.initiate(
            {troopRow(ClassType::pikeman_none, 0, 0), troopRow(ClassType::pikeman_none, 1, 3)},
            kReplayVersion);
        // Set before createArmy, which puts the army on the field from these infos.
        army.getUnitInfos()[1]->canDrag = false;
        WarHelper::createArmy(army, true, false);
    }

    /// The cells of the player's half that a drop cannot take.
    std::vector<Vec2> barredCells() const {
        // The first child at this depth holds the marks. Without such a child the list is empty,
        // the same answer as for no barred cells.
        for (const auto& child : field->getBattleLayer()->getChildren()) {
            if (child->getZOrder() == BattleRenderLayer::kTaskGridZ) {
                return placesOf(game.findAll<engine::Sprite>(child.get()));
            }
        }
        return {};
    }

    std::size_t countFreeCells() const {
        return game.findAll<engine::Sprite>(&field->drag()).size();
    }

    /// The x of each tip above a column.
    std::vector<float> columnTips() const {
        // Rows run from 0 to kGridRows - 1, so this height is one row above the grid. Figures at
        // other heights are left out.
        const float height = WarHelper::bottomGridToScreenCenterY(WarHelper::kGridRows, 1);
        std::vector<float> tips;
        for (const Skeleton* figure : game.findAll<Skeleton>(&field->drag())) {
            if (figure->getPositionY() == height) tips.push_back(figure->getPositionX());
        }
        return tips;
    }

    Skeleton* figureOf(const ClassType* type) {
        return SkeletonFactory::sharedManager()->createSkeletonByType(type, true);
    }

    GameDriver game;
    TestField* field = nullptr;
};

TEST_F(DragFeedback, BarsFixedFightersAndOtherColumnsAndTipsColumnsOnlyForTroops) {
    DragEffect& drag = field->drag();
    const ClassType* troop = ClassType::shooter_none;
    drag.showDragUnit(figureOf(troop), nullptr, troop);
    drag.showBackGrids(true, troop);

    // The controller allows columns 0 to 5; the fighter on (1, 3) was placed for the player.
    std::vector<Vec2> barred = {cellCentre(1, 3)};
    for (int row = 0; row < WarHelper::kGridRows; ++row) barred.push_back(cellCentre(6, row));
    EXPECT_EQ(barredCells(), sorted(barred));
    // Seven columns of six rows make 42 cells. The two pikemen take 2 and the barred column 6
    // takes 6, which leaves 34. The pikeman on (0, 0) can be dragged, so his cell is neither free
    // nor barred.
    EXPECT_EQ(countFreeCells(), 42u - 2 - 6);
    EXPECT_EQ(columnTips().size(), 7u);

    drag.hideDragUnit();
    const ClassType* hero = ClassType::hero_elf_none;
    drag.showDragUnit(figureOf(hero), nullptr, hero);
    drag.showBackGrids(true, hero);
    EXPECT_EQ(columnTips(), std::vector<float>{});

    drag.hideDragUnit();
    // While the guide shows, the free cells are not drawn and a single tip is left, above column
    // 4.
    drag.guideShow(true);
    drag.showBackGrids(true, troop);
    EXPECT_EQ(countFreeCells(), 0u);
    EXPECT_EQ(columnTips(), std::vector<float>{cellCentre(4, 0).x});

    drag.showBackGrids(false, nullptr);
    EXPECT_EQ(barredCells(), std::vector<Vec2>{});
    EXPECT_EQ(columnTips(), std::vector<float>{});
}

}  // namespace
}  // namespace vh::test

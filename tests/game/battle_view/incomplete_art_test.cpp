// A package may lack an animation, a word or a pet's figure, and the simulation may name a row that
// the wall does not have. The fight goes on all the same.

#include <gtest/gtest.h>

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton_data.h"
#include "battle/units/unit.h"
#include "config/class_type.h"
#include "game/battle_view/effects/impact_effects.h"
#include "game/battle_view/effects/war_effect_manager.h"
#include "game/battle_view/test_field.h"
#include "game/battle_view/units/render_unit.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/units/render_wall.h"
#include "game/battle_view/units/render_war_pet.h"

namespace vh::test {
namespace {

// The last test counts on no figure being found for this pet type. If a pet with this number were
// ever added, that test would have to use another.
constexpr int kUnknownPet = 999;

// The bugle test finds its units by the cells dealt here: pikemen in column 0, rows 0 and 1, and a
// shooter in column 2, row 0. Moving a troop means changing those lookups too.
ArmyInfo::Rows makeArmy(const ClassType* hero, int petType) {
    ArmyInfo::Rows rows = {
        wallRow(1000), heroRow(hero, 5, 2), {ClassType::pet_none->id(), petType, 1}};
    for (const int row : {0, 1}) rows.push_back(troopRow(ClassType::pikeman_none, 0, row));
    rows.push_back(troopRow(ClassType::shooter_none, 2, 0));
    return rows;
}

// The sides differ in their hero and, when asked, in the left pet. The field is returned
// unstarted, so the assets must be loaded before this call, and start() is left to the test.
TestField& showArmies(GameDriver& game, int ownPet = 1) {
    TestField& field = TestField::show(game);
    field.fill(true, makeArmy(ClassType::hero_elf_none, ownPet));
    field.fill(false, makeArmy(ClassType::hero_orc_none, 1));
    return field;
}

/// Takes an animation out of a figure's file for as long as it lives.
class WithoutAnimation {
public:
    // extract() moves the map node out without copying or destroying the animation, so the very
    // same object can go back later. If the name is not in the map, the handle is empty and the
    // figure stays as it was.
    WithoutAnimation(SkeletonData& data, const std::string& name)
        : data_(data), node_(data.animations.extract(name)) {}
    ~WithoutAnimation() {
        if (node_) data_.animations.insert(std::move(node_));
    }

    // Lets a test fail early when the name matched nothing; otherwise it would run with a complete
    // figure and prove nothing.
    bool tookOne() const { return !node_.empty(); }

private:
    // Held by reference, so the figure's data must outlive this object.
    SkeletonData& data_;
    decltype(SkeletonData::animations)::node_type node_;
};

TEST(IncompleteArt, AFigureWithoutTheBugleAnimationChargesAtOnce) {
    GameDriver game;
    TestField::loadAssets(game);
    const ClassType* type = ClassType::pikeman_none;
    SkeletonData* pikeman =
        SkeletonFactory::sharedManager()->getSkeletonData(type->toUnitType(), type);
    ASSERT_NE(pikeman, nullptr);
    // Declared after `game`, so it is destroyed first and the animation is back before the driver
    // goes.
    const WithoutAnimation withoutClickOn(*pikeman, "clickon");
    ASSERT_TRUE(withoutClickOn.tookOne());

    TestField& field = showArmies(game);
    field.start();
    Unit& pike = RenderUnitHelper::findUnit(0, 0, true)->getLogicUnit();
    Unit& shooter = RenderUnitHelper::findUnit(2, 0, true)->getLogicUnit();
    // Both are put into the state in the same frame, so two frames later only the missing
    // animation can tell them apart.
    for (Unit* unit : {&pike, &shooter}) unit->setState(UnitState::Bugle);
    game.runFrames(2);

    // The one that has the animation waits for its end, the other counts it as over.
    EXPECT_EQ(shooter.getState(), UnitState::Bugle);
    EXPECT_NE(pike.getState(), UnitState::Bugle);
    game.wait(1);
    EXPECT_NE(shooter.getState(), UnitState::Bugle);
}

TEST(IncompleteArt, AWordsFileWithoutAKindGivesNoWordOfThatKind) {
    GameDriver game;
    TestField::loadAssets(game);
    SkeletonData* words = SkeletonFactory::sharedManager()->getSkeletonData(spine_war_effect_manga);
    ASSERT_NE(words, nullptr);

    {
        // exchange() leaves the map empty and keeps the words in `all`, which must be moved back
        // before this block ends or they are lost.
        auto all = std::exchange(words->animations, {});
        MangoOddData::initiate();
        // A miss always has its word, when there is one.
        EXPECT_EQ(MangoOddData::getMangoIndex(MangoOddData::Miss), MangoOddData::kNone);
        words->animations = std::move(all);
    }

    MangoOddData::initiate();
    // Shows that the kNone above came from the emptied map and not from a file that has no word
    // for a miss anyway.
    EXPECT_NE(MangoOddData::getMangoIndex(MangoOddData::Miss), MangoOddData::kNone);
}

TEST(IncompleteArt, AWallHitFromOffItsRowsShakesTheNearestPiece) {
    GameDriver game;
    TestField::loadAssets(game);
    TestField& field = showArmies(game);
    field.start();
    RenderWall& wall = *field.army().getWall(false);

    // Picks the wall hits out of the running effects of all kinds by their dynamic type and notes
    // how high each is shown.
    const auto hitHeights = [] {
        std::vector<float> heights;
        for (const auto& effect : warEffects().getActiveEntities()) {
            if (const auto* hit = dynamic_cast<const WallHitEffect*>(effect.get())) {
                heights.push_back(hit->getSkeleton()->getPositionY());
            }
        }
        return heights;
    };
    const std::vector<float> before = hitHeights();

    // One row below the first, the first row past the last, and one far beyond. The first should
    // land on row 0, the other two on row kGridRows - 1.
    for (const int row : {-1, WarHelper::kGridRows, 99}) wall.showHurt(row);

    const float bottom = wall.getSkeleton(0)->getPositionY() + 15;
    const float top = wall.getSkeleton(WarHelper::kGridRows - 1)->getPositionY() + 15;
    std::vector<float> heights = hitHeights();
    for (const float height : before) std::erase(heights, height);
    // The order in which the effects are listed does not matter here, so the heights are sorted,
    // which puts the one hit on the bottom piece first.
    std::ranges::sort(heights);
    EXPECT_EQ(heights, (std::vector<float>{bottom, top, top}));
}

TEST(IncompleteArt, APetOfAnUnknownTypeHasNoFigureAndTheFightGoesOn) {
    GameDriver game;
    TestField::loadAssets(game);
    TestField& field = showArmies(game, kUnknownPet);
    field.start();

    ASSERT_NE(field.army().getWarPet(true), nullptr);
    // The pet object exists but its skeleton is null, so code that draws a pet has to check for
    // that. The right side's pet, of type 1, shows that pets otherwise get a figure.
    EXPECT_EQ(field.army().getWarPet(true)->getSkeleton(), nullptr);
    EXPECT_NE(field.army().getWarPet(false)->getSkeleton(), nullptr);
    game.wait(3);
    EXPECT_EQ(field.army().getWarState(), WARSTATE::Fighting);
}

}  // namespace
}  // namespace vh::test

/*
 * Sets up a real battle field for effect tests and checks that nothing is left on it afterwards.
 * place() remembers each fighter it adds, and startStandstill() stills just those, so fighters
 * must be placed before it is called.
 */
#include "game/battle_effects/effects_fixture.h"

#include "engine/sprites/sprite_batch.h"
#include "game/battle_view/test_field.h"
#include "game/battle_view/units/render_unit_helper.h"

namespace vh::test {

EffectsTest::EffectsTest() {
    TestField::loadAssets(game);
    army = &TestField::show(game, {.playerLevel = 20, .gems = {}, .petSkills = {}}).army();
}

Unit& EffectsTest::place(bool isLeft, const ClassType* type, int column, int row) {
    Unit* unit = army->addUnitByInput(column, row, isLeft, type, 0);
    if (!unit) throw std::runtime_error("no room for the fighter");

    placed_.push_back(unit);
    return *unit;
}

void EffectsTest::startStandstill() {
    army->startFight();
    for (Unit* unit : placed_) {
        unit->getBaseData().speed = 0;
        // Adding the negated range cancels it, so a fighter without speed has no reach either.
        unit->deltaRangeX(-unit->getRangeX());
    }
}

RenderUnit& EffectsTest::viewOf(const Unit& unit) {
    return *RenderUnitHelper::getRenderUnitFromUnit(unit);
}

void EffectsTest::expectAllToEnd() {
    game.waitUntil([] { return !warEffects().isAnyEntityActive(); }, "the end of all effects", 20);

    // Effects may show sprites in the shared batch or skeletons, so both are counted.
    EXPECT_EQ(warEffects().getSpriteNode()->getChildrenCount(), 0);
    EXPECT_EQ(game.findAll<Skeleton>(&warEffects()).size(), 0U);
}

}  // namespace vh::test

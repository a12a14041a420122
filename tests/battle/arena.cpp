/*
 * Sets up a fight fighter by fighter and gives tests short ways to strike, cast and read the
 * losses. The constructor prepares the manager and gives both sides a wall, so fighters can be
 * placed at once. Each of the other ways to place a fighter builds a record and ends in the
 * `place` that takes one.
 */
#include "battle/arena.h"

#include "battle/heroes/hero_ai.h"
#include "battle/records/wall_info.h"
#include "battle/units/unit_creator.h"

namespace vh::test {

Arena::Arena(HeadlessWorld world) : HeadlessBattle(std::move(world)) {
    getManager().prepareFight();
    for (const bool isLeft : {kLeft, kRight}) place(isLeft, WallInfo::create(kWallHp));
}

Unit& Arena::place(bool isLeft, const std::shared_ptr<UnitInfo>& info) {
    Unit* unit = UnitCreator(getManager()).createUnit(info, isLeft);
    EXPECT_TRUE(unit->init());
    return *unit;
}

Unit& Arena::place(bool isLeft, const ClassType* type, int column, int row, int level, int gem) {
    const auto info = UnitInfo::create(type, column, row, UnitSource::kOwn);
    info->level = level;
    info->spSkillId = gem;
    return place(isLeft, info);
}

Unit& Arena::placeDummy(bool isLeft, int column, int row, int gem) {
    return place(isLeft, ClassType::orge_none, column, row, kDummyLevel, gem);
}

void Arena::placeDummies() {
    // In the order of `Dummy`, whose values index `dummies`; change both together.
    const std::pair<int, int> places[] = {{0, 2}, {1, 2}, {2, 2}, {0, 3}, {0, 4}, {0, 1}};
    for (const auto& [column, row] : places) dummies.push_back(&placeDummy(kRight, column, row));
}

Hero& Arena::placeHero(bool isLeft, const ClassType* type, int column,
                       const std::vector<int>& spellIds, const std::map<int, float>& equipment) {
    const auto info = HeroInfo::create(type, column, 2);
    info->setLevelorType(1);
    info->setEquipAttr(equipment);
    for (const int id : spellIds) info->spells.insert(info->spells.end(), {id, 1});

    Hero& hero = *place(isLeft, info).asHero();
    // Without an AI the hero casts only when a test tells it to.
    hero.setHeroAI(nullptr);
    return hero;
}

void Arena::strikeOnce(Unit& attacker) {
    // Six steps to notice the target, and twenty into the attack.
    runSteps(27);
    attacker.toSuspend(SuspendKind::Pig, 9999);
}

void Arena::cast(Hero& hero, int spellId) {
    // The place of a right-hand dummy in column 0, row 2. The order is only posted, and the step
    // below carries it out.
    hero.postLaunchSpell(spellId, 8.5f, 2.5f, false);
    runSteps(1);
}

Losses Arena::getLosses() const {
    Losses losses;
    for (const Unit* unit : dummies) losses.push_back(lossOf(*unit));
    return losses;
}

}  // namespace vh::test

/*
 * Plays short fights on plain tables and checks the rules of the battle manager: its clock and
 * random generator, how fights end, and how damage, holds and targeting work. Most tests use a
 * `Standoff`, act on its two dummies directly and then run a number of steps. A step lasts 0.02
 * seconds, so 50 make a second. Posted input and started actions take effect only in a step, which
 * is why checks follow `runSteps`. The tables are loaded before an arena is built, by the fixture
 * or by the test itself.
 */
#include "battle/actions/damage_actions.h"
#include "battle/arena.h"
#include "battle/heroes/equip_attr.h"
#include "battle/spells/spell_helper.h"
#include "battle/thrown/thrown_manager.h"
#include "battle/units/unit_helper.h"

namespace vh::test {
namespace {

using C = ClassType;
using BattleManagerTest = StillTest;

/// The state before the one that makes `random` return exactly 1.
int32_t seedBeforeOne() {
    // Runs one step of the generator backwards. The next state is the seed times the multiplier
    // plus 2531011, modulo 2 to the 32nd, so taking off 2531011 and multiplying by the inverse
    // leads back from 0x80000000. That state has the magnitude 2147483648, the very number the
    // generator divides by, which gives 1. The arithmetic is unsigned because it has to wrap.
    constexpr uint32_t kInverseOfMultiplier = 0xb9b33155;
    return static_cast<int32_t>((0x80000000u - 2531011u) * kInverseOfMultiplier);
}

/// Two dummies far apart, and a record of how the fight ended.
struct Standoff : Arena {
    using Arena::Arena;

    void onBattle_End(bool leftWon) override { ends.push_back(leftWon); }

    // Column 6 is the rear one, at x = 0.5 on the left and 14.5 on the right, so neither dummy
    // reaches the other. The base class has prepared the manager and built the walls before these
    // are placed.
    Unit& left = placeDummy(kLeft, 6, 0);
    Unit& right = placeDummy(kRight, 6, 0);
    BattleManager& battle = getManager();
    std::vector<bool> ends;
};

TEST_F(BattleManagerTest, TheGeneratorFollowsItsSequenceAndCanReachOne) {
    BattleRandom random(0);
    EXPECT_FLOAT_EQ(random.random(), 2531011 / 2147483648.0f);
    EXPECT_EQ(random.random_seed(), 2531011);
    EXPECT_EQ(BattleRandom(seedBeforeOne()).RandomInt(0, 5), 5);

    Standoff arena;
    arena.start();
    // Seeded right before the call, so that no other draw uses up the 1. Taken as a share of the
    // list, it would point just past the only enemy, who must be found all the same.
    arena.battle.getBattleRandom().SetRandomSeed(seedBeforeOne());
    EXPECT_EQ(SpellHelper::getWarPetRandTarget(arena.left, Side::Enemy), &arena.right);
}

TEST_F(BattleManagerTest, TimeBecomesWholeSteps) {
    Standoff arena;
    // Before the start, time does not count and is not saved up either.
    arena.battle.update(1);
    EXPECT_EQ(arena.battle.getFrameCount(), 0);

    arena.start();
    arena.battle.update(0.05f);
    EXPECT_EQ(arena.battle.getFrameCount(), 2);
    // 0.05 seconds gave two steps and left 0.01 over; with 0.011 more that is 0.021, enough for a
    // third.
    arena.battle.update(0.011f);
    EXPECT_EQ(arena.battle.getFrameCount(), 3);
    // A second that has begun counts as a whole one: three steps are just 0.06 seconds.
    EXPECT_EQ(arena.battle.getBattleTotalTime(), 1);
}

TEST_F(BattleManagerTest, AFightEndsOnceAndADrawGoesToTheRight) {
    const struct {
        std::function<void(Standoff&)> event;
        BattleResult result;
    } cases[] = {
        {[](Standoff& arena) { arena.right.toDead(); }, BattleResult::Won},
        {[](Standoff& arena) { arena.right.getArmy().getWall()->deltaHp(-kWallHp); },
         BattleResult::Won},
        {[](Standoff& arena) { arena.battle.endFight(arena.left.getArmy()); }, BattleResult::Won},
        {[](Standoff& arena) { arena.left.toDead(), arena.right.toDead(); }, BattleResult::Lost},
        {[](Standoff& arena) { arena.battle.postBattleRetreatInput(); }, BattleResult::Retreated},
        {[](Standoff& arena) { arena.left.setIsTaskNoDie(true), arena.left.toDead(); },
         BattleResult::Retreated},
    };

    for (const auto& [event, result] : cases) {
        Standoff arena;
        arena.start();
        event(arena);
        arena.runSteps(10);

        EXPECT_EQ(arena.battle.getBattleResult(), result);
        // Exactly one entry, so the end is announced once even though the fight runs on for the
        // rest of the ten steps.
        EXPECT_THAT(arena.ends, testing::ElementsAre(result == BattleResult::Won));
        // The steps are still counted after the end.
        EXPECT_EQ(arena.battle.getFrameCount(), 10);
    }
}

TEST_F(BattleManagerTest, TheModeSetsTheHealthAtTheStart) {
    Standoff tutorial({.controller = ControllerType::Guide});
    EXPECT_EQ(tutorial.left.getHp_Orginal(), kFullHp / 2);
    EXPECT_EQ(tutorial.placeHero(kRight, C::hero_orc_none, 3).getHp_Orginal(), kFullHp / 2);

    // Only the right side is scaled here, while the tutorial above halves the health on both.
    Standoff map({.controller = ControllerType::Map, .enemyHpScale = 0.25f});
    EXPECT_EQ(map.left.getHp_Real(), kFullHp);
    EXPECT_EQ(map.right.getHp_Real(), kFullHp / 4);

    // A record that has been through a fight starts the next one clean.
    const auto veteran = UnitInfo::create(C::orge_none, 3, 3, 0);
    veteran->presetHp = 123;
    veteran->deadFrame = 50;
    veteran->hpPoints = {{50, 0}};
    // The preset health is taken as it is, not scaled by 0.25, and is used up: placing the unit
    // clears it from the record.
    EXPECT_EQ(map.place(kRight, veteran).getHp_Real(), 123);
    EXPECT_EQ(veteran->presetHp, UnitInfo::kNoPresetHp);
    EXPECT_EQ(veteran->deadFrame, UnitInfo::kNotDead);
    EXPECT_TRUE(veteran->hpPoints.empty());
}

TEST_F(BattleManagerTest, PotionsComeFromTheBagAndThenFromThePurse) {
    Standoff arena({.zeus = 7, .potionPrice = 4});
    // Built by hand and not by `placeHero`, as the potion has to be in the record before the hero
    // is made from it.
    const auto info = HeroInfo::create(C::hero_orc_none, 6, 2);
    info->setLevelorType(1);
    info->setRedItemCount(1);
    Hero& hero = *arena.place(kLeft, info).asHero();
    arena.start();
    hero.deltaHp(-9000);

    for (const bool isFromBag : {true, false}) {
        EXPECT_FALSE(hero.getHpItem().isBuyNotReady());
        // The first potion comes from the bag and the second from the purse, which holds 7 and
        // pays 4.
        hero.postUseHeroItem(true, isFromBag);
        arena.runSteps(2);
    }

    // The two potions give back 8000 of the 9000 lost.
    EXPECT_EQ(lossOf(hero), 1000);
    EXPECT_EQ(arena.battle.getHpCost(), 1);
    EXPECT_THAT(arena.battle.getBattleBuyItem(), testing::ElementsAre(testing::Pair(201, 1)));
    // The 3 left in the purse do not pay for another one at 4.
    EXPECT_TRUE(hero.getHpItem().isBuyNotReady());
}

TEST_F(BattleManagerTest, LossesGiveStarsAndAreCountedBySource) {
    Standoff arena;
    for (int index = 0; index < 7; ++index) {
        // Row 5 gets five of one class and two of another, with the source alternating between 0
        // and 1 along the row.
        arena.place(kRight,
                    UnitInfo::create(index < 5 ? C::orge_none : C::mask_none, index, 5, index % 2));
    }
    Hero& hero = arena.placeHero(kRight, C::hero_orc_none, 3);
    arena.start();
    const UnitArmy& army = arena.battle.getRightArmy();

    for (Unit* unit : army.getRows().row(5)) {
        // Checked before each death, so the rate is still 1 with six of the seven dead.
        EXPECT_EQ(arena.battle.getBattleRate(), 1);
        unit->toDead();
    }
    EXPECT_EQ(arena.battle.getBattleRate(), 2);
    // Pairs of class number and count. Of source 0 there are the columns 0, 2 and 4 of the first
    // class and column 6 of the second, so 3 and 1; those of source 1 are left out.
    EXPECT_EQ(UnitHelper::getDeadDatasInUnitArmy(army, UnitSource::kOwn),
              (std::vector{10, 3, 40, 1}));

    // The hero's death gives a star of its own.
    hero.toDead();
    EXPECT_EQ(arena.battle.getBattleRate(), 3);
    EXPECT_EQ(arena.battle.getRightArmyPop(), 8);
}

TEST_F(BattleManagerTest, AHandleNoticesThatItsActionWasReused) {
    Standoff arena;
    arena.start();
    DamageOnceAction* first = arena.skills().startDamageSingleAction(arena.left, arena.right);
    first->setSuckHP(1);
    const EntityHandle<DamageOnceAction> handle = first;
    // Long enough for the action to finish and go back for reuse. The attacker is unhurt at this
    // point, so what it drains cannot heal it.
    arena.runSteps(2);

    arena.left.deltaHp(-500);
    // The new action lies at the same address, so a plain pointer could not tell it from the old
    // one; the handle must.
    ASSERT_EQ(arena.skills().startDamageSingleAction(arena.left, arena.right), first);
    EXPECT_FALSE(handle);
    arena.runSteps(1);
    // Had the drain of the first use stayed set, this hit would have healed the attacker.
    EXPECT_EQ(lossOf(arena.left), 500) << "nothing is left of the first use";
}

TEST_F(BattleManagerTest, WhatFindsNoRoomIsLostWithoutATrace) {
    Standoff arena;
    Hero& hero = arena.placeHero(kLeft, C::hero_orc_none, 6, {1103});
    arena.start();

    for (int count = 0; count < 300; ++count)
        arena.skills().startSpellBlow(hero, arena.right, 1, 1, 1);
    arena.cast(hero, 1103);
    arena.runSteps(60);
    // Each blow takes 1, and 256 of them found a place. The other 44 were dropped without an
    // error.
    EXPECT_EQ(lossOf(arena.right), 256);
    // The hero cast while the blows still held their places, and must not stay locked in its
    // spell.
    EXPECT_TRUE(hero.getControl());
}

TEST_F(BattleManagerTest, SuspensionsRankAndAStaggerOnlyInterruptsAStun) {
    Standoff arena;
    arena.start();
    Unit& unit = arena.left;

    unit.toSuspend(SuspendKind::Stun, 1);
    arena.runSteps(15);
    unit.toSuspend(SuspendKind::Stagger, 0.5f);
    EXPECT_EQ(unit.getSuspend().getCurrentSuspendState(), SuspendKind::Stagger);
    arena.runSteps(30);
    EXPECT_EQ(unit.getSuspend().getCurrentSuspendState(), SuspendKind::Stun);
    // The stun runs on beneath the stagger: 15 + 30 + 7 = 52 steps are just over its 1 second. Had
    // it paused for the 0.5 seconds, the unit would still be held.
    arena.runSteps(7);
    EXPECT_EQ(unit.getState(), UnitState::Wait);

    unit.toSuspend(SuspendKind::Freeze, 2);
    // A stun ranks below a freeze and changes nothing, however long it is. The shorter freeze that
    // follows does not cut the first one down.
    unit.toSuspend(SuspendKind::Stun, 9);
    unit.toSuspend(SuspendKind::Freeze, 1);
    for (int tap = 0; tap < 3; ++tap) arena.battle.postBattleClickIceInput(6, 0);
    arena.runSteps(1);
    EXPECT_EQ(holdOf(unit), SuspendKind::Freeze);
    // Each tap on the ice takes off 0.2 seconds and the step 0.02: 2 - 3 * 0.2 - 0.02 = 1.38.
    EXPECT_NEAR(unit.getSuspend().getMainTime(), 1.38, 0.001);
}

// Each roll is a draw of the fight's generator, so its timing is part of every recorded fight.
TEST_F(BattleManagerTest, ARingRollsToFreeOnceEveryTwoSecondsOfAHold) {
    Standoff arena;
    arena.start();
    Unit& unit = arena.left;
    // Counts the draws made since `seed` by replaying the generator from there until its state
    // matches the fight's. It gives up at 9, so that result means no match was found.
    const auto drawsSince = [&arena](int32_t seed) {
        BattleRandom replayed(seed);
        int draws = 0;
        for (; draws < 9; ++draws) {
            if (replayed.random_seed() == arena.battle.getBattleRandom().random_seed()) break;
            replayed.random();
        }
        return draws;
    };

    // With a chance of 0 the ring rolls but cannot free, so the rolls can be counted while the
    // hold lasts.
    unit.setRingState(equip_attr::kRingPurge, true, 0);
    unit.toSuspend(SuspendKind::Freeze, 5);
    const int32_t seed = arena.battle.getBattleRandom().random_seed();
    arena.runSteps(1);
    EXPECT_EQ(drawsSince(seed), 1);
    // Counted down from 2 in single precision, the cool-down is not 0 before its 101st step.
    arena.runSteps(100);
    EXPECT_EQ(drawsSince(seed), 1);
    arena.runSteps(1);
    EXPECT_EQ(drawsSince(seed), 2);

    unit.setRingState(equip_attr::kRingPurge, true, 100);
    arena.runSteps(100);
    EXPECT_EQ(holdOf(unit), SuspendKind::Freeze) << "the cool-down still runs";
    arena.runSteps(1);
    // 203 steps have run, or 4.06 seconds, so it is the ring that ends the freeze of 5 seconds and
    // not its time.
    EXPECT_EQ(holdOf(unit), SuspendKind::None);
    EXPECT_EQ(unit.getState(), UnitState::Wait) << "freed in the very step of the roll";
    EXPECT_EQ(unit.getPurgetTime(), 0.5f);
}

TEST_F(BattleManagerTest, DamageOverTimeTicksOncePerWholeSecond) {
    // The last pair shows the edge: with exactly 2 seconds the action is over before its second
    // tick.
    for (const auto& [seconds, ticks] :
         {std::pair(6.1f, 6), {3.1f, 3}, {3.05f, 3}, {8.1f, 8}, {2.0f, 1}}) {
        Standoff arena;
        arena.start();
        arena.skills().startDamageRepeatAction(nullptr, arena.right, 10, seconds,
                                               FrontEffect::Burn);
        // Ten seconds, longer than the longest case, so no tick is still to come.
        arena.runSteps(500);
        EXPECT_EQ(lossOf(arena.right), 10 * ticks) << seconds;
    }
}

TEST_F(BattleManagerTest, TenacityOnlyGatesCriticalHitsAndACastingHeroIsSafe) {
    Standoff arena;
    Hero& hero = arena.placeHero(kRight, C::hero_orc_none, 6, {1201});
    arena.start();
    arena.left.getCurrentData().critical = 1;

    // The losses add up over both rounds. Critical 1 against tenacity 1 gives a plain hit of 100;
    // against 0.99 it gives the full 175. Tenacity decides whether a hit is critical, not how hard
    // it is.
    for (const auto& [tenacity, total] : {std::pair(1.0f, 100), {0.99f, 275}}) {
        arena.right.getCurrentData().tenacity = tenacity;
        arena.skills().startDamageSingleAction(arena.left, arena.right);
        arena.runSteps(1);
        EXPECT_EQ(lossOf(arena.right), total);
    }

    // The hero has to be in its spell already when the hit lands, so the cast comes first.
    arena.cast(hero, 1201);
    arena.skills().startDamageSingleAction(arena.left, hero);
    arena.runSteps(1);
    EXPECT_EQ(lossOf(hero), 0);
    EXPECT_EQ(hero.getState(), UnitState::Spell);
}

TEST_F(BattleManagerTest, AShotOverNoDistanceHasAPath) {
    Standoff arena;
    arena.start();
    arena.right.setPosition(arena.left.getX() + 0.2f, arena.left.getY());
    ThrownManager& thrown = arena.battle.getThrownManager();
    thrown.startMask(arena.left, arena.right, 0);
    thrown.startGoblinMulti(arena.left, {&arena.right});

    for (int step = 0; step < 15; ++step) {
        arena.runSteps(1);
        for (const auto& entity : thrown.getActiveEntities()) {
            const auto& shot = static_cast<const Thrown&>(*entity);
            // One check covers all three values, as a sum with an infinity or a NaN in it is never
            // finite.
            EXPECT_TRUE(std::isfinite(shot.getX() + shot.getY() + shot.getAngle()));
        }
    }
    // Both shots must also arrive, with 100 each.
    EXPECT_EQ(lossOf(arena.right), 200);
}

TEST_F(BattleManagerTest, TheNearestTargetIsFoundWhereverItWalkedAndATieGoesByTheRow) {
    for (const bool side : {kLeft, kRight}) {
        SCOPED_TRACE(side == kLeft ? "attacking from the left" : "attacking from the right");
        // The field mirrored for the right side.
        const auto at = [side](float x) { return side == kLeft ? x : 15 - x; };

        Arena arena;
        Unit& attacker = arena.placeDummy(side, 0, 2);
        Unit& near = arena.placeDummy(!side, 0, 2);
        Unit& far = arena.placeDummy(!side, 5, 2);
        // This one stands in the next row and is never the answer, not even when the other two are
        // gone.
        arena.placeDummy(!side, 1, 3);
        arena.start();
        UnitArmy& enemies = arena.getManager().getArmy(!side);
        const auto nearest = [&] {
            return UnitHelper::getNearestTarget(attacker, enemies.getRows(), 3);
        };
        ASSERT_EQ(attacker.getX(), at(6.5f));
        ASSERT_EQ(near.getX(), at(8.5f));
        EXPECT_EQ(nearest(), &near);

        // It walks past the one that started nearer.
        far.setX(at(7.9f));
        EXPECT_EQ(nearest(), &far);
        // Equally near, the later one of the row wins, whichever walked in front.
        far.setX(near.getX());
        EXPECT_EQ(nearest(), &far);
        far.setX(at(13.5f));
        near.setX(at(11));
        // Out of reach now: they are 7 and 4.5 away, and the range is 3.
        EXPECT_EQ(nearest(), nullptr);

        near.setX(at(9));
        far.setX(at(8.5f));
        EXPECT_EQ(nearest(), &far);
        // Leaving the army and dying are two separate ways to drop out of the search, so both are
        // tried.
        enemies.removeUnit(far);
        EXPECT_EQ(nearest(), &near);
        near.toDead();
        EXPECT_EQ(nearest(), nullptr);
    }
}

TEST(MarchTest, TheBugleChargesTheLeftFarAndTheRightBarely) {
    loadPlainTables(Tables::Lively);
    Arena arena;
    Unit& left = arena.place(kLeft, C::orge_none, 6, 1);
    Unit& right = arena.place(kRight, C::orge_none, 6, 2);
    // A dummy does not walk even on these tables, so the bugle must leave its place and its speed
    // alone.
    Unit& rooted = arena.placeDummy(kLeft, 6, 3);
    arena.start();

    for (Unit* unit : {&left, &right, &rooted}) unit->toForward();
    arena.runSteps(38);

    EXPECT_NEAR(left.getX(), 0.5 + 3, 0.001);
    // In the same time the right moves only 0.225, towards smaller x, where the left covers 3.
    EXPECT_NEAR(right.getX(), 14.5 - 0.3 * 0.75, 0.001);
    EXPECT_EQ(rooted.getX(), 0.5f);
    EXPECT_EQ(rooted.getMoveSpeedScale(), 1);
    EXPECT_EQ(left.getState(), UnitState::Wait);
}

TEST(MarchTest, AColumnClosesUpAndBringsDownTheWall) {
    loadPlainTables(Tables::Lively);
    Arena arena;
    Unit& front = arena.placeDummy(kLeft, 0, 2);
    Unit& rear = arena.place(kLeft, C::orge_none, 4, 2);
    Unit& bystander = arena.placeDummy(kRight, 3, 5);
    arena.start();

    arena.runSteps(300);
    // The front dummy stays at 6.5, so the one behind walks up from 2.5 and stops about one cell
    // short of it.
    EXPECT_NEAR(rear.getX(), front.getX() - 1, 0.13);

    // With the way free the rear one walks on. Nobody stands against it in row 2, so it gets
    // through to the wall.
    front.toDead();
    arena.runSteps(1000);
    EXPECT_TRUE(arena.getManager().isLeftWin());
    EXPECT_EQ(rear.getState(), UnitState::Win);
    // It stands in row 5, away from the attacker's row, and falls with its side.
    EXPECT_FALSE(bystander.isAlive());
}

}  // namespace
}  // namespace vh::test

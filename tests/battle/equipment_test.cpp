// What fighters bring along or find: equipment, gems, pets and dropped balls.

#include <functional>
#include <set>

#include "battle/arena.h"
#include "battle/heroes/hero_ai.h"
#include "battle/pets/war_pet.h"
#include "battle/pickups/battle_pick_manager.h"
#include "battle/pickups/pick_item.h"
#include "battle/units/unit_helper.h"

namespace vh::test {
namespace {

using C = ClassType;
using EquipmentTest = StillTest;
using PetTest = StillTest;
using PickUpTest = StillTest;

// Less than full health, so the hero survives it, and more than the heals in these tests give
// back, so none of them is cut off at the full mark.
constexpr float kWound = 2000;

TEST_F(EquipmentTest, AttributesActOnAStrike) {
    // Each row maps attribute ids to their values; fields left out mean no heal, no hold and no mp
    // gained. Fractions are dropped: 30.9 restores 30 mp, and 12.7 together with 3 heals 15.
    // Likewise 99.9 falls short of the effect that 100 brings. The losses are those of the six
    // dummies, so a row such as {100, 50, 0, 50, 0, 50} shows half the blow passing on to
    // neighbours.
    const struct {
        std::map<int, float> equipment;
        Losses losses;
        float healed = 0;
        SuspendKind hold = SuspendKind::None;
        float mp = 0;
    } cases[] = {
        {{{9, 100}}, {105, 0, 0, 0, 0, 0}, 0, SuspendKind::Freeze},
        {{{9, 99.9f}}, {100, 0, 0, 0, 0, 0}},
        {{{10, 100}}, {100, 0, 0, 0, 0, 0}, 0, SuspendKind::Stun},
        {{{11, 60}, {90, 40}}, {700, 0, 0, 0, 0, 0}},
        {{{89, 100}}, {550, 0, 0, 0, 0, 0}},
        {{{12, 100.9f}}, {550, 0, 0, 0, 0, 0}},
        {{{12, 99.9f}}, {100, 0, 0, 0, 0, 0}},
        {{{14, 30.9f}}, {100, 0, 0, 0, 0, 0}, 0, SuspendKind::None, 30},
        {{{13, 12.7f}, {88, 3}}, {100, 0, 0, 0, 0, 0}, 15},
        {{{15, -200}}, {200, 0, 0, 0, 0, 0}},
        {{{17, 50}}, {100, 50, 0, 50, 0, 50}},
        {{{31, 200}, {28, 500}}, {200, 0, 0, 0, 0, 0}},
        {{{7, 100}, {91, 30}}, {205, 0, 0, 0, 0, 0}, 0, SuspendKind::Stagger},
    };

    for (const auto& expected : cases) {
        // A map is ordered by key, so a row is named by its lowest attribute id.
        SCOPED_TRACE(expected.equipment.begin()->first);
        Arena arena;
        arena.placeDummies();
        Hero& hero = arena.placeHero(kLeft, C::hero_undead_none, 0, {}, expected.equipment);
        arena.start();
        hero.deltaHp(-kWound);
        // A hero without gains has 100 mp, so this empties it, and the mp read at the end is what
        // the strike gave back.
        hero.deltaMp(-100);

        arena.strikeOnce(hero);
        // A hold runs out, so it is read before the long wait that lets delayed damage finish.
        EXPECT_EQ(holdOf(arena.dummy(Arena::kFirst)), expected.hold);
        arena.runSteps(350);
        EXPECT_THAT(arena.getLosses(), areLosses(expected.losses));
        EXPECT_EQ(lossOf(hero), kWound - expected.healed);
        EXPECT_EQ(hero.getCurrentData().mp, expected.mp);
    }
}

// The arena is never started here, so the values come from building the hero alone. Points are
// added, as 200 attack and 50 give 250, while percentages become factors, as 25 gives 1.25. The
// cooldown factor goes down to 0.7 for 30 but stops at 0.2, although 95 would ask for 0.05.
TEST_F(EquipmentTest, GainsRaiseTheHeroAsItIsBuilt) {
    const struct {
        int id;
        float value;
        // Some attributes are read twice, from the base and from the value in use, because a gain
        // has to reach both.
        std::function<float(const Hero&)> stat;
        float expected;
    } cases[] = {
        {0, 500, [](const Hero& hero) { return hero.getBaseData().hp; }, kFullHp + 500},
        {0, 500, [](const Hero& hero) { return hero.getHp_Real(); }, kFullHp + 500},
        {1, 30, [](const Hero& hero) { return hero.getBaseData().mp; }, 130},
        {1, 30, [](const Hero& hero) { return hero.getCurrentData().mp; }, 130},
        {2, 25, [](const Hero& hero) { return hero.getAttackSpeedScale(); }, 1.25f},
        {3, 40, [](const Hero& hero) { return hero.getMoveSpeedScale(); }, 1.4f},
        {7, 20, [](const Hero& hero) { return hero.getBaseData().critical; }, 0.2f},
        {7, 20, [](const Hero& hero) { return hero.getCurrentData().critical; }, 0.2f},
        {8, 0.5f, [](const Hero& hero) { return hero.getRangeX(); }, 1.7f},
        {16, 12, [](const Hero& hero) { return hero.getBaseData().hpRecovery; }, 12},
        {16, 12, [](const Hero& hero) { return hero.getCurrentData().hpRecovery; }, 12},
        {31, 50, [](const Hero& hero) { return hero.getAttack_Real(); }, 250},
        {32, 50, [](const Hero& hero) { return hero.getBaseData().defence; }, 250},
        {32, 50, [](const Hero& hero) { return hero.getDefence_Real(); }, 250},
        {92, 30, [](const Hero& hero) { return hero.getCDRealyFactor(); }, 0.7f},
        {92, 95, [](const Hero& hero) { return hero.getCDRealyFactor(); }, 0.2f},
        // Others wait for the fight, or belong to no group.
        {33, 50, [](const Hero& hero) { return hero.getHp_Real(); }, kFullHp},
        {35, 50, [](const Hero& hero) { return hero.getHp_Real(); }, kFullHp},
        {93, 50, [](const Hero& hero) { return hero.getAttack_Real(); }, 200},
    };

    for (const auto& [id, value, stat, expected] : cases) {
        Arena arena;
        const Hero& hero = arena.placeHero(kLeft, C::hero_undead_none, 0, {}, {{id, value}});
        EXPECT_FLOAT_EQ(stat(hero), expected) << id;
    }
}

TEST_F(EquipmentTest, RingsChangeWhoStandsInThemAndNoMore) {
    // The defaults say that nothing changes, so a row names only what its own ring does. All
    // values are checked for every ring, which shows that it leaves the others alone.
    const struct {
        int id;
        float value;
        float recovery = 0;
        float moveSpeed = 1;
        float enemyDefence = 200;
        float enemyAttackSpeed = 1;
        float healedByStrike = 0;
    } cases[] = {
        {.id = 21, .value = 12, .recovery = 12},
        {.id = 22, .value = 70, .healedByStrike = 70},
        {.id = 24, .value = 30, .moveSpeed = 1.3f},
        {.id = 26, .value = 40, .enemyDefence = 160},
        {.id = 27, .value = 20, .enemyAttackSpeed = 0.8f},
    };

    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.id);
        Arena arena;
        Unit& enemy = arena.placeDummy(kRight, 0, 1);
        Unit& ally = arena.place(kLeft, C::orge_none, 0, 1);
        // Stands far behind in another row, to show that a ring has a limit.
        Unit& far = arena.placeDummy(kLeft, 6, 5);
        arena.placeHero(kLeft, C::hero_undead_none, 0, {}, {{expected.id, expected.value}});
        arena.start();
        ally.deltaHp(-kWound);

        arena.strikeOnce(ally);
        EXPECT_FLOAT_EQ(ally.getCurrentData().hpRecovery, expected.recovery);
        EXPECT_FLOAT_EQ(ally.getMoveSpeedScale(), expected.moveSpeed);
        EXPECT_FLOAT_EQ(enemy.getDefence_Real(), expected.enemyDefence);
        EXPECT_FLOAT_EQ(enemy.getAttackSpeedScale(), expected.enemyAttackSpeed);
        // It mends through each of the 27 steps.
        const float mended = 27 * kStepTime * expected.recovery;
        EXPECT_NEAR(lossOf(ally), kWound - expected.healedByStrike - mended, 0.02);
        EXPECT_FLOAT_EQ(far.getMoveSpeedScale(), 1);

        // Half a second after they have left, all is as it was.
        ally.setX(0.5f);
        enemy.setX(15.5f);
        // Thirty steps are 0.6 seconds, just past the half second for which a ring lingers.
        arena.runSteps(30);
        EXPECT_FLOAT_EQ(ally.getCurrentData().hpRecovery, 0);
        EXPECT_FLOAT_EQ(ally.getMoveSpeedScale(), 1);
        EXPECT_FLOAT_EQ(enemy.getDefence_Real(), 200);
        EXPECT_FLOAT_EQ(enemy.getAttackSpeedScale(), 1);
    }
}

TEST_F(EquipmentTest, AttributesImproveTheArmyAndTheSpells) {
    Arena arena;
    arena.placeDummies();
    Unit& ogre = arena.placeDummy(kLeft, 6, 0);
    Unit& shooter = arena.place(kLeft, C::shooter_none, 6, 1);
    Hero& hero =
        arena.placeHero(kLeft, C::hero_undead_none, 6, {1002},
                        {{35, 20}, {36, 50}, {63, 100}, {65, 900}, {66, 10}, {67, 50}, {92, 90}});
    // Gains for the army take hold with the start and not when the hero is built, so the values
    // below must be read after it.
    arena.start();

    EXPECT_FLOAT_EQ(ogre.getHp_Real(), 12000);
    // Gains can depend on the kind of troop: here attack rises by half from 200 to 300, while the
    // shooter below keeps its 200. The wall gains no health at all.
    EXPECT_EQ(ogre.getAttack_Real(), 300);
    EXPECT_FLOAT_EQ(shooter.getHp_Real(), 24000);
    EXPECT_EQ(shooter.getAttack_Real(), 200);
    EXPECT_EQ(hero.getArmy().getWall()->getHp_Real(), kWallHp);
    // A value of 90 would leave a tenth of the wait, but the factor stops at 0.2, so 2 seconds
    // remain of 10.
    EXPECT_FLOAT_EQ(hero.findLauncher(1002)->getReallyCD(), 2);

    arena.cast(hero, 1002);
    arena.runSteps(40);
    // The cast has taken 10 of the hero's 100 mp.
    EXPECT_EQ(hero.getCurrentData().mp, 90);
    EXPECT_NEAR(lossOf(arena.dummy(Arena::kFirst)), 330, 0.01);
}

TEST_F(EquipmentTest, RingsLastHalfASecondBeyondTheirReach) {
    Arena arena;
    Unit& enemy = arena.placeDummy(kRight, 0, 3);
    Unit& ally = arena.placeDummy(kLeft, 0, 1);
    // Three rings act at once: one keeps the blow from the ally, one speeds up its attacks by 30
    // percent, and one takes 40 from the enemy's attack of 200.
    arena.placeHero(kLeft, C::hero_undead_none, 0, {}, {{19, 100}, {23, 30}, {25, 40}});
    arena.start();

    arena.skills().startDamageSingleAction(enemy, ally);
    arena.runSteps(50);
    EXPECT_EQ(lossOf(ally), 0);
    EXPECT_EQ(enemy.getAttack_Real(), 160);

    ally.setX(0.5f);
    // After 20 steps, or 0.4 seconds, the ring must still work; ten steps later, at 0.6 seconds,
    // it must be gone.
    arena.runSteps(20);
    EXPECT_FLOAT_EQ(ally.getAttackSpeedScale(), 1.3f);
    arena.runSteps(10);
    EXPECT_FLOAT_EQ(ally.getAttackSpeedScale(), 1);
}

// The hero loses 31: three poison ticks of 10 within 3.1 seconds and one burn tick of 1, while the
// plain blow is blocked. Each poison tick costs its sender 50, which makes 150, so the blocked
// blow draws no answer. The burn has no sender, and its tick must land without anyone to answer.
TEST_F(EquipmentTest, ThornsAnswerEveryTickAndSwordsCanBeBlocked) {
    Arena arena;
    Unit& poisoner = arena.placeDummy(kRight, 6, 0);
    Hero& hero = arena.placeHero(kLeft, C::hero_undead_none, 6, {}, {{6, 100}, {34, 50}});
    arena.start();

    arena.skills().startDamageSingleAction(poisoner, hero);
    arena.skills().startDamageRepeatAction(&poisoner, hero, 10, 3.1f, FrontEffect::Poison);
    arena.skills().startDamageRepeatAction(nullptr, hero, 1, 1.1f, FrontEffect::Burn);
    arena.runSteps(200);
    EXPECT_EQ(lossOf(hero), 31);
    EXPECT_EQ(lossOf(poisoner), 150);
}

TEST_F(EquipmentTest, GemsGiveTroopsTheirSkills) {
    Arena arena;
    Unit& enemy = arena.placeDummy(kRight, 0, 0);
    // The last argument is a gem id. Each troop carries a different one, so every value at the end
    // can be traced to a single gem.
    Unit& blast = arena.placeDummy(kLeft, 0, 0, 2101);
    Unit& thorns = arena.placeDummy(kLeft, 6, 1, 2201);
    arena.placeDummy(kLeft, 6, 3, 2301);
    Unit& frenzy = arena.placeDummy(kLeft, 6, 4, 2401);
    Unit& guard = arena.placeDummy(kLeft, 6, 5, 2501);
    Hero& hero = arena.placeHero(kLeft, C::hero_orc_none, 6);
    arena.start();
    hero.deltaHp(-kWound);

    // This gem acts on the death of its bearer, which stands in the front column of the enemy's
    // row.
    blast.toDead();
    arena.skills().startDamageSingleAction(enemy, thorns);
    arena.skills().startSpellBlow(enemy, guard, 1000, 500);
    arena.runSteps(450);

    // The blast of the fallen troop takes 200, and the thorns that answer the enemy's blow take
    // 30.
    EXPECT_EQ(lossOf(enemy), 200 + 30);
    // The hero has regained 100 through gem 2301, whose bearer the test never touches.
    EXPECT_EQ(lossOf(hero), kWound - 100);
    // The gem pays for speed with health: about 200 a second, nine times within the 450 steps.
    EXPECT_NEAR(lossOf(frenzy), 9 * 200, 0.5);
    EXPECT_EQ(frenzy.getAttackSpeedScale(), 1.5f);
    // The gem keeps 200 of the spell's 500 away from its bearer.
    EXPECT_EQ(lossOf(guard), 300);
}

TEST_F(EquipmentTest, LegendSuitsSoftenPoisonAndIce) {
    constexpr int kIceProof = 2;
    constexpr int kPoisonProof = 3;

    // Losses are written as ticks times damage. Halving an effect's time also cuts its ticks:
    // poison of 6.1 seconds ticks six times, but 3.05 seconds leave three ticks of 15, or 45. Ice
    // of 3.1 seconds becomes 1.55 and leaves one tick of 5.
    const struct {
        int suit;
        float poisonLoss;
        float iceBlowLoss;
        float chillLoss;
        float frozenFor;
    } cases[] = {
        {HeroInfo::kNoLegendSuit, 6 * 30, 100, 3 * 10, 2},
        // Half the poison for half as long: three ticks.
        {kPoisonProof, 3 * 15, 50, 3 * 10, 2},
        // Ice is softened by either suit, and also lasts half as long.
        {kIceProof, 6 * 30, 50, 1 * 5, 1},
    };

    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.suit);
        Arena arena;
        Unit& enemy = arena.placeDummy(kLeft, 6, 0);
        // The suit has to be set before the hero is placed, so its info is made by hand instead of
        // by placeHero.
        const auto info = HeroInfo::create(C::hero_orc_none, 6, 2);
        info->setLevelorType(1);
        info->legendSuit = expected.suit;
        Hero& hero = *arena.place(kRight, info).asHero();
        hero.setHeroAI(nullptr);
        arena.start();
        SkillActionManager& skills = arena.skills();

        skills.startDamageRepeatAction(&enemy, hero, 30, 6.1f, FrontEffect::Poison);
        // Eight seconds outlast the longest poison of 6.1, so no tick spills into the next
        // measurement.
        arena.runSteps(400);
        EXPECT_EQ(lossOf(hero), expected.poisonLoss);

        // This is more than was lost, but health stops at its full value, so the next loss is
        // counted from zero again.
        hero.deltaHp(kFullHp);
        skills.startDamageSingleAction(enemy, hero, 1, BlowKind::NeverCritical, 0,
                                       FrontEffect::Ice);
        arena.runSteps(1);
        EXPECT_NEAR(lossOf(hero), expected.iceBlowLoss, 0.01);

        hero.deltaHp(kFullHp);
        skills.startDamageRepeatAction(&enemy, hero, 10, 3.1f, FrontEffect::Ice);
        arena.runSteps(200);
        EXPECT_EQ(lossOf(hero), expected.chillLoss);

        skills.startSuspendAction(enemy, hero, SuspendKind::Freeze, 2);
        arena.runSteps(1);
        EXPECT_EQ(holdOf(hero), SuspendKind::Freeze);
        // One step of 0.02 has already gone by, and the margin is just wide enough for it.
        EXPECT_NEAR(hero.getSuspend().getMainTime(), expected.frozenFor, 0.021);
    }
}

/// A wounded hero and a troop, far from one enemy, with a pet.
struct PetArena : Arena {
    // The fields are initialised before this body runs, so enemy, troop, hero and wall already
    // stand when the pet joins and the fight starts. The caller passes pairs of skill id and
    // level; the pet's class id and two ones are put in front of them. The hero is wounded only
    // after the start.
    explicit PetArena(std::vector<int> skills, HeadlessWorld world = makePlainWorld())
        : Arena(std::move(world)) {
        skills.insert(skills.begin(), {C::pet_none->id(), 1, 1});
        place(kLeft, WarPetInfo::create(skills, kReplayVersion));
        start();
        hero.deltaHp(-kWound);
    }

    // The order of these fields is the order in which the fighters are placed. The wall has to
    // come after the hero, because it is reached through the hero's army.
    Unit& enemy = placeDummy(kRight, 6, 0);
    Unit& troop = placeDummy(kLeft, 6, 0);
    Hero& hero = placeHero(kLeft, C::hero_undead_none, 6);
    Unit& wall = *hero.getArmy().getWall();
};

TEST_F(PetTest, ActiveSkillsComeAfterTheirCoolDown) {
    // Six seconds are 300 steps: nothing may be active at 295, and the cast must show by 305. The
    // last look at 585 comes before a second cast could start at 600, so each value is the work of
    // a single one.
    const struct {
        int skill;
        float enemyLoss;
        float healed;
        float defence;
        float attack;
    } cases[] = {{1, 300, 0, 200, 200},
                 {2, 70, 0, 200, 200},
                 {3, 240, 0, 200, 200},
                 {4, 0, 500, 300, 200},
                 {5, 0, 0, 200, 250}};

    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.skill);
        // Its passive takes a quarter off the eight seconds.
        PetArena arena({expected.skill, 1, 6, 1});
        arena.runSteps(295);
        EXPECT_FALSE(arena.skills().isAnyEntityActive());

        arena.runSteps(10);
        // Gains in defence and attack are read soon after the cast, before the long wait in which
        // they could run out.
        EXPECT_EQ(arena.hero.getDefence_Real(), expected.defence);
        EXPECT_EQ(arena.hero.getAttack_Real(), expected.attack);
        arena.runSteps(280);
        EXPECT_EQ(lossOf(arena.enemy), expected.enemyLoss);
        EXPECT_EQ(lossOf(arena.hero), kWound - expected.healed);
    }
}

TEST_F(PetTest, ALightningThatWillKillPaysABounty) {
    // The lightning deals 300. With 250 or 300 health left it kills and pays 40 coins; with 301
    // one point remains and nothing is paid.
    for (const auto& [health, coins] : {std::pair(250.0f, 40), {300.0f, 40}, {301.0f, 0}}) {
        PetArena arena({1, 1});
        // The enemy is still at full health, so this leaves it with exactly the wanted amount.
        arena.enemy.deltaHp(health - kFullHp);
        // Without the passive the wait is eight seconds, or 400 steps, so 450 steps see one cast.
        arena.runSteps(450);
        EXPECT_EQ(arena.getManager().getStealMoney(), coins) << health;
    }
}

TEST_F(PetTest, HasteCompoundsAndTheStoneWallThrowsEveryFiveSeconds) {
    // Eight seconds, less a quarter, less half of what remains.
    PetArena hasty({1, 1, 6, 1, 6, 1});
    // Three seconds are 150 steps, so the looks at 147 and 153 lie just before and just after the
    // cast.
    hasty.runSteps(147);
    EXPECT_FALSE(hasty.skills().isAnyEntityActive());
    hasty.runSteps(6);
    EXPECT_TRUE(hasty.skills().isAnyEntityActive());

    // Each stone flies for 0.94 seconds.
    PetArena walled({14, 1});
    // The steps add up to looks at 290, 300, 540 and 560. A stone thrown at 250 flies 47 steps and
    // hits at 297; the next leaves at 500 and hits at 547. Each hit thus falls between two looks.
    for (const auto& [steps, loss] : {std::pair(290, 0), {10, 90}, {240, 90}, {20, 180}}) {
        walled.runSteps(steps);
        EXPECT_EQ(lossOf(walled.enemy), loss) << walled.getManager().getFrameCount();
    }
}

TEST_F(PetTest, PassivesBlessTheHeroAndSaveItOnce) {
    PetArena arena({7, 1, 8, 1, 9, 1, 10, 1});
    EXPECT_EQ(arena.hero.getCriticalDamageFactorAdd(), 0.5f);
    EXPECT_EQ(arena.hero.getHPMPAddFactor(), 0.5f);

    arena.skills().startSpellBlow(arena.enemy, arena.hero, 1008, 100);
    arena.runSteps(1);
    // A fifth of the spell's 100 is kept off, so 80 are added to the wound.
    EXPECT_EQ(lossOf(arena.hero), kWound + 80);

    // Two deadly blows come within one step. The first brings the hero back with 3000 health, and
    // the second must take nothing from that.
    arena.hero.deltaHp(-kFullHp);
    arena.hero.deltaHp(-kFullHp);
    EXPECT_FLOAT_EQ(arena.hero.getHp_Real(), 3000);
    // After 105 steps, or 2.1 seconds, the hero can be hurt again, and as it is saved only once,
    // the next deadly blow kills it.
    arena.runSteps(105);
    arena.hero.deltaHp(-kFullHp);
    EXPECT_FALSE(arena.hero.isAlive());
}

TEST_F(PetTest, WallSkillsAnswerAnAttacker) {
    // All five skills also add 500 health to the wall. The blow costs it 200, or 60 where skill 12
    // softens it. Skills 13 and 14 answer with damage and 15 with a freeze, while 11 shows no more
    // than the added health here.
    const struct {
        int skill;
        float wallLoss;
        float enemyLoss;
        SuspendKind hold;
    } cases[] = {{11, 200, 0, SuspendKind::None},
                 {12, 60, 0, SuspendKind::None},
                 {13, 200, 70, SuspendKind::None},
                 {14, 200, 90, SuspendKind::None},
                 {15, 200, 0, SuspendKind::Freeze}};

    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.skill);
        PetArena arena({expected.skill, 1});
        EXPECT_EQ(arena.wall.getHp_Real(), kWallHp + 500);

        arena.skills().startDamageSingleAction(arena.enemy, arena.wall);
        arena.runSteps(1);
        // The freeze must be there after a single step. Damage gets seven more seconds, since a
        // stone needs time to fly.
        EXPECT_EQ(holdOf(arena.enemy), expected.hold);
        arena.runSteps(350);
        EXPECT_NEAR(lossOf(arena.wall), expected.wallLoss, 0.1);
        EXPECT_EQ(lossOf(arena.enemy), expected.enemyLoss);
    }
}

TEST_F(PetTest, SkillsThatTheTableLacksDoNothing) {
    HeadlessWorld world = makePlainWorld();
    // Each skill fails in its own way: 8 has no entry, 5 and 14 get effect lists with too few
    // numbers, 9 is asked for at level 2, and 99 is not in the table. A skill must be skipped as a
    // whole, so the 500 that the list of 14 still holds may not reach the wall either.
    world.petSkills.erase(8);
    world.petSkills[5][0].effect = {20, 3};
    world.petSkills[14][0].effect = {500};

    PetArena arena({5, 1, 8, 1, 9, 2, 14, 1, 99, 1}, world);
    // Nine seconds are longer than the wait of eight, so skill 5 would have been cast by now had
    // it been accepted.
    arena.runSteps(450);
    EXPECT_EQ(arena.hero.getAttack_Real(), 200);
    EXPECT_EQ(arena.hero.getSpellDamageReduceFactor(), 1);
    EXPECT_FALSE(arena.hero.getPetReborn());
    EXPECT_EQ(arena.wall.getHp_Real(), kWallHp);
}

TEST_F(PickUpTest, EachBallActsWhenItIsPicked) {
    const struct {
        int kind;
        float lossInArea;
        float healed = 0;
        float mp = 0;
        float attackSpeed = 1;
        SuspendKind hold = SuspendKind::None;
    } cases[] = {{301, 0, 1000},      {302, 0, 0, 20},
                 {303, 400},          {304, 0, 0, 0, 1, SuspendKind::Freeze},
                 {306, 400},          {307, 0, 500},
                 {308, 0, 0, 0, 1.5f}};

    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.kind);
        Arena arena;
        arena.placeDummies();
        Hero& hero = arena.placeHero(kLeft, C::hero_undead_none, 6);
        arena.start();
        hero.deltaHp(-kWound);
        // Empties the mp, so that the 20 from ball 302 show as exactly 20.
        hero.deltaMp(-100);

        BattlePickManager& balls = arena.getManager().getPickManager();
        // Two item classes share the kinds: 301, 302 and 308 are spawned as one, the remaining
        // ones as the other.
        if (expected.kind <= 302 || expected.kind == 308) {
            balls.spawn<RedBluePickItem>(4, expected.kind, arena.dummy(Arena::kFirst));
        } else {
            balls.spawn<OtherPickItem>(4, expected.kind, arena.dummy(Arena::kFirst));
        }
        // The ball lies at index 4. Input 3 points to no ball, and the second 4 comes when the
        // ball is already picked, so the effect must still happen exactly once.
        for (const int index : {3, 4, 4}) arena.getManager().postBattlePickInput(index);

        arena.runSteps(50);
        // Speed and holds wear off, so they are read after one second and not at the end.
        EXPECT_EQ(hero.getAttackSpeedScale(), expected.attackSpeed);
        // The ball was spawned at the first dummy, but the second is looked at, so the freeze must
        // also reach its neighbour.
        EXPECT_EQ(holdOf(arena.dummy(Arena::kSecond)), expected.hold);

        arena.runSteps(400);
        const float loss = expected.lossInArea;
        // Damage strikes an area: the first, second, fourth and sixth dummies are hit, while the
        // third and fifth stay outside.
        EXPECT_THAT(arena.getLosses(), areLosses({loss, loss, 0, loss, 0, loss}));
        EXPECT_EQ(lossOf(hero), kWound - expected.healed);
        EXPECT_EQ(hero.getCurrentData().mp, expected.mp);
    }
}

TEST_F(PickUpTest, WhatDropsDependsOnTheModeTheHeroAndThePlayersLevel) {
    const struct {
        // The first world drops all seven kinds. With a player level of 4 and no hero, 301, 302
        // and 308 are missing. Fights against players and the special task mode drop nothing, even
        // with a hero present.
        HeadlessWorld world;
        bool hasHero;
        std::set<int> kinds;
    } cases[] = {
        {{}, true, {301, 302, 303, 304, 306, 307, 308}},
        {{.playerLevel = 4}, false, {303, 304, 306, 307}},
        {{.controller = ControllerType::Pvp}, true, {}},
        {{.controller = ControllerType::Map, .isAgainstPlayer = true}, true, {}},
        {{.controller = ControllerType::Task, .taskMode = TaskMode::Special}, true, {}},
    };

    for (const auto& [world, hasHero, kinds] : cases) {
        Arena arena(world);
        if (hasHero) arena.placeHero(kLeft, C::hero_undead_none, 6);
        // What drops is drawn, so 60 deaths give each possible kind many chances to appear, and
        // the set below folds the repeats.
        for (int count = 0; count < 60; ++count)
            arena.dummies.push_back(&arena.placeDummy(kRight, 0, 0));
        arena.start();
        // No step runs between the deaths and the look at the balls, so a ball has to appear
        // within toDead itself.
        for (Unit* unit : arena.dummies) unit->toDead();

        std::set<int> dropped;
        for (const auto& ball : arena.getManager().getPickManager().getActiveEntities()) {
            dropped.insert(static_cast<const PickItem&>(*ball).getKind());
        }
        EXPECT_EQ(dropped, kinds);
    }
}

}  // namespace
}  // namespace vh::test

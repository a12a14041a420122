/*
 * Casts spells in an `Arena` and checks what they do to the dummies and to the caster. Most active
 * spells share one test: `getCasts` gives a row for each, with the expected losses and perhaps a
 * check for the middle of the effect, and `expectNothingLingers` then wants the old stats back.
 * Spells that need another set-up, passives, launchers, scrolls and the AI have their own tests.
 * Time moves only through the arena's steps of 0.02 seconds, so the step counts are part of what
 * is tested.
 */
#include "battle/arena.h"
#include "battle/heroes/hero_ai.h"
#include "battle/units/unit_helper.h"
#include "config/combat_types.h"

namespace vh::test {
namespace {

using C = ClassType;
using SpellTest = StillTest;

// Taken from the caster before the cast, so that healing shows. It has to exceed the largest heal
// in the table, 1200, or the surplus would go unseen.
constexpr float kWound = 2000;

/// One cast at the first dummy, by a wounded hero who is out of reach for a blow.
struct Cast {
    int spellId;
    /// In the end. Empty where the target is drawn.
    Losses losses;
    /// Looked at `checkStep` steps after the cast. The effect comes after 35.
    std::function<void(Arena&, Hero&)> check = {};
    int checkStep = 60;
};

// The victims are captured by value, since the check runs long after this call has returned. The
// dummy at `kTwoAbove` must be free in each case, which marks the edge of the area.
auto holds(SuspendKind kind, std::vector<Arena::Dummy> victims) {
    return [=](Arena& arena, Hero&) {
        for (const Arena::Dummy victim : victims) EXPECT_EQ(holdOf(arena.dummy(victim)), kind);
        EXPECT_EQ(holdOf(arena.dummy(Arena::kTwoAbove)), SuspendKind::None);
    };
}

auto healsCaster(float amount) {
    return [=](Arena&, Hero& hero) { EXPECT_EQ(lossOf(hero), kWound - amount); };
}

// `hp` is the full hit points of a conjured unit, not what it has left.
auto conjures(const ClassType* type, float hp) {
    return [=](Arena&, Hero& hero) {
        const UnitList units = hero.getArmy().getAliveShadowUnits();
        // `ASSERT_EQ` leaves the lambda on failure, so `units[5]` is not read from a shorter list.
        ASSERT_EQ(units.size(), 6u);
        EXPECT_EQ(units[5]->getClassType(), type);
        EXPECT_EQ(units[5]->getY(), 5.5f);
        EXPECT_EQ(units[5]->getHp_Orginal(), hp);
    };
}

// The plain values are a defence of 200 and scales of 1, as `expectNothingLingers` and the other
// tests show.
void roars(Arena&, Hero& hero) {
    EXPECT_EQ(hero.getDefence_Real(), 300);
    EXPECT_EQ(hero.getAttackSpeedScale(), 1.25f);
    EXPECT_EQ(hero.getMoveSpeedScale(), 1.5f);
}

void transforms(Arena& arena, Hero& hero) {
    EXPECT_EQ(hero.getCurrentData().attackType, AttackType::at_energy);
    // The same blow does 100 before and after the spell.
    EXPECT_NEAR(UnitHelper::getDamage(arena.dummy(Arena::kFirst), hero), 60, 0.01);
    EXPECT_FALSE(hero.getControl());
    EXPECT_TRUE(hero.isSpellStill());
}

void soundsTheBugle(Arena&, Hero& hero) {
    EXPECT_EQ(hero.getState(), UnitState::Forward);
    EXPECT_EQ(hero.getAttack_Real(), 250);
    EXPECT_FLOAT_EQ(hero.getMoveSpeedScale(), 1.4f);
}

// Goes through all the dummies, also those that an area spell leaves out. Their defence falls from
// 200 to 175.
void stunsAndWeakensAll(Arena& arena, Hero&) {
    for (const Unit* unit : arena.dummies) {
        EXPECT_EQ(holdOf(*unit), SuspendKind::Stun);
        EXPECT_EQ(unit->getDefence_Real(), 175);
    }
}

void shootsFaster(Arena&, Hero& hero) {
    EXPECT_EQ(hero.getAttackSpeedScale(), 1.5f);
    EXPECT_TRUE(hero.getMedusaState());
    EXPECT_EQ(hero.getMedusaValue(), 3);
}

// The victim is drawn, so the check finds it among the dead and wants the skull on the very same
// spot.
void raisesASkull(Arena&, Hero& hero) {
    const UnitList& dead = hero.getEnemyArmy().getDeadUnits();
    const UnitList skulls = hero.getArmy().getAliveShadowUnits();
    ASSERT_EQ(dead.size(), 1u);
    ASSERT_EQ(skulls.size(), 1u);
    EXPECT_EQ(skulls[0]->getX(), dead[0]->getX());
    EXPECT_EQ(skulls[0]->getY(), dead[0]->getY());
    EXPECT_EQ(skulls[0]->getLevel(), 2);
}

void curses(Arena& arena, Hero&) {
    EXPECT_EQ(arena.dummy(Arena::kFirst).getDefence_Real(), 100);
    EXPECT_FLOAT_EQ(arena.dummy(Arena::kFirst).getAttackSpeedScale(), 0.7f);
    // The third dummy is out of reach and keeps its 200.
    EXPECT_EQ(arena.dummy(Arena::kThird).getDefence_Real(), 200);
}

// The small blow has to come first, while the shield still takes all of it. Of the 5200 in both
// blows 1000 get through, so the shield swallows 4200.
void breaksTheShield(Arena&, Hero& hero) {
    hero.deltaHp(-200);
    EXPECT_EQ(lossOf(hero), kWound);
    hero.deltaHp(-5000);
    EXPECT_EQ(lossOf(hero), kWound + 1000);
}

// The losses for a spell that hits four of the six dummies. They stand in the order in which the
// arena lists its dummies.
Losses inArea(float loss) {
    return {loss, loss, 0, loss, 0, loss};
}

Losses onAll(float loss) {
    // Parentheses, as braces would make a list of two numbers, 6 and `loss`.
    return Losses(6, loss);
}

// One row for each spell: its id, the losses in the end, a check and the step for it. A row of
// `onAll(0)` still says something, namely that the spell hurts nobody. The later check steps
// belong to effects that need longer to show; the 300 healed by 1202, for one, are looked at after
// 250 steps.
std::vector<Cast> getCasts() {
    // Whom an area spell holds; it goes together with `inArea`.
    const std::vector area = {Arena::kFirst, Arena::kSecond, Arena::kAbove, Arena::kBelow};
    return {
        {1000, {180, 180, 0, 0, 0, 0}},
        {1001, {300, 300, 300, 300, 0, 300}},
        {1002, inArea(300), healsCaster(1200)},
        {1003, {300, 300, 0, 0, 0, 0}},
        {1100, inArea(300), holds(SuspendKind::Stun, area)},
        {1101, {300, 300, 0, 0, 0, 0}, holds(SuspendKind::Stun, {Arena::kFirst, Arena::kSecond})},
        {1102, onAll(0), roars},
        {1103, onAll(0), transforms},
        {1108, onAll(0), soundsTheBugle, 70},
        {1200, inArea(300)},
        {1201, onAll(0), holds(SuspendKind::Pig, area)},
        {1202, onAll(0), healsCaster(300), 250},
        {1203, inArea(300), holds(SuspendKind::Freeze, area)},
        {1208, onAll(300)},
        {1400, onAll(0), [](Arena&, Hero& hero) { EXPECT_EQ(hero.getCurrentData().mp, 80); }},
        {1401, onAll(0), conjures(C::orge_none, kFullHp / 2)},
        {1402, onAll(0), conjures(C::pikeman_none, kFullHp / 4)},
        {1403, onAll(0), conjures(C::shooter_none, kFullHp / 2)},
        {1404, onAll(0), conjures(C::mask_none, kFullHp / 2)},
        {1405, onAll(0), conjures(C::goblin_none, kFullHp / 2)},
        {1407, inArea(140)},
        // These two take the stats of their level, whatever the ratio.
        {1597, onAll(0), conjures(C::conjure1_none, kFullHp)},
        {1598, onAll(0), conjures(C::conjure2_none, kFullHp)},
        {1599, onAll(0), conjures(C::knight_none, kFullHp)},
        // The blacksmith's hammer reaches nobody from here; it has a test of its own.
        {1502, inArea(800)},
        {1510, inArea(300)},
        {1511, inArea(400), holds(SuspendKind::Freeze, area)},
        {1512, onAll(0)},
        {1520, onAll(400)},
        {1521, onAll(420)},
        {1522, {400, 400, 400, 0, 0, 0}},
        {1523, onAll(0)},
        {1524, onAll(0), stunsAndWeakensAll},
        {1531, onAll(0), shootsFaster},
        {1532, onAll(400)},
        {1541, {}, raisesASkull},
        {1542, onAll(0), curses, 150},
        {1543, onAll(100), breaksTheShield},
    };
}

void expectNothingLingers(Arena& arena, Hero& hero) {
    EXPECT_FALSE(arena.skills().isAnyEntityActive());
    EXPECT_FALSE(hero.isSpellStill());
    EXPECT_FALSE(hero.getMedusaState());
    EXPECT_TRUE(hero.getArmy().getAliveShadowUnits().empty());

    // The cast gives both pointers one type, without which the list in braces could not be
    // deduced. The dummy stands for the victims and the hero for the caster, so a change left on
    // either side is found.
    for (const Unit* unit : {&arena.dummy(Arena::kFirst), static_cast<Unit*>(&hero)}) {
        EXPECT_EQ(unit->getAttack_Real(), 200);
        EXPECT_NEAR(UnitHelper::getDamage(arena.dummy(Arena::kBelow), *unit), 100, 0.01);
        EXPECT_FLOAT_EQ(unit->getAttackSpeedScale(), 1);
        EXPECT_FLOAT_EQ(unit->getMoveSpeedScale(), 1);
        EXPECT_TRUE(unit->getControl());
    }
}

TEST_F(SpellTest, EveryActiveSpellHasItsEffectAndThenEnds) {
    for (const Cast& cast : getCasts()) {
        SCOPED_TRACE(cast.spellId);
        // Ids from 1500 to 1549 are cast by a boss. The conjuring spells 1597 to 1599 are above
        // that range and go to the hero.
        const bool isForBosses = cast.spellId >= 1500 && cast.spellId < 1550;

        Arena arena;
        arena.placeDummies();
        Hero& hero = arena.placeHero(kLeft, isForBosses ? C::boss_oneeye_lv1 : C::hero_orc_none, 1,
                                     {cast.spellId});
        arena.start();
        // Also needed by `breaksTheShield`, which counts its losses from this wound.
        hero.deltaHp(-kWound);

        arena.cast(hero, cast.spellId);
        arena.runSteps(cast.checkStep);
        if (cast.check) cast.check(arena, hero);
        // Without fixed losses there is nothing more to compare, and the check for lingering
        // effects is left out as well.
        if (cast.losses.empty()) continue;

        // With the usual 60 steps this makes 410, a little over eight seconds. By then effects
        // have to be over and conjured units gone.
        arena.runSteps(350);
        EXPECT_THAT(arena.getLosses(), areLosses(cast.losses));
        expectNothingLingers(arena, hero);
    }
}

TEST_F(SpellTest, TheBlacksmithsHammerIsSharedAmongThoseInFront) {
    for (const auto& [spellId, losses] :
         {std::pair(1500, Losses{330, 330}), std::pair(1501, Losses{300, 0})}) {
        Arena arena;
        // Both stand on the same spot. The list is set by hand, so that `getLosses` reports on
        // these two, in this order.
        arena.dummies = {&arena.placeDummy(kRight, 0, 2), &arena.placeDummy(kRight, 0, 2)};
        Hero& boss = arena.placeHero(kLeft, C::boss_blacksmith_lv1, 0, {spellId});
        arena.start();

        arena.cast(boss, spellId);
        // The cast alone is not enough here: the boss also has to strike. With 1500 both dummies
        // lose 330, with 1501 the first loses 300 and the second nothing.
        arena.strikeOnce(boss);
        arena.runSteps(200);
        EXPECT_THAT(arena.getLosses(), areLosses(losses)) << spellId;
    }
}

// Among six dummies this spell takes 300 from each. With one dummy the chain keeps its six
// strikes, and all of them land on it.
TEST_F(SpellTest, AFlashStrikesTheLastOneLeftOverAndOver) {
    Arena arena;
    Unit& lone = arena.placeDummy(kRight, 0, 2);
    Hero& elf = arena.placeHero(kLeft, C::hero_elf_none, 3, {1208});
    arena.start();

    // The spell lands 37 steps after the cast, as 0.02 falls just short of 0.7 in 35. The chain
    // starts in the next step, and each strike waits 15 steps for its light and then one more.
    arena.cast(elf, 1208);
    // 37 steps to land, one to start the chain and 15 for the light make 53, so after 52 nothing
    // has happened yet.
    arena.runSteps(52);
    EXPECT_EQ(lossOf(lone), 0);
    arena.runSteps(1);
    EXPECT_EQ(lossOf(lone), 300);
    EXPECT_EQ(holdOf(lone), SuspendKind::FlashHit);

    // Strikes two to five follow 16 steps apart, which makes 5 * 300. The 15 extra steps end just
    // before the sixth and last strike.
    arena.runSteps(4 * 16 + 15);
    EXPECT_EQ(lossOf(lone), 1500);
    arena.runSteps(1);
    EXPECT_EQ(lossOf(lone), 1800);
    arena.runSteps(100);
    EXPECT_EQ(lossOf(lone), 1800);
}

// The same spell that turns a dummy into a skull finds no victim here, because the one enemy is a
// hero.
TEST_F(SpellTest, TheDeathKnightRaisesNoHero) {
    Arena arena;
    Hero& enemy = arena.placeHero(kRight, C::hero_orc_none, 0);
    Hero& boss = arena.placeHero(kLeft, C::boss_deathknight_lv1, 5, {1541, 1524});
    arena.start();

    arena.cast(boss, 1541);
    arena.runSteps(100);
    EXPECT_TRUE(enemy.isAlive());
    EXPECT_TRUE(boss.getArmy().getAliveShadowUnits().empty());

    // The roar is for all, and the hero is one of them.
    arena.cast(boss, 1524);
    arena.runSteps(40);
    EXPECT_EQ(holdOf(enemy), SuspendKind::Stun);
    EXPECT_EQ(enemy.getDefence_Real(), 175);
}

TEST(SwordSpellTest, RushesToTheEnemyAndStrikesThreeTimes) {
    // This test loads the lively tables itself and so does without the `SpellTest` fixture.
    loadPlainTables(Tables::Lively);
    Arena arena;
    Unit& target = arena.placeDummy(kRight, 3, 2);
    Hero& hero = arena.placeHero(kLeft, C::hero_undead_none, 3, {1008});
    arena.start();

    arena.cast(hero, 1008);
    arena.runSteps(90);
    // Caught in the middle of the strikes, when the hero cannot be steered. After 75 more steps
    // the strikes are over and so is the faster run.
    EXPECT_EQ(hero.getState(), UnitState::ThreeAttack);
    EXPECT_FALSE(hero.getControl());

    arena.runSteps(75);
    EXPECT_EQ(lossOf(target), 1200);
    EXPECT_EQ(hero.getMoveSpeedScale(), 1);
    EXPECT_FALSE(hero.isThreeattacking());
}

TEST_F(SpellTest, BloodSilencesAHeroAndPurgeFreesAnArmy) {
    Arena arena;
    Hero& victim = arena.placeHero(kRight, C::hero_orc_none, 0, {1400});
    Hero& caster = arena.placeHero(kLeft, C::hero_undead_none, 3, {1002});
    Unit& troop = arena.placeDummy(kRight, 6, 5);
    arena.start();
    SpellLauncher& purge = *victim.findLauncher(1400);
    // Made ready by hand, so that a refusal below can come only from the silence and not from the
    // cool-down.
    purge.toReady();

    arena.cast(caster, 1002);
    arena.runSteps(100);
    EXPECT_FALSE(UnitHelper::canHeroLaunchSpell(victim, purge));
    arena.runSteps(100);
    EXPECT_TRUE(UnitHelper::canHeroLaunchSpell(victim, purge));

    // All three would last for 99, far beyond the 120 steps that follow, so they can end only
    // through the purge. The defence of 200 then shows that the 50 came back.
    arena.skills().startSuspendAction(caster, troop, SuspendKind::Freeze, 99);
    arena.skills().startDefenceAction(troop, -50, Amount::Absolute, 99);
    arena.skills().startDamageRepeatAction(&caster, troop, 10, 99, FrontEffect::Poison);
    arena.cast(victim, 1400);
    arena.runSteps(120);
    EXPECT_EQ(troop.getState(), UnitState::Wait);
    EXPECT_EQ(troop.getDefence_Real(), 200);
    EXPECT_EQ(lossOf(troop), 0);
}

// A plain blow takes 100, and the rest of each row is the passive's doing: 1005 adds 30 by
// burning, 1006 heals 70, 1207 brings 5 mp. Adding 1106 to 1104 changes the kind of hold from
// `Stun` to `OrcStun`.
TEST_F(SpellTest, PassivesReactToTheHerosStrike) {
    const struct {
        const ClassType* type;
        std::vector<int> spells;
        Losses losses;
        float healed;
        float mp;
        SuspendKind hold;
    } cases[] = {
        {C::hero_undead_none, {1005}, {130, 0, 0, 0, 0, 0}, 0, 0, SuspendKind::None},
        {C::hero_undead_none, {1006}, {101, 0, 0, 0, 0, 0}, 70, 0, SuspendKind::None},
        {C::hero_orc_none, {1104}, {100, 0, 0, 0, 0, 0}, 0, 0, SuspendKind::Stun},
        {C::hero_orc_none, {1104, 1106}, {100, 0, 0, 0, 0, 0}, 0, 0, SuspendKind::OrcStun},
        {C::hero_elf_none, {1207}, {100, 0, 0, 0, 0, 0}, 0, 5, SuspendKind::None},
    };

    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.spells.back());
        Arena arena;
        arena.placeDummies();
        Hero& hero = arena.placeHero(kLeft, expected.type, 0, expected.spells);
        arena.start();
        // The hero starts wounded and with no mp left, as a gain in either could not show on a
        // full bar.
        hero.deltaHp(-kWound);
        hero.deltaMp(-100);

        arena.strikeOnce(hero);
        arena.runSteps(80);
        EXPECT_THAT(arena.getLosses(), areLosses(expected.losses));
        EXPECT_EQ(lossOf(hero), kWound - expected.healed);
        EXPECT_EQ(hero.getCurrentData().mp, expected.mp);
        EXPECT_EQ(holdOf(arena.dummy(Arena::kFirst)), expected.hold);
    }
}

TEST_F(SpellTest, ThePhantomShootsAtThreeOfTheNearest) {
    Arena arena;
    arena.placeDummies();
    Hero& elf = arena.placeHero(kLeft, C::hero_elf_none, 0, {1204});
    arena.start();
    arena.strikeOnce(elf);
    arena.runSteps(50);

    // Which three are hit is left open, apart from the second dummy, which must not be among them.
    EXPECT_THAT(arena.getLosses(), testing::Contains(100).Times(3));
    EXPECT_EQ(lossOf(arena.dummy(Arena::kSecond)), 0);
}

TEST_F(SpellTest, PassivesReactToACast) {
    Arena arena;
    Unit& enemy = arena.placeDummy(kRight, 6, 0);
    Unit& near = arena.placeDummy(kLeft, 6, 3);
    Unit& far = arena.placeDummy(kLeft, 6, 4);
    Hero& hero = arena.placeHero(kLeft, C::hero_elf_none, 6, {1201, 1007, 1205, 1206});
    arena.start();
    near.deltaHp(-kWound);
    far.deltaHp(-kWound);

    arena.cast(hero, 1201);
    arena.cast(hero, 1201);
    // One step is far too short for 1201 itself to take effect, so what is seen below comes from
    // the passives. The losses are totals over both casts.
    arena.runSteps(1);

    EXPECT_EQ(hero.getCurrentData().mp, 80) << "the first costs its whole part, the second is free";
    EXPECT_EQ(lossOf(enemy), 500);
    EXPECT_EQ(lossOf(near), kWound - 160);
    EXPECT_EQ(lossOf(far), kWound);
}

TEST_F(SpellTest, PassivesProtectAndStrengthen) {
    Arena arena;
    Unit& enemy = arena.placeDummy(kRight, 6, 0);
    Hero& dodger = arena.placeHero(kLeft, C::hero_undead_none, 6, {1004});
    Hero& tough = arena.placeHero(kLeft, C::hero_orc_none, 5, {1105});
    Hero& immortal = arena.placeHero(kLeft, C::hero_orc_none, 4, {1107});
    Hero& boss = arena.placeHero(kLeft, C::boss_oneeye_lv1, 3, {1549});
    arena.start();

    arena.skills().startDamageSingleAction(enemy, dodger);
    arena.skills().startDamageSingleAction(enemy, tough);
    // Leaves 3000 of 10000 hit points, at which a blow of 100 does 75.
    immortal.deltaHp(-7000);
    arena.runSteps(5);
    EXPECT_EQ(lossOf(dodger), 0);
    EXPECT_EQ(tough.getDefence_Real(), 260);
    EXPECT_EQ(UnitHelper::getDamage(enemy, immortal), 75);

    // Brings the hero up to 3100. About ten seconds later a blow does its full 100 again.
    immortal.deltaHp(100);
    arena.runSteps(505);
    EXPECT_EQ(UnitHelper::getDamage(enemy, immortal), 100);
    EXPECT_FLOAT_EQ(boss.getAttack_Real(), 240);
}

TEST_F(SpellTest, ALauncherCoolsDownAndAScrollRunsOut) {
    Arena arena;
    arena.placeDummy(kRight, 6, 0);
    const auto info = HeroInfo::create(C::hero_orc_none, 6, 2);
    info->setLevelorType(1);
    // The last two are a spell that does not exist, and one without levels.
    info->setSpellTypes({1200, 77, 1201, 1, 4242, 1, 1406, 1});
    info->setIsScrollSpells({false, true});
    Hero& hero = *arena.place(kLeft, info).asHero();
    arena.start();

    ASSERT_EQ(hero.getLaunchers().size(), 2u);
    SpellLauncher& spell = *hero.getHeroSpell(1200, false);
    SpellLauncher& scroll = *hero.getHeroSpell(1201, true);
    EXPECT_EQ(spell.getSpellRange(), 0.6f) << "a level beyond the table is the last";

    // A launcher starts with half its cool-down behind it, and the other half takes about 250
    // steps. The test looks shortly before and shortly after, as sums of 0.02 are not exact.
    arena.runSteps(248);
    EXPECT_FALSE(spell.isReady());
    arena.runSteps(3);
    EXPECT_TRUE(spell.isReady());

    // Cast as a scroll, 1201 costs no mp, but its number in `spells` falls from 1 to 0. Even 600
    // steps later it is not ready again.
    hero.postLaunchSpell(1201, 0, 0, true);
    arena.runSteps(600);
    hero.postScrollSpellNumCost();
    EXPECT_FALSE(scroll.isReady());
    EXPECT_EQ(hero.getCurrentData().mp, 100);
    EXPECT_EQ(info->spells[3], 0);
    EXPECT_EQ(arena.getManager().getScrollSpellCostJson()["1201"], 1);
}

TEST_F(SpellTest, LevelsBeyondTheTableReadItsLastLevel) {
    Arena arena;
    arena.placeDummies();
    const auto info = HeroInfo::create(C::hero_undead_none, 0, 2);
    info->setLevelorType(1);
    // The level 0 for 1200 and the level 99 for 1005 are both outside the table.
    info->setSpellTypes({1200, 0, 1005, 99});
    Hero& hero = *arena.place(kLeft, info).asHero();
    // Without its AI the hero casts nothing by itself, so the losses come from the two steps
    // below.
    hero.setHeroAI(nullptr);
    arena.start();

    // The rock, then a blow that sets the target burning for two seconds.
    arena.cast(hero, 1200);
    arena.runSteps(40);
    EXPECT_THAT(arena.getLosses(), areLosses(inArea(300)));
    arena.strikeOnce(hero);
    arena.runSteps(150);
    // The rock, the blow and the burning, in this order.
    EXPECT_EQ(lossOf(arena.dummy(Arena::kFirst)), 300 + 100 + 30);
}

// All nine casts fall into the same step. Eight of them take effect, while the cost of 20 is paid
// nine times.
TEST_F(SpellTest, ANinthSpellIsPaidForAndLost) {
    Arena arena;
    arena.placeDummies();
    Hero& boss = arena.placeHero(kLeft, C::boss_oneeye_lv1, 6, {1200});
    arena.start();

    for (int cast = 0; cast < 9; ++cast) arena.cast(boss, 1200);
    arena.runSteps(50);
    EXPECT_EQ(lossOf(arena.dummy(Arena::kFirst)), 8 * 300);
    EXPECT_EQ(boss.getCurrentData().mp, 100000 - 9 * 20);
}

TEST_F(SpellTest, TheAiWaitsThenAimsAtTheWoundedAndRecordsNothing) {
    Arena arena;
    Unit& healthy = arena.placeDummy(kLeft, 1, 0);
    arena.placeDummy(kLeft, 1, 1);
    Unit& wounded = arena.placeDummy(kLeft, 5, 5);
    const auto info = HeroInfo::create(C::hero_elf_none, 6, 2);
    info->setLevelorType(1);
    info->setSpellTypes({1200, 1});
    info->setRedItemCount(1);
    Hero& hero = *arena.place(kRight, info).asHero();
    arena.start();
    // A single point is enough to draw the aim away from the two healthy dummies that stand
    // together.
    wounded.deltaHp(-1);
    hero.deltaHp(-9500);

    // Half the cool-down, and then the first wait of 0.6 seconds.
    arena.runSteps(275);
    EXPECT_EQ(hero.getState(), UnitState::Wait);
    arena.runSteps(50);

    EXPECT_EQ(lossOf(wounded), 301);
    EXPECT_EQ(lossOf(healthy), 0);
    EXPECT_EQ(lossOf(hero), 5500) << "it had one potion, and cannot buy";
    EXPECT_EQ(arena.getManager().getReplayJson()["input"].size(), 0u);
}

}  // namespace
}  // namespace vh::test

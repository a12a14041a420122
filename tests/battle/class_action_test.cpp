/*
 * Pins the damage and side effects of fighter classes by letting them strike, shoot, bomb or
 * support inside small arenas. A table pairs classes with the losses of six dummies and an
 * optional check; one test plays each entry in a fresh arena and counts the distinct classes. The
 * other tests pin support, blocking, streaks, bomb flight and walking. Fighters are placed first,
 * then the arena is started, and only then are wounds dealt and steps run, fifty of them to the
 * second.
 */
#include <numeric>
#include <set>

#include "battle/arena.h"
#include "battle/classes/knight_actions.h"
#include "battle/thrown/thrown.h"
#include "battle/thrown/thrown_manager.h"
#include "battle/units/unit_helper.h"

namespace vh::test {
namespace {

using C = ClassType;
using ClassActionTest = StillTest;

// Dealt to the attacker before it strikes, since health stops at its full value and a heal would
// otherwise not show.
constexpr float kWound = 2000;

/// One attack by a wounded fighter that faces the dummies.
struct Strike {
    // All of these must cause the same losses and pass the same check, each in an arena of its
    // own.
    std::vector<const ClassType*> classes;
    /// In the end. Empty where the target is drawn.
    Losses losses;
    /// Looked at a second after the strike.
    std::function<void(Arena&, Unit& attacker)> check = {};
};

// The lambda captures by value because it outlives this call: it is stored in the table and run
// later, when a reference to the argument would dangle.
auto steals(int coins) {
    return [=](Arena& arena, Unit&) { EXPECT_EQ(arena.getManager().getStealMoney(), coins); };
}

// The attacker carries its wound into the strike, so a heal of 150 shows as a loss of 1850.
auto healsItself(float amount) {
    return [=](Arena&, Unit& attacker) { EXPECT_NEAR(lossOf(attacker), kWound - amount, 0.01); };
}

// A plain dummy has a defence of 200, so 180 means that a tenth was taken and 160 a fifth.
auto leavesDefence(float defence) {
    return [=](Arena& arena, Unit&) {
        EXPECT_EQ(arena.dummy(Arena::kFirst).getDefence_Real(), defence);
    };
}

// The check runs one second into the stun, so a stun of 1.5 seconds must have about 0.5 left. The
// margin covers two steps of 0.02.
auto stunsFor(float seconds) {
    return [=](Arena& arena, Unit&) {
        EXPECT_EQ(holdOf(arena.dummy(Arena::kFirst)), SuspendKind::Stun);
        EXPECT_NEAR(arena.dummy(Arena::kFirst).getSuspend().getMainTime(), seconds - 1, 0.05);
    };
}

void slows(Arena& arena, Unit&) {
    EXPECT_FLOAT_EQ(arena.dummy(Arena::kFirst).getAttackSpeedScale(), 0.9f);
    EXPECT_FLOAT_EQ(arena.dummy(Arena::kFirst).getMoveSpeedScale(), 0.9f);
}

// Which dummy is hit is drawn, so only the counts are fixed: exactly one of the six loses 150 and
// exactly five lose nothing.
void bombsOneHarder(Arena& arena, Unit&) {
    EXPECT_THAT(arena.getLosses(), testing::Contains(testing::FloatNear(150, 0.01f)).Times(1));
    EXPECT_THAT(arena.getLosses(), testing::Contains(0).Times(5));
}

// The bomb itself costs the third dummy 100, which is taken off first. What remains is the
// explosion: 300 or nothing for each dummy, and 300 for at least two. If the third is caught as
// well, it stands at 400 and is brought down to 300.
void addsAnExplosion(Arena& arena, Unit&) {
    Losses losses = arena.getLosses();
    losses[Arena::kThird] -= 100;
    EXPECT_THAT(losses, testing::Each(testing::AnyOf(0, 300)));
    EXPECT_THAT(losses, testing::Contains(300).Times(testing::Ge(2)));
}

// The losses are sums at the end of the wait: the poison shooter's 700 is a bolt of 100 and 600 of
// poison. Entries with empty losses rely on their check alone.
std::vector<Strike> getStrikes() {
    const Losses one = {100, 0, 0, 0, 0, 0};
    const Losses none(6, 0);
    return {
        {{C::orge_none,           C::orge_shield,         C::orge_hammer,     C::orge_claw,
          C::pikeman_none,        C::pikeman_shield,      C::pikeman_armor,   C::shooter_none,
          C::mask_none,           C::knight_none,         C::knight_shield,   C::knight_blade,
          C::viking_none,         C::anubis_none,         C::skull_none,      C::conjure1_none,
          C::conjure2_none,       C::hero_undead_none,    C::hero_orc_none,   C::hero_elf_none,
          C::boss_blacksmith_lv1, C::boss_blacksmith_lv2, C::boss_orge_lv1,   C::boss_orge_lv2,
          C::boss_oneeye_lv1,     C::boss_oneeye_lv2,     C::boss_medusa_lv1, C::boss_medusa_lv2},
         one},
        {{C::orge_steal}, one, steals(5)},
        {{C::orge_rogue}, one, steals(7)},
        {{C::pikeman_sting}, {100, 50, 0, 0, 0, 0}},
        {{C::pikeman_pike}, {100, 70, 0, 0, 0, 0}},
        {{C::pikeman_royal}, one, healsItself(150)},
        {{C::shooter_sting}, {100, 50, 50, 0, 0, 0}},
        {{C::shooter_arrow}, {100, 0, 0, 100, 0, 100}},
        {{C::shooter_shit}, one, slows},
        {{C::shooter_handgun}, {100, 1000, 0, 1000, 0, 1000}},
        {{C::shooter_poison}, {700, 0, 0, 0, 0, 0}},
        {{C::mask_speed}, one, leavesDefence(180)},
        {{C::mask_master}, one, leavesDefence(160)},
        {{C::mask_heal, C::mask_saga, C::mask_timer}, none},
        {{C::goblin_none, C::goblin_nipple}, {0, 0, 100, 0, 0, 0}},
        {{C::goblin_multi}, {0, 100, 100, 0, 0, 0}},
        {{C::goblin_missile}, {0, 550, 550, 0, 0, 0}},
        {{C::goblin_crazy}, {}, bombsOneHarder},
        {{C::goblin_incisor}, {}, addsAnExplosion},
        {{C::knight_dizzy}, none, stunsFor(1.5f)},
        {{C::knight_barbarian}, none, stunsFor(2)},
        {{C::knight_storm}, {200, 0, 0, 0, 0, 0}},
        // Even its harmless burn takes the least damage there is, twice.
        {{C::nightmare_none}, {102, 0, 0, 102, 0, 0}},
        {{C::kirin_none}, {100, 0, 0, 100, 0, 0}},
        {{C::anubis_lv1}, {100, 0, 0, 100, 0, 0}, healsItself(40)},
        {{C::bear_none, C::boss_deathknight_lv1}, {100, 0, 0, 100, 100, 0}},
        {{C::spider_none}, {700, 0, 0, 700, 700, 0}},
        {{C::snowman_none}, {100, 0, 0, 100, 100, 0}, stunsFor(1.5f)},
        {{C::zombie_none}, {200, 200, 200, 0, 0, 0}},
    };
}

// The check comes after 50 steps, in time for stuns that run out before the end. The losses are
// compared only after 400, when poison has done its work.
TEST_F(ClassActionTest, EveryClassStrikesInItsOwnWay) {
    std::set<const ClassType*> tested;
    for (const Strike& strike : getStrikes()) {
        for (const ClassType* type : strike.classes) {
            SCOPED_TRACE(type->name());
            tested.insert(type);

            Arena arena;
            arena.placeDummies();
            Unit& attacker =
                type->isHero() ? arena.placeHero(kLeft, type, 0) : arena.place(kLeft, type, 0, 2);
            arena.start();
            attacker.deltaHp(-kWound);

            arena.strikeOnce(attacker);
            arena.runSteps(50);
            if (strike.check) strike.check(arena, attacker);

            arena.runSteps(350);
            if (strike.losses.empty()) continue;
            EXPECT_THAT(arena.getLosses(), areLosses(strike.losses));
        }
    }
    // A set counts a class listed twice once, so a double cannot hide a missing class.
    EXPECT_EQ(tested.size(), 60u);
}

// The healer and the hastener each stand one column behind their own friend, in separate rows, so
// neither effect can be mistaken for the other.
TEST_F(ClassActionTest, SupportingMasksWorkOnTheFriendInFront) {
    Arena arena;
    arena.placeDummy(kRight, 6, 0);
    Unit& healed = arena.placeDummy(kLeft, 0, 1);
    Unit& healer = arena.place(kLeft, C::mask_heal, 1, 1);
    Unit& hastened = arena.placeDummy(kLeft, 0, 2);
    arena.place(kLeft, C::mask_timer, 1, 2);
    arena.start();
    healed.deltaHp(-300);

    arena.runSteps(30);
    // Of the 300 lost, one heal has given back 200. The next finds only 100 missing and must stop
    // at full health, after which the healer waits because nobody needs it.
    EXPECT_EQ(lossOf(healed), 100);
    EXPECT_FLOAT_EQ(hastened.getAttackSpeedScale(), 1.4f);

    arena.runSteps(100);
    EXPECT_EQ(lossOf(healed), 0);
    EXPECT_EQ(healer.getState(), UnitState::Wait);
}

TEST_F(ClassActionTest, ShieldsBlockOnlyTheirTypeAndNeverASpell) {
    Arena arena;
    Unit& swordsman = arena.placeDummy(kLeft, 6, 0);
    Unit& againstSwords = arena.place(kRight, C::orge_shield, 6, 1);
    Unit& againstBombs = arena.place(kRight, C::pikeman_armor, 6, 2);
    arena.start();

    // The shield must stop the plain blow, so only the 7 of the spell get through. The armour does
    // not stop the same blow, which costs its bearer the full 100.
    arena.skills().startDamageSingleAction(swordsman, againstSwords);
    arena.skills().startDamageSingleAction(swordsman, againstBombs);
    arena.skills().startSpellBlow(swordsman, againstSwords, 1000, 7);
    arena.runSteps(1);

    EXPECT_EQ(lossOf(againstSwords), 7);
    EXPECT_EQ(lossOf(againstBombs), 100);
}

// Neighbouring step counts pin the very step in which a blow lands: the first in step 26, the
// second in step 77. With the claw the second costs 200 instead of 100, which makes 300. For the
// poison shooter ten bolts of 100 and a single poison of 600 make 1600.
TEST_F(ClassActionTest, RepeatedAttacksFollowTheirStreaksAndMarks) {
    const struct {
        const ClassType* type;
        int steps;
        float loss;
    } cases[] = {
        {C::orge_none, 25, 0},
        {C::orge_none, 26, 100},
        {C::orge_none, 76, 100},
        {C::orge_none, 77, 200},
        {C::orge_claw, 77, 300},
        // The fourth bomb explodes.
        {C::goblin_nipple, 165, 300},
        {C::goblin_nipple, 215, 500},
        // Ten bolts, and only the first one poisons.
        {C::shooter_poison, 510, 1600},
    };

    for (const auto& [type, steps, loss] : cases) {
        Arena arena;
        Unit& target = arena.placeDummy(kRight, 0, 2);
        arena.place(kLeft, type, 0, 2);
        arena.start();
        arena.runSteps(steps);
        EXPECT_NEAR(lossOf(target), loss, 0.01) << type->name() << " after " << steps;
    }
}

// The target of this goblin is drawn, so just one enemy stands here and the 150 can fall on nobody
// else. It is five rows away, which the throw must bridge.
TEST_F(ClassActionTest, ACrazyGoblinThrowsOnceMoreAsItDies) {
    Arena arena;
    Unit& target = arena.placeDummy(kRight, 6, 0);
    Unit& goblin = arena.place(kLeft, C::goblin_crazy, 6, 5);
    arena.placeDummy(kLeft, 6, 0);
    arena.start();

    goblin.toDead();
    arena.runSteps(30);
    EXPECT_EQ(lossOf(target), 150);
}

// The seed changes the path, yet the bomb must hit, and in the same frame each time. The limit of
// 200 frames ends the loop after a miss, and the check of the loss then fails.
TEST_F(ClassActionTest, ABombLandsWhateverItsDrawnPath) {
    std::set<int> landings;
    for (const int32_t seed : {1, 2, 77777}) {
        HeadlessWorld world = makePlainWorld();
        world.systemSeed = seed;
        Arena arena(std::move(world));
        Unit& target = arena.placeDummy(kRight, 2, 2);
        arena.place(kLeft, C::goblin_none, 0, 2);
        arena.start();

        while (lossOf(target) == 0 && arena.getManager().getFrameCount() < 200) arena.runSteps(1);
        EXPECT_EQ(lossOf(target), 100);
        landings.insert(arena.getManager().getFrameCount());
    }
    EXPECT_EQ(landings.size(), 1u);
}

TEST_F(ClassActionTest, AVikingThrowsHigherThanAMask) {
    std::map<const ClassType*, float> peaks;
    for (const ClassType* type : {C::mask_none, C::viking_none}) {
        Arena arena;
        arena.placeDummy(kRight, 2, 2);
        const Unit& thrower = arena.place(kLeft, type, 0, 2);
        arena.start();

        // The target stands in the thrower's row, so the straight line is level.
        float& peak = peaks[type];
        for (int step = 0; step < 60; ++step) {
            arena.runSteps(1);
            for (const auto& entity : arena.getManager().getThrownManager().getActiveEntities()) {
                const float launchY = thrower.getY() + 0.1f;
                peak = std::max(peak, static_cast<const Thrown&>(*entity).getY() - launchY);
            }
        }
    }
    // Heights are read once per step, so the highest reading can fall a little short of the true
    // top, hence the margins. The viking's 0.9 is 1.8 times the mask's 0.5.
    EXPECT_NEAR(peaks[C::mask_none], 0.5, 0.01);
    EXPECT_NEAR(peaks[C::viking_none], 0.9, 0.02);
    EXPECT_NEAR(peaks[C::viking_none] / peaks[C::mask_none], 1.8, 0.001);
}

TEST(WalkingClassTest, KnightsDashOnBothSides) {
    loadPlainTables(Tables::Lively);

    for (const bool isLeft : {kLeft, kRight}) {
        for (const auto& [type, ratio] :
             {std::pair(C::knight_shield, 1), std::pair(C::knight_blade, 2)}) {
            Arena arena;
            Unit& knight = arena.place(isLeft, type, 1, 2);
            Unit& target = arena.placeDummy(!isLeft, 0, 2);
            arena.start();

            std::set<UnitState> states;
            // States are gathered after every step, because a dash that has ended by the last step
            // would no longer show in the knight's state.
            arena.afterStep = [&] { states.insert(knight.getState()); };
            while (lossOf(target) == 0 && arena.getManager().getFrameCount() < 200)
                arena.runSteps(1);

            EXPECT_THAT(states, testing::IsSupersetOf({UnitState::DashPrepare, UnitState::Dash}));
            // The shield knight's dash costs 500 * 1.75 = 875 and the blade knight's twice that,
            // 1750.
            EXPECT_NEAR(lossOf(target), 500 * 1.75 * ratio, 0.01);
            EXPECT_EQ(holdOf(target), SuspendKind::Stagger);
            EXPECT_NEAR(UnitHelper::GetDistanceX(knight, target), 0.3, 0.11);
        }
    }
}

TEST(WalkingClassTest, ShootersCloseInUnlessTheyAreBlocked) {
    loadPlainTables(Tables::Lively);
    Arena arena;
    Unit& walker = arena.place(kLeft, C::shooter_none, 2, 1);
    Unit& target = arena.placeDummy(kRight, 0, 1);
    Unit& blocked = arena.place(kLeft, C::shooter_none, 2, 4);
    arena.placeDummy(kLeft, 1, 4);
    arena.placeDummy(kRight, 0, 4);
    arena.start();
    arena.runSteps(100);

    EXPECT_NEAR(UnitHelper::GetDistanceX(walker, target), 2.3, 0.11);
    // A friend in the column ahead bars the way, so this shooter must still stand at the 4.5 of
    // its cell and shoot from there.
    EXPECT_EQ(blocked.getX(), 4.5f);
    EXPECT_EQ(blocked.getState(), UnitState::Attack);
}

}  // namespace
}  // namespace vh::test

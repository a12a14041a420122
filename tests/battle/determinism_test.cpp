/*
 * Plays seeded random battles and checks that they run the same way each time, live or replayed. A
 * live fight yields one hash per step and a JSON record; the record is parsed again, replayed
 * twice, and compared with the fight by its winner and by the step of each death. Other tests fold
 * the hashes into stored digests, feed time in uneven slices, and check that the fights field and
 * cast what the tables offer. Each test loads its tables before it builds a fight.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/heroes/hero.h"
#include "battle/pets/war_pet.h"
#include "battle/plain_tables.h"
#include "battle/random_fight.h"
#include "battle/sample_tables.h"
#include "battle/units/unit_army.h"

namespace vh::test {
namespace {

// Shard s plays the fights numbered 100 * s to 100 * s + 99, so shards share none and together
// cover 0 to 999. Changing either constant changes which fights a stored digest stands for.
constexpr int kShardCount = 10;
constexpr int kFightsPerShard = 100;

// Numbers divisible by 50 get the crowd, which makes two in each shard of 100.
RandomFight makeSampleFight(int number) {
    // Mostly skirmishes, which are cheap; now and then a crowd.
    return {number, number % 50 == 0 ? 25 : 4, 10};
}

/// The fighters that a record speaks of, in the order of its rows: left side first.
UnitList getRecordedUnits(BattleManager& battle) {
    UnitList units;
    for (const bool isLeft : {true, false}) {
        for (Unit* unit : battle.getArmy(isLeft).getRows()) {
            // Conjured fighters are left out because the lists of the live fight and the replay
            // are paired by index, and extra entries would shift the pairs.
            if (!unit->isShadowUnit()) units.push_back(unit);
        }
    }
    return units;
}

// What one replay showed. There is one hash for each step that was run, and the deaths stand in
// the order of getRecordedUnits.
struct ReplayRun {
    std::vector<uint64_t> hashes;
    /// For each recorded fighter, the step in which it died, or -1.
    std::vector<int> deaths;
    bool isOver = false;
    bool leftWon = false;
    bool sawConjured = false;
};

// Works on its own copy of the world, so the caller's controller type stays as it was. The limit
// on steps keeps a replay that does not end from hanging the test; isOver then stays false.
ReplayRun runReplay(const Json::Value& document, HeadlessWorld world, int mostSteps) {
    world.controller = ControllerType::Replay;
    HeadlessBattle replay(world);
    replay.startReplay(document);
    BattleManager& battle = replay.getManager();
    // Taken once, before the first step. The pointers are read again after every step, so a fallen
    // fighter must remain as an object until the replay ends.
    const UnitList units = getRecordedUnits(battle);

    ReplayRun run;
    run.deaths.assign(units.size(), -1);
    for (int step = 0; step < mostSteps && !battle.isOver(); ++step) {
        replay.runSteps(1);
        run.hashes.push_back(replay.hashState());

        for (std::size_t index = 0; index < units.size(); ++index) {
            // Only the first step without life is kept; the test for a negative value keeps later
            // steps from overwriting it.
            if (run.deaths[index] < 0 && !units[index]->isAlive()) run.deaths[index] = step;
        }
        // Looked for after every step, and once set it stays set, even if the conjured fighter has
        // left the rows by the end.
        for (const bool isLeft : {true, false}) {
            run.sawConjured |=
                std::ranges::any_of(battle.getArmy(isLeft).getRows(), &Unit::isShadowUnit);
        }
    }

    run.isOver = battle.isOver();
    run.leftWon = battle.isLeftWin();
    return run;
}

// When the left side won although it fell too, in that very step, the replay sees both fall
// together, and a draw goes to the right side.
bool wonWithItsLastBreath(const UnitArmy& army) {
    // Either ending counts as a fall: no fighter left alive, or the wall down.
    return army.isWin() && (army.getAliveUnits().empty() || !army.getWall()->isAlive());
}

void expectReplayFollowsRecord(BattleManager& live, const ReplayRun& replay) {
    EXPECT_TRUE(replay.isOver);
    if (!wonWithItsLastBreath(live.getLeftArmy())) {
        EXPECT_EQ(replay.leftWon, live.isLeftWin());
    }

    // Steps are counted from 0, so after 917 frames the last step is 916.
    const int lastStep = live.getFrameCount() - 1;
    const UnitList units = getRecordedUnits(live);
    // The loop reads both lists by one index, so it must not start when their lengths differ.
    ASSERT_EQ(units.size(), replay.deaths.size());

    for (std::size_t index = 0; index < units.size(); ++index) {
        const int recorded = units[index]->getInfo().deadFrame;
        // Such a fighter either outlives the replay or falls no earlier than the last step, since
        // both sides may end before a late death shows.
        if (recorded == UnitInfo::kNotDead || recorded == lastStep) {
            EXPECT_THAT(replay.deaths[index], testing::AnyOf(-1, testing::Ge(lastStep)));
        } else {
            // A death may show one step late: one recorded in step 40 may come in 40 or 41.
            EXPECT_THAT(replay.deaths[index], testing::AnyOf(recorded, recorded + 1));
        }
    }
}

class RandomFightTest : public testing::TestWithParam<int> {};

TEST_P(RandomFightTest, EndAndReplayAsRecorded) {
    loadSampleTables();

    int comparedCount = 0;
    for (int index = 0; index < kFightsPerShard; ++index) {
        const int number = GetParam() * kFightsPerShard + index;
        SCOPED_TRACE(testing::Message() << "fight " << number);

        RandomFight fight = makeSampleFight(number);
        RandomPlayer live(fight);
        live.playOut();
        ASSERT_TRUE(live.getManager().isOver());
        ASSERT_FALSE(live.sawNaN);

        // Through text and back, so that the replay rests on what a stored record would hold and
        // not on objects in memory.
        const std::string text = JsonUtil::toFastString(live.getManager().getReplayJson());
        const Json::Value document = JsonUtil::parse(text).value();
        // One step more than the fight took, because a replayed death may come a step late.
        const int mostSteps = live.getManager().getFrameCount() + 1;

        // The AI of a replay does not wait as that of the fight did.
        ++fight.world.systemSeed;
        const ReplayRun replay = runReplay(document, fight.world, mostSteps);
        // The same record and world must give the same hashes twice, so nothing left behind by the
        // first run may leak into the second. Comparing inside the macro keeps long lists of
        // hashes out of the message.
        ASSERT_TRUE(replay.hashes == runReplay(document, fight.world, mostSteps).hashes);
        // Fights with conjured fighters are held to repeatability alone and skip the comparison
        // with the record.
        if (live.sawConjured || replay.sawConjured) continue;

        expectReplayFollowsRecord(live.getManager(), replay);
        ++comparedCount;
    }
    // Keeps the test from passing by skipping: at least 26 of the 100 fights must have been
    // compared.
    EXPECT_GT(comparedCount, kFightsPerShard / 4);
}

INSTANTIATE_TEST_SUITE_P(Shard, RandomFightTest, testing::Range(0, kShardCount));

/// For each shard of the random fights, a digest of the state after every step of every fight,
/// live and replayed. A change here changes how fights play. Make it only on purpose.
constexpr uint64_t kShardDigests[kShardCount] = {
    0x00c19e2474ad0a28, 0x7c27128a493e97c2, 0x58110accc54366f8, 0x321af48bde8dcde1,
    0x0c689d5c13c45e47, 0x52960283c4eb808d, 0xa869650c02ba5095, 0x2262ad7aad6b3646,
    0xf4a87acfeb4cfb80, 0x5453034d10fd8d49,
};

class StepHashTest : public testing::TestWithParam<int> {};

TEST_P(StepHashTest, EveryStepOfTheRandomFightsKeepsItsHash) {
    loadSampleTables();

    uint64_t digest = 0;
    // Order and length both count: from 0, the list {5, 7} gives 2, then 2 * 31 + 5 = 67, then 67
    // * 31 + 7 = 2084. Overflow wraps, which is well defined for unsigned numbers. Other
    // multipliers would change all stored digests.
    const auto fold = [&digest](const std::vector<uint64_t>& hashes) {
        digest = digest * 1000003 + hashes.size();
        for (const uint64_t hash : hashes) digest = digest * 31 + hash;
    };
    for (int index = 0; index < kFightsPerShard; ++index) {
        RandomFight fight = makeSampleFight(GetParam() * kFightsPerShard + index);
        RandomPlayer live(fight);
        live.playOut();
        fold(live.hashes);

        const std::string text = JsonUtil::toFastString(live.getManager().getReplayJson());
        // Raised only after the live fight is done, so the digest covers the fight under one seed
        // and its replay under the next.
        ++fight.world.systemSeed;
        fold(runReplay(JsonUtil::parse(text).value(), fight.world,
                       live.getManager().getFrameCount() + 1)
                 .hashes);
    }
    EXPECT_EQ(digest, kShardDigests[GetParam()])
        << "now 0x" << std::hex << digest << " for shard " << std::dec << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Shard, StepHashTest, testing::Range(0, kShardCount));

TEST(DeterminismTest, TheRandomFightsFieldEverything) {
    loadSampleTables();

    std::set<int> classes;
    std::set<int> spells;
    std::set<int> petSkills;
    // The fights are only built here, not played, so this covers who takes part and with what, not
    // what they do.
    for (int number = 0; number < kShardCount * kFightsPerShard; ++number) {
        const RandomFight fight = makeSampleFight(number);
        for (const ArmyInfo::Rows& rows : {fight.left, fight.right}) {
            for (const std::vector<int>& row : rows) {
                // A row is a flat list of numbers that begins with the class id. Heroes carry
                // spell ids at 7, 9 and 11, pets their skill ids at 3, 5 and 7.
                classes.insert(row[0]);
                if (ClassType::Get(row[0])->isHero()) spells.insert({row[7], row[9], row[11]});
                if (ClassType::Get(row[0])->isPet()) petSkills.insert({row[3], row[5], row[7]});
            }
        }
    }

    EXPECT_EQ(classes.size(), 60u + 2) << "all that can attack, the wall and the pet";
    EXPECT_EQ(petSkills.size(), 15u);
    // A set runs in rising order, so allIds has to list its ids in that order as well.
    EXPECT_THAT(spells, testing::ElementsAreArray(SpellConfig::allIds()));
    for (const auto& [id, spell] : BattleConfigs::sharedConfigs().getAllSpellConfigs()) {
        EXPECT_GT(spell.getLevelCount(), 0) << id;
    }
}

/// What the heroes and pets of a fight really did, step by step.
struct CastLog {
    // Hooks into the fight's afterStep and calls the former callback first, so the fight's own
    // recording goes on. The new callback holds the address of this object, so the log must not be
    // moved and must live until the last step is played.
    explicit CastLog(RandomPlayer& fight) : fight_(fight) {
        fight.afterStep = [this, observe = std::move(fight.afterStep)] {
            observe();
            look();
        };
    }

    std::set<int> spells;
    std::set<int> petSkills;

private:
    // A launch turns a ready spell into one that cools down; a pet's bar empties as it casts.
    void look() {
        BattleManager& battle = fight_.getManager();
        for (const bool isLeft : {true, false}) {
            const UnitArmy& army = battle.getArmy(isLeft);
            if (const Hero* hero = army.getHero()) {
                for (const auto& launcher : hero->getLaunchers()) {
                    // A launcher seen for the first time starts as not ready, so the first look
                    // cannot count as a cast.
                    bool& wasReady = ready_[launcher.get()];
                    if (wasReady && launcher->isCoolDown()) spells.insert(launcher->getSpellID());
                    wasReady = launcher->isReady();
                }
            }
            if (const WarPet* pet = army.getWarPet()) {
                float& before = petBars_[pet];
                if (pet->getSpFactor() < before) {
                    for (const auto& [id, level] : pet->getWarPetInfo().spells) {
                        // The drop does not tell which skill was cast, so all the pet's skills
                        // from 1 to 5 are logged: a pet with 1, 3 and 6 logs 1 and 3.
                        if (id >= 1 && id <= 5) petSkills.insert(id);
                    }
                }
                before = pet->getSpFactor();
            }
        }
    }

    RandomPlayer& fight_;
    std::map<const SpellLauncher*, bool> ready_;
    std::map<const WarPet*, float> petBars_;
};

TEST(DeterminismTest, TheRandomFightsCastEverything) {
    loadSampleTables();

    std::set<int> active;
    for (const auto& [id, spell] : BattleConfigs::sharedConfigs().getAllSpellConfigs()) {
        if (spell.isPositive()) active.insert(id);
    }

    // They are played until all has been seen, which comes long before the last.
    std::set<int> cast;
    std::set<int> petSkills;
    for (int number = 0; number < kShardCount * kFightsPerShard; ++number) {
        if (cast == active && petSkills.size() == 5) break;

        RandomPlayer live(makeSampleFight(number));
        CastLog log(live);
        live.playOut();
        // This moves over the ids that are new; repeats stay behind in the log and end with it.
        cast.merge(log.spells);
        petSkills.merge(log.petSkills);
    }
    EXPECT_THAT(cast, testing::ContainerEq(active));
    EXPECT_THAT(petSkills, testing::ElementsAre(1, 2, 3, 4, 5));
}

TEST(DeterminismTest, TheSlicingOfTimeChangesNothing) {
    loadSampleTables();

    for (int number = 0; number < 6; ++number) {
        const RandomFight fight(number, 12, 10);
        RandomPlayer steady(fight);
        steady.playOut();

        // Neither slicing fits the step of 0.02 seconds: one is a steady thirtieth, the other
        // mixes an empty frame, one just under a step and one of 85 steps. The hashes must still
        // agree in number and value.
        for (const std::vector<float>& frames :
             {std::vector{1.0f / 30}, {0.003f, 0.25f, 0, 0.0199f, 1.7f}}) {
            RandomPlayer sliced(fight);
            sliced.playOut(frames);
            EXPECT_TRUE(sliced.hashes == steady.hashes) << "fight " << number;
        }
    }
}

// A change here changes how recorded fights play. Make it only on purpose.
TEST(DeterminismTest, StoredFightsKeepTheirHashes) {
    loadPlainTables(Tables::Lively);

    const struct {
        int number;
        std::size_t steps;
        uint64_t hash;
    } pins[] = {
        {0, 1138, 0x9e4778f530756049}, {1, 917, 0x45707120ace4f50c},  {2, 443, 0x6c36e651b578585a},
        {5, 1047, 0x6b8f1285871bf6bb}, {10, 973, 0x6158260b109c8c08},
    };

    for (const auto& pin : pins) {
        RandomPlayer fight(RandomFight(pin.number, 30, 1));
        fight.playOut();

        uint64_t hash = 0;
        // The length is left out of this hash because the number of steps is pinned beside it.
        for (const uint64_t stepHash : fight.hashes) hash = hash * 31 + stepHash;
        // On a mismatch the message is a row in the form that the table above takes.
        EXPECT_TRUE(fight.hashes.size() == pin.steps && hash == pin.hash)
            << "now {" << pin.number << ", " << fight.hashes.size() << ", 0x" << std::hex << hash
            << "},";
    }
}

}  // namespace
}  // namespace vh::test

/*
 * Checks a fight's record at each stage: rows of integers read into an `ArmyInfo` or a
 * `ReplayData`, the JSON document around them, and a `HeadlessBattle` that replays it. The first
 * tests pin what is filled in, cut or skipped on reading. Later ones replay documents and look at
 * who dies, when and with what loss. The last two feed damaged documents, and the fight has to go
 * on regardless.
 */
#include "battle/arena.h"
#include "battle/random_fight.h"
#include "battle/replay/battle_input.h"
#include "battle/replay/replay_data.h"
#include "util/json_util.h"

namespace vh::test {
namespace {

using RecordTest = StillTest;
using Row = std::vector<int>;
using testing::ElementsAre;
using testing::Pair;

Json::Value parse(std::string_view text) {
    return JsonUtil::parse(text).value();
}

// A version 4 row has no fifth and sixth value of its own, so they become 1 and 0. In a 10 row
// this overwrites 7 and 2101, while in a 500 row the later values move up two places. Short tails
// get defaults, but what follows 610, 2, 5 comes in groups of four, and a group of three is
// dropped whole.
TEST_F(RecordTest, RowsAreReadByKindAndVersion) {
    const struct {
        Row given;
        int version;
        Row written;
    } cases[] = {
        {{10, 1, 3, 2, 7, 2101}, 5, {10, 1, 3, 2, 7, 2101}},
        {{10, 1, 3, 2, 7, 2101}, 4, {10, 1, 3, 2, 1, 0}},
        {{10}, 5, {10, 0, 0, 0, 1, 0}},
        {{500, 9, 3, 2, 1, 0}, 5, {500, 9, 3, 2, 1, 0, -1, -1, 0, 0}},
        {{500, 9, 3, 2, -1, 1000, 2, -1, 4, 5}, 4, {500, 9, 3, 2, 1, 0, -1, 1000, 2, -1, 4, 5, 0}},
        {{500, 9, 3, 2, 1, 0, -1, 1401, 2, -1, 4, 5, 7},
         5,
         {500, 9, 3, 2, 1, 0, -1, 1401, 2, -1, 4, 5, 1}},
        // Two flags for one spell are none.
        {{500, 9, 3, 2, 1, 0, -1, 1401, 2, -1, 4, 5, 1, 1},
         5,
         {500, 9, 3, 2, 1, 0, -1, 1401, 2, -1, 4, 5, 0}},
        {{500, 9, 3, 2, 1, 0, -1, 1000, 2}, 5, {500, 9, 3, 2, 1, 0, -1, 1000, 2, -1, 0, 0, 0}},
        {{600, 4000}, 5, {600, 4000}},
        {{610, 2, 5, 1, 3, 11, 1}, 5, {610, 2, 5, 1, 3, 11, 1}},
        {{610, 2, 5, 1, 3, 11}, 5, {610, 2, 5}},
    };

    for (const auto& [given, version, written] : cases) {
        ArmyInfo army;
        // The empty row and the unknown kind 4242 come along in each case and must leave no trace.
        army.initiate({{}, {4242, 0, 0, 0}, given}, version);
        EXPECT_THAT(army.getData(), ElementsAre(written));
    }
}

TEST_F(RecordTest, KeyPointsFollowTheTenthsAndBoundAReplay) {
    UnitInfo info;
    int step = 0;
    // Points fall due at 90, 80 and so on, one threshold after the other: 95 is above the first,
    // 85 passes it, 84 has not reached 80, and 50 has.
    for (const float hp : {95.0f, 85.0f, 84.0f, 50.0f}) info.pushKeyHp(++step, hp, 100);
    EXPECT_THAT(info.hpPoints, ElementsAre(Pair(2, 85), Pair(4, 50)));

    while (step < 20) info.pushKeyHp(++step, 1, 100);
    // One call passes one threshold at most, however far the hit points have dropped. The sixteen
    // calls at 1 add seven points, for 70 down to 10, and then no more.
    EXPECT_EQ(info.hpPoints.size(), 9u);
    info.pushKeyHp(30, -40, 100);
    EXPECT_EQ(info.hpPoints.at(30), 0);

    info.setDamage({{100, 60}, {300, 20}}, false);
    EXPECT_EQ(info.canDamage(50, 70, 80), 60);
    EXPECT_EQ(info.canDamage(150, 10, 80), 10);
    EXPECT_EQ(info.canDamage(300, 70, 80), 0);
}

TEST_F(RecordTest, InputsAreReadBackOrSkipped) {
    const ArmyInfo::Rows sound = {{0, 120, 1, 1001, 0x40200000, 0x3f800000, 3, 2},
                                  {10, 5, 1, 1},
                                  {11, 6, 0, 4},
                                  {20, 7, 0, 3, 2},
                                  {30, 8, 0}};
    // The last five rows are each one value short for their kind. The bad rows come first, so a
    // reader that gave up at one would lose the sound rows behind them.
    ArmyInfo::Rows rows = {{},         {99, 10, 0}, {30, 1},      {0, 1, 1, 1001, 0},
                           {10, 5, 1}, {11, 6, 0},  {20, 7, 0, 3}};
    rows.insert(rows.end(), sound.begin(), sound.end());

    ReplayData data;
    data.initInputDatas(rows);
    ASSERT_EQ(data.getInputDatas(), sound);
    // Coordinates travel as the bit pattern of a float: 0x40200000 is 2.5.
    EXPECT_EQ(static_cast<HeroSpellInput&>(*data.inputs[0]).point.x, 2.5f);
    EXPECT_EQ(BattleInput::load({0, 1, 1, 1001, 0, 0})->getData(),
              (Row{0, 1, 1, 1001, 0, 0, -1, -1}));
}

TEST_F(RecordTest, ADocumentIsReadAndWrittenAgain) {
    const Json::Value document = parse(R"({"sd": -7, "v": 5, "input": [],
        "la": [[500, 1, 3, 2, 1, 0, -1, -1, 0, 0], [600, 50]], "ra": [[10, 0, 1, 1, 1, 0]],
        "lad": [[3, 2, 40], [7, 0, -1]], "lads": [{"12": 80.5}, {}],
        "lh": {"23": {"lookID": [4, 5], "equipAttrs": [10, 20]}, "0": {"lookID": [9]}}})");
    ReplayData data;
    data.fromJson(document);
    const Json::Value written = parse(JsonUtil::toFastString(data.ToJson()));

    for (const char* key : {"sd", "v", "la", "ra", "lad", "input"})
        EXPECT_EQ(written[key], document[key]) << key;
    // The document has no "rad", so the unit at 1, 1 is written with -2.
    EXPECT_EQ(written["rad"], parse("[[1, 1, -2]]"));
    // JsonCpp does not treat an integer and a real as equal, so the decimal points matter here and
    // below.
    EXPECT_EQ(written["lads"], parse(R"([{"0": 0.0, "12": 80.5}, {"0": 0.0}])"));
    EXPECT_EQ(
        written["lh"],
        parse(R"({"23": {"lookID": [4, 5, 0, 0, 0], "equipAttrs": {"0": 10.0, "1": 20.0}}})"));
}

TEST_F(RecordTest, AReplayIsSteeredByItsRecord) {
    HeadlessBattle replay({.controller = ControllerType::Replay});
    replay.startReplay(parse(R"({"v": 5, "la": [[10, 0, 0, 2, 1, 0]],
        "ra": [[10, 0, 0, 2, 2, 0], [10, 0, 6, 5, 2, 0]], "rad": [[0, 2, -1], [6, 5, 200]],
        "rads": [{"500": 9850}, {}]})"));
    const UnitList units = replay.getManager().getRightArmy().getAllUnits();

    replay.runSteps(201);
    units[0]->toDead();
    // The unit's entry in "rad" is -1, so it cannot die. It drops to the recorded 9850 instead, a
    // loss of 150.
    EXPECT_EQ(lossOf(*units[0]), 150);
    EXPECT_TRUE(units[0]->isAlive());
    EXPECT_TRUE(units[1]->isAlive());

    replay.runSteps(1);
    EXPECT_FALSE(units[1]->isAlive());
}

TEST_F(RecordTest, AnOldReplayFeedsItsDamageStepByStep) {
    HeadlessBattle replay({.controller = ControllerType::Replay});
    replay.startReplay(parse(R"({"v": 2, "la": [[10, 0, 0, 2]], "ra": [[500, 1, 0, 2]],
        "rads": [{"3": -7, "90": -20}], "rh": {"lookID": [8], "equipAttrs": {"0": 500}}})"));
    replay.runSteps(100);

    const Hero& hero = *replay.getManager().getLogicRightHero();
    EXPECT_EQ(hero.getHp_Orginal(), kFullHp + 500);
    // In this version "rads" holds changes, not what is left: 7 and 20 add up to 27.
    EXPECT_EQ(lossOf(hero), 27);
}

/// Replaces one value, somewhere in the document, by something nasty.
void corrupt(Json::Value& value, BattleRandom& random) {
    static const Json::Value nasty =
        parse(R"([null, "x", [], {}, [[]], -1, 0, 12, 600, 610, 700, 904,
        1599, 2147483647, -2147483648, 2143289344, 1e300, {"x": 1, "99999999999": 2}])");

    // Goes one level down with a chance of 95%, so mostly a value deep inside is replaced, and now
    // and then a whole branch. An empty container has no child to pick and is replaced itself.
    if (!value.empty() && (value.isArray() || value.isObject()) && random.RandomBoolean(0.95f)) {
        auto child = value.begin();
        std::advance(child, random.randomIndex(value.size()));
        return corrupt(*child, random);
    }
    value = nasty[static_cast<Json::ArrayIndex>(random.randomIndex(nasty.size()))];
}

TEST(MalformedReplayTest, NeverCrashes) {
    loadPlainTables(Tables::Lively);
    const RandomFight fight(1, 6, 1);
    RandomPlayer live(fight);
    live.playOut();

    BattleRandom random(1);
    for (int attempt = 0; attempt < 300; ++attempt) {
        // A fresh document for each attempt, so that damage does not pile up beyond the twelve
        // replacements.
        Json::Value document = live.getManager().getReplayJson();
        for (int count = 0; count < 12; ++count) {
            corrupt(document[document.getMemberNames()[random.randomIndex(document.size())]],
                    random);
        }

        HeadlessBattle replay(fight.world);
        replay.startReplay(attempt == 0 ? Json::Value("no document") : document);
        replay.runSteps(500);
    }
}

TEST_F(RecordTest, RowsOffTheFieldAreSkippedAndAMissingWallStands) {
    HeadlessBattle replay({.controller = ControllerType::Replay});
    replay.startReplay(
        parse(R"({"v": 5, "input": [[20, 1, 0, -1, -1], [20, 1, 0, 0, 12], [10, 1, 1, 1]],
        "la": [[10, 0, 0, -1], [10, 0, 0, 12], [10, 0, 0, 11]], "ra": [[10, 0, 6, 0], [610, 1, 1, 99, 1]]})"));
    replay.runSteps(10);

    // In the fourth place -1 and 12 are off the field and 11 is still on it, so one of three rows
    // is left.
    EXPECT_EQ(replay.getManager().getLeftArmy().getAllUnits().size(), 1u);
    EXPECT_FALSE(replay.getManager().isOver());
}

}  // namespace
}  // namespace vh::test
